// The function table: the callable names in listing order, their argument counts and routines.
#include "eval/registry.h"

#include <cstring>

#include "sfcalc.h"

namespace sf {

namespace {

using F1 = double (*)(double);
using F2 = double (*)(double, double);
using F3 = double (*)(double, double, double);
using F4 = double (*)(double, double, double, double);
using F5 = double (*)(double, double, double, double, double);

// The routine's type fixes the argument count and the slot.
constexpr FunctionEntry Entry(const char* name, F1 f) {
  return {name, 1, f, nullptr, nullptr, nullptr, nullptr};
}
constexpr FunctionEntry Entry(const char* name, F2 f) {
  return {name, 2, nullptr, f, nullptr, nullptr, nullptr};
}
constexpr FunctionEntry Entry(const char* name, F3 f) {
  return {name, 3, nullptr, nullptr, f, nullptr, nullptr};
}
constexpr FunctionEntry Entry(const char* name, F4 f) {
  return {name, 4, nullptr, nullptr, nullptr, f, nullptr};
}
constexpr FunctionEntry Entry(const char* name, F5 f) {
  return {name, 5, nullptr, nullptr, nullptr, nullptr, f};
}

// Listing order; the lookup searches from the top. The empty entry ends the table.
constexpr FunctionEntry function_table[] = {
    Entry("Sin", Sin),
    Entry("Cos", Cos),
    Entry("CosDG", CosDG),
    Entry("Tan", Tan),
    Entry("TanDG", TanDG),
    Entry("Sec", Sec),
    Entry("Csc", Csc),
    Entry("Cot", Cot),
    Entry("ASin", ASin),
    Entry("ACos", ACos),
    Entry("ATan", ATan),
    Entry("ATan2", ATan2),
    Entry("Sinh", Sinh),
    Entry("Cosh", Cosh),
    Entry("Tanh", Tanh),
    Entry("ASinh", ASinh),
    Entry("ACosh", ACosh),
    Entry("ATanh", ATanh),
    Entry("Exp", Exp),
    Entry("Log", Log),
    Entry("Log10", Log10),
    Entry("Sqrt", Sqrt),
    Entry("Floor", static_cast<F1>(Floor)),
    Entry("Ceil", static_cast<F1>(Ceil)),
    Entry("Abs", static_cast<F1>(Abs)),
    Entry("Gamma", Gamma),
    Entry("LogGamma", LogGamma),
    Entry("Beta", Beta),
    Entry("Psi", Psi),
    Entry("J0", J0),
    Entry("J1", J1),
    Entry("Jv", Jv),
    Entry("Y0", Y0),
    Entry("Y1", Y1),
    Entry("Yv", Yv),
    Entry("K0", K0),
    Entry("K1", K1),
    Entry("I0", I0),
    Entry("I1", I1),
    Entry("Iv", Iv),
    Entry("NormDist", NormDist),
    Entry("InvNormDist", InvNormDist),
    Entry("Q", Q),
    Entry("Erf", Erf),
    Entry("Erfc", Erfc),
    Entry("HyperGeo", HyperGeo),
    Entry("Hyp2F1", Hyp2F1),
    Entry("Ellpk", Ellpk),
    Entry("Ellik", Ellik),
    Entry("Ellpe", Ellpe),
    Entry("Ellie", Ellie),
    Entry("SinDG", SinDG),
    Entry("Struve", Struve),
    Entry("Si", Si),
    Entry("Ci", Ci),
    Entry("Shi", Shi),
    Entry("Chi", Chi),
    Entry("Lorentzian", Lorentzian),
    Entry("Jn", JnEntry),
    Entry("Yn", YnEntry),
    Entry("Kn", KnEntry),
    {"", 0, nullptr, nullptr, nullptr, nullptr, nullptr},
};

constexpr int function_count =
    static_cast<int>(sizeof function_table / sizeof function_table[0]) - 1;

}  // namespace

const FunctionEntry* FindFunction(const char* name) {
  for (const FunctionEntry* entry = function_table; entry->argument_count != 0; ++entry) {
    if (std::strcmp(entry->name, name) == 0) return entry;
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

}  // namespace sf
