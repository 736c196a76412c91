// Variable and constant tables of the expression language.
#pragma once

#include <string>
#include <vector>

namespace sf {

inline constexpr int VARIABLE_SLOTS = 50;
inline constexpr int NAME_SIZE = 21;  // 20 characters and the terminator

struct NamedValue {
  char name[NAME_SIZE];  // empty: a free slot (variables) or the end of the table (constants)
  double value;
};

// The value of the variable or constant called name: variables first, then constants. When it
// returns false, *value is unchanged.
bool LookupValue(const char* name, double* value);

// Creates or replaces a variable; false when all slots are taken by other names.
bool SetVariable(const char* name, double value);

// Removes a variable; false when there is none of that name.
bool DeleteVariable(const char* name);

// Sets the constant "ans", the result of the last successful evaluation.
void SetAnswer(double value);

// The names of the variables (in slot order), then of the constants (in table order).
std::vector<std::string> ValueNames();

// Frees every variable and resets "ans" to 0, as at program start.
void ResetTables();

}  // namespace sf
