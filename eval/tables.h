// Variable and constant tables of the expression language. The variables and "ans" belong to a
// Calculator (its VariableTable); the fourteen other constants are fixed and shared.
#pragma once

#include <sfcalc/evaluate.h>

namespace sf {

using detail::NamedValue;
using detail::VariableTable;

// The value of the variable or constant called name: variables first, then constants ("ans"
// first among them). When it returns false, *value is unchanged.
bool LookupValue(const VariableTable& t, const char* name, double* value);

// Creates or replaces a variable; false when all slots are taken by other names.
bool SetVariable(VariableTable& t, const char* name, double value);

// Removes a variable; false when there is none of that name.
bool DeleteVariable(VariableTable& t, const char* name);

// Frees every variable and sets "ans" to 0, as at program start.
void ResetTables(VariableTable& t);

// The name of variable or constant number i: the variables in slot order, then the constants;
// the empty text past the last.
const char* ValueName(const VariableTable& t, int i);

// The same on the default Calculator's tables.
bool LookupValue(const char* name, double* value);
void ResetTables();

}  // namespace sf
