// Function registry of the expression language: each callable name, its argument count and its
// routine, with what the manifest of public routines (mathlib/manifest.h) says of it. The
// calculator's function table holds the manifest's entries marked for it, in the manifest's
// order; the library-only routines of double arguments form a second table.
#pragma once

#include "mathlib/manifest_table.h"

namespace sf {

inline constexpr int MAX_ARGUMENTS = 5;

struct FunctionEntry {
  const char* name;    // empty in the entry that ends the table
  int argument_count;  // 1 to 5; 0 in the end entry
  // One slot per argument count; only the slot of argument_count is filled.
  double (*f1)(double);
  double (*f2)(double, double);
  double (*f3)(double, double, double);
  double (*f4)(double, double, double, double);
  double (*f5)(double, double, double, double, double);
  Group group;
  const RoutineInfo* info;  // nullptr in the end entry
};

// The entry of the calculator's table called name (letter case counts), or nullptr.
const FunctionEntry* FindFunction(const char* name);

// The library-only routine called name that takes doubles (Pow, Cbrt, ...), or nullptr. An
// integer order is rounded as in the table's Jn. The LogGamma sign form is not among them.
const FunctionEntry* FindLibraryFunction(const char* name);

// Calls the entry's routine with args[0] to args[argument_count - 1].
double CallFunction(const FunctionEntry& entry, const double* args);

// The name of entry i of the calculator's table; the empty text for the end entry and beyond.
const char* FunctionName(int i);

// Entry i of the calculator's table in listing order, or nullptr for the end entry and beyond.
const FunctionEntry* FunctionAt(int i);

// Entry i of the library-only table in manifest order, or nullptr past its end.
const FunctionEntry* LibraryFunctionAt(int i);

// Entry i of the manifest (every routine and overload, in manifest order), or nullptr past it.
const RoutineInfo* RoutineAt(int i);

// The place of the routine called name in the list of functions within its group (the
// manifest's SF_LISTING order); the count of listed names for a routine not listed.
int ListingRank(const char* name);

// "Ellik(phi, m)": the name and the argument names of the manifest entry.
const char* RoutineCall(const RoutineInfo& info);

// What the functions of a group are, for the listing; the empty text for NONE.
const char* GroupName(Group group);

// The group's CTest label and report key ("elliptic"); the empty text for NONE.
const char* GroupLabel(Group group);

// Integer-order Bessel entries: the order is rounded by adding 0.5 and truncating toward zero.
double JnEntry(double order, double x);
double YnEntry(double order, double x);
double KnEntry(double order, double x);

// f(n, x) with the order n rounded from a double as by JnEntry (NaN for a NaN order): the table
// entry of a library-only routine of an int order.
double IntegerOrderCall(double (*f)(int, double), double order, double x);

}  // namespace sf
