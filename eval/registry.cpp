// The function table: the callable names in listing order, their argument counts and routines.
#include "eval/registry.h"

#include <cstdint>
#include <cstring>

#include "mathlib/library.h"

namespace sf {

namespace {

using F1 = double (*)(double);
using F2 = double (*)(double, double);
using F3 = double (*)(double, double, double);
using F4 = double (*)(double, double, double, double);
using F5 = double (*)(double, double, double, double, double);

// The routine's type fixes the argument count and the slot.
constexpr FunctionEntry Entry(const char* name, F1 f, Family family) {
  return {name, 1, f, nullptr, nullptr, nullptr, nullptr, family};
}
constexpr FunctionEntry Entry(const char* name, F2 f, Family family) {
  return {name, 2, nullptr, f, nullptr, nullptr, nullptr, family};
}
constexpr FunctionEntry Entry(const char* name, F3 f, Family family) {
  return {name, 3, nullptr, nullptr, f, nullptr, nullptr, family};
}
constexpr FunctionEntry Entry(const char* name, F4 f, Family family) {
  return {name, 4, nullptr, nullptr, nullptr, f, nullptr, family};
}

// Listing order; the lookup searches from the top. The empty entry ends the table.
constexpr FunctionEntry function_table[] = {
    Entry("Sin", Sin, Family::CIRCULAR),
    Entry("Cos", Cos, Family::CIRCULAR),
    Entry("CosDG", CosDG, Family::CIRCULAR),
    Entry("Tan", Tan, Family::CIRCULAR),
    Entry("TanDG", TanDG, Family::CIRCULAR),
    Entry("Sec", Sec, Family::CIRCULAR),
    Entry("Csc", Csc, Family::CIRCULAR),
    Entry("Cot", Cot, Family::CIRCULAR),
    Entry("ASin", ASin, Family::INVERSE_CIRCULAR),
    Entry("ACos", ACos, Family::INVERSE_CIRCULAR),
    Entry("ATan", ATan, Family::INVERSE_CIRCULAR),
    Entry("ATan2", ATan2, Family::INVERSE_CIRCULAR),
    Entry("Sinh", Sinh, Family::HYPERBOLIC),
    Entry("Cosh", Cosh, Family::HYPERBOLIC),
    Entry("Tanh", Tanh, Family::HYPERBOLIC),
    Entry("ASinh", ASinh, Family::HYPERBOLIC),
    Entry("ACosh", ACosh, Family::HYPERBOLIC),
    Entry("ATanh", ATanh, Family::HYPERBOLIC),
    Entry("Exp", Exp, Family::EXP_LOG),
    Entry("Log", Log, Family::EXP_LOG),
    Entry("Log10", Log10, Family::EXP_LOG),
    Entry("Sqrt", Sqrt, Family::ROOTS_ROUNDING),
    Entry("Floor", static_cast<F1>(Floor), Family::ROOTS_ROUNDING),
    Entry("Ceil", static_cast<F1>(Ceil), Family::ROOTS_ROUNDING),
    Entry("Abs", static_cast<F1>(Abs), Family::ROOTS_ROUNDING),
    Entry("Gamma", Gamma, Family::GAMMA_PROBABILITY),
    Entry("LogGamma", LogGamma, Family::GAMMA_PROBABILITY),
    Entry("Beta", Beta, Family::GAMMA_PROBABILITY),
    Entry("Psi", Psi, Family::GAMMA_PROBABILITY),
    Entry("J0", J0, Family::BESSEL),
    Entry("J1", J1, Family::BESSEL),
    Entry("Jv", Jv, Family::BESSEL),
    Entry("Y0", Y0, Family::BESSEL),
    Entry("Y1", Y1, Family::BESSEL),
    Entry("Yv", Yv, Family::BESSEL),
    Entry("K0", K0, Family::BESSEL),
    Entry("K1", K1, Family::BESSEL),
    Entry("I0", I0, Family::BESSEL),
    Entry("I1", I1, Family::BESSEL),
    Entry("Iv", Iv, Family::BESSEL),
    Entry("NormDist", NormDist, Family::GAMMA_PROBABILITY),
    Entry("InvNormDist", InvNormDist, Family::GAMMA_PROBABILITY),
    Entry("Q", Q, Family::GAMMA_PROBABILITY),
    Entry("Erf", Erf, Family::GAMMA_PROBABILITY),
    Entry("Erfc", Erfc, Family::GAMMA_PROBABILITY),
    Entry("HyperGeo", HyperGeo, Family::HYPERGEOMETRIC),
    Entry("Hyp2F1", Hyp2F1, Family::HYPERGEOMETRIC),
    Entry("Ellpk", Ellpk, Family::ELLIPTIC),
    Entry("Ellik", Ellik, Family::ELLIPTIC),
    Entry("Ellpe", Ellpe, Family::ELLIPTIC),
    Entry("Ellie", Ellie, Family::ELLIPTIC),
    Entry("SinDG", SinDG, Family::CIRCULAR),
    Entry("Struve", Struve, Family::BESSEL),
    Entry("Si", Si, Family::SINE_COSINE_INTEGRALS),
    Entry("Ci", Ci, Family::SINE_COSINE_INTEGRALS),
    Entry("Shi", Shi, Family::SINE_COSINE_INTEGRALS),
    Entry("Chi", Chi, Family::SINE_COSINE_INTEGRALS),
    Entry("Lorentzian", Lorentzian, Family::ROOTS_ROUNDING),
    Entry("Jn", JnEntry, Family::BESSEL),
    Entry("Yn", YnEntry, Family::BESSEL),
    Entry("Kn", KnEntry, Family::BESSEL),
    {"", 0, nullptr, nullptr, nullptr, nullptr, nullptr, Family::NONE},
};

constexpr int function_count =
    static_cast<int>(sizeof function_table / sizeof function_table[0]) - 1;

// FNV-1a of a terminated name.
constexpr std::uint32_t NameHash(const char* name) {
  std::uint32_t h = 2166136261u;
  for (; *name != '\0'; ++name) h = (h ^ static_cast<unsigned char>(*name)) * 16777619u;
  return h;
}

// Open-addressing index of the table by name hash, built at compile time: a lookup compares the
// name with one or two entries instead of searching the table from the top.
constexpr int INDEX_SIZE = 256;  // a power of two, about four times the entries
struct NameIndex {
  std::uint32_t hash[INDEX_SIZE];
  std::int8_t entry[INDEX_SIZE];  // -1: free
};
static_assert(function_count < 128 && function_count * 2 < INDEX_SIZE);

constexpr NameIndex function_index = [] {
  NameIndex index{};
  for (std::int8_t& e : index.entry) e = -1;
  for (int i = 0; i < function_count; ++i) {
    const std::uint32_t h = NameHash(function_table[i].name);
    std::uint32_t k = h % INDEX_SIZE;
    while (index.entry[k] >= 0) k = (k + 1) % INDEX_SIZE;
    index.hash[k] = h;
    index.entry[k] = static_cast<std::int8_t>(i);
  }
  return index;
}();

// No name appears twice, so that the index finds the entry the search from the top found.
constexpr bool NamesAreDistinct() {
  for (int i = 0; i < function_count; ++i) {
    for (int j = 0; j < i; ++j) {
      const char* a = function_table[i].name;
      const char* b = function_table[j].name;
      while (*a != '\0' && *a == *b) ++a, ++b;
      if (*a == *b) return false;
    }
  }
  return true;
}
static_assert(NamesAreDistinct());

}  // namespace

const FunctionEntry* FindFunction(const char* name) {
  const std::uint32_t h = NameHash(name);
  for (std::uint32_t k = h % INDEX_SIZE; function_index.entry[k] >= 0; k = (k + 1) % INDEX_SIZE) {
    const FunctionEntry& entry = function_table[function_index.entry[k]];
    if (function_index.hash[k] == h && std::strcmp(entry.name, name) == 0) return &entry;
  }
  return nullptr;
}

double CallFunction(const FunctionEntry& entry, const double* a) {
  switch (entry.argument_count) {
    case 1:
      return entry.f1(a[0]);
    case 2:
      return entry.f2(a[0], a[1]);
    case 3:
      return entry.f3(a[0], a[1], a[2]);
    case 4:
      return entry.f4(a[0], a[1], a[2], a[3]);
    default:
      return entry.f5(a[0], a[1], a[2], a[3], a[4]);
  }
}

const char* FunctionName(int i) {
  return (i >= 0 && i < function_count) ? function_table[i].name : "";
}

const FunctionEntry* FunctionAt(int i) {
  return (i >= 0 && i < function_count) ? &function_table[i] : nullptr;
}

const char* FamilyName(Family family) {
  switch (family) {
    case Family::CIRCULAR:
      return "circular functions (radians and degrees)";
    case Family::INVERSE_CIRCULAR:
      return "inverse circular functions";
    case Family::HYPERBOLIC:
      return "hyperbolic functions and their inverses";
    case Family::EXP_LOG:
      return "exponential and logarithms";
    case Family::ROOTS_ROUNDING:
      return "roots, rounding, absolute value and the Lorentzian";
    case Family::GAMMA_PROBABILITY:
      return "gamma, beta, psi, error functions and the normal distribution";
    case Family::BESSEL:
      return "Bessel and Struve functions";
    case Family::HYPERGEOMETRIC:
      return "hypergeometric functions";
    case Family::ELLIPTIC:
      return "elliptic integrals";
    case Family::SINE_COSINE_INTEGRALS:
      return "sine and cosine integrals";
    case Family::NONE:
      break;
  }
  return "";
}

}  // namespace sf
