// Function registry of the expression language: each callable name, its argument count and its
// routine.
#pragma once

namespace sf {

inline constexpr int MAX_ARGUMENTS = 5;

// The family a function belongs to, for the listing by family; the order of the listing.
enum class Family : int {
  NONE,  // the end entry only
  CIRCULAR,
  INVERSE_CIRCULAR,
  HYPERBOLIC,
  EXP_LOG,
  ROOTS_ROUNDING,
  GAMMA_PROBABILITY,
  BESSEL,
  HYPERGEOMETRIC,
  ELLIPTIC,
  SINE_COSINE_INTEGRALS,
};

inline constexpr int FAMILY_COUNT = 11;  // NONE included

struct FunctionEntry {
  const char* name;    // empty in the entry that ends the table
  int argument_count;  // 1 to 5; 0 in the end entry
  // One slot per argument count; only the slot of argument_count is filled.
  double (*f1)(double);
  double (*f2)(double, double);
  double (*f3)(double, double, double);
  double (*f4)(double, double, double, double);
  double (*f5)(double, double, double, double, double);
  Family family;
};

// The entry called name (letter case counts), or nullptr.
const FunctionEntry* FindFunction(const char* name);

// Calls the entry's routine with args[0] to args[argument_count - 1].
double CallFunction(const FunctionEntry& entry, const double* args);

// The name of entry i; the empty text for the end entry and beyond.
const char* FunctionName(int i);

// Entry i of the table in listing order, or nullptr for the end entry and beyond.
const FunctionEntry* FunctionAt(int i);

// What the functions of a family are, for the listing; the empty text for NONE.
const char* FamilyName(Family family);

// Integer-order Bessel entries: the order is rounded by adding 0.5 and truncating toward zero.
double JnEntry(double order, double x);
double YnEntry(double order, double x);
double KnEntry(double order, double x);

}  // namespace sf
