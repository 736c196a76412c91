// Function registry of the expression language: each callable name, its argument count and its
// routine, with what the manifest of public routines (mathlib/manifest.h) says of it. The
// calculator's function table holds the manifest's entries marked for it, in the manifest's
// order; the library-only routines of double arguments form a second table.
#pragma once

namespace sf {

inline constexpr int MAX_ARGUMENTS = 5;

// The group a routine belongs to, for the listing by family; the order of the listing.
enum class Group : int {
  NONE,  // the end entry only
#define SF_GROUP(enumerator, display, label) enumerator,
#include "mathlib/manifest.h"
#undef SF_GROUP
};

inline constexpr int GROUP_COUNT = 1  // NONE included
#define SF_GROUP(enumerator, display, label) +1
#include "mathlib/manifest.h"
#undef SF_GROUP
    ;

// A routine's manifest entry. The first seven fields are those every reader may rely on; the
// texts are single lines.
struct RoutineInfo {
  const char* name;      // the C++ name in namespace sf: "Ellik"
  const char* args;      // "phi: the amplitude, in radians; m: the parameter m = k^2, ..."
  const char* meaning;   // what it computes
  const char* domain;    // where it is defined
  const char* failures;  // the failure values and reports
  const char* accuracy;  // the largest error measured
  Group group;
  const char* signature;  // the signature class: "D_DD", "D_ID", "D_D_SIGN", ...
  int arity;              // the arguments, the int* of the sign form excluded
  bool calculator;        // in the calculator's function table
  const char* c_name;     // the C interface's name: "sfcalc_ellik"
  const char* py_name;    // the Python package's name: "ellik"
  const char* folder;     // the source folder under mathlib/
};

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
