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
constexpr FunctionEntry Entry(const char* name, F1 f) { return {name, 1, f, nullptr, nullptr, nullptr, nullptr}; }
constexpr FunctionEntry Entry(const char* name, F2 f) { return {name, 2, nullptr, f, nullptr, nullptr, nullptr}; }
constexpr FunctionEntry Entry(const char* name, F3 f) { return {name, 3, nullptr, nullptr, f, nullptr, nullptr}; }
constexpr FunctionEntry Entry(const char* name, F4 f) { return {name, 4, nullptr, nullptr, nullptr, f, nullptr}; }
constexpr FunctionEntry Entry(const char* name, F5 f) { return {name, 5, nullptr, nullptr, nullptr, nullptr, f}; }

// Listing order; the lookup searches from the top. The empty entry ends the table.
constexpr FunctionEntry function_table[] = {
    Entry("Sec", Sec),
    Entry("Csc", Csc),
    Entry("Cot", Cot),
    Entry("Floor", static_cast<F1>(Floor)),
    Entry("Ceil", static_cast<F1>(Ceil)),
    Entry("Abs", static_cast<F1>(Abs)),
    Entry("Lorentzian", Lorentzian),
    {"", 0, nullptr, nullptr, nullptr, nullptr, nullptr},
};

constexpr int function_count = static_cast<int>(sizeof function_table / sizeof function_table[0]) - 1;

}  // namespace

const FunctionEntry* FindFunction(const char* name) {
  for (const FunctionEntry* entry = function_table; entry->argument_count != 0; ++entry) {
    if (std::strcmp(entry->name, name) == 0) return entry;
  }
  return nullptr;
}

double CallFunction(const FunctionEntry& entry, const double* a) {
  switch (entry.argument_count) {
    case 1: return entry.f1(a[0]);
    case 2: return entry.f2(a[0], a[1]);
    case 3: return entry.f3(a[0], a[1], a[2]);
    case 4: return entry.f4(a[0], a[1], a[2], a[3]);
    default: return entry.f5(a[0], a[1], a[2], a[3], a[4]);
  }
}

const char* FunctionName(int i) {
  return (i >= 0 && i < function_count) ? function_table[i].name : "";
}

}  // namespace sf
