// The variable table (50 slots) and the table of fifteen named constants, "ans" first.
#include "eval/tables.h"

#include <cstring>

namespace sf {

namespace {

// Row 0, "ans", is a placeholder: its value is the Calculator's own (VariableTable::ans).
constexpr NamedValue constant_table[] = {
    {"ans", 0.0},  // the result of the last evaluation with status 0
    {"Pi", 3.141592653589793},
    {"e", 2.718281828459045},
    {"BoltzmannConst", 1.38066e-23},
    {"ElectronCharge", 1.60219e-19},
    {"NA", 6.022e+23},
    {"e0", 8.8542e-12},
    {"mu0", 1.2566370614359173e-06},  // 4 pi 10^-7
    {"VelocityOfLight", 299790000.0},
    {"PlankConst", 6.6262e-34},
    {"ElectronMass", 9.1095e-31},
    {"ProtonMass", 1.6726e-27},
    {"Infinity", 1.23e+308},  // a large finite value, not the floating-point infinity
    {"Myconst", 1.234},
    {"Yourconst", 2.345},
    {"", 0.0},  // end of the table
};

// Whether the terminated names a and b are equal; the first two characters are compared in
// line, so that most rows of a search cost one comparison.
bool SameName(const char* a, const char* b) {
  if (a[0] != b[0]) return false;
  if (a[0] == '\0') return true;
  if (a[1] != b[1]) return false;
  return a[1] == '\0' || std::strcmp(a + 2, b + 2) == 0;
}

}  // namespace

const char* ValueName(const VariableTable& t, int i) {
  for (const NamedValue& slot : t.slots) {
    if (slot.name[0] != '\0' && i-- == 0) return slot.name;
  }
  for (const NamedValue* row = constant_table; row->name[0] != '\0'; ++row) {
    if (i-- == 0) return row->name;
  }
  return "";
}

bool LookupValue(const VariableTable& t, const char* name, double* value) {
  const char first = name[0];
  if (first == '\0') return false;  // no slot or row has the empty name
  // The slots five at a time, with one branch on their first characters.
  static_assert(VARIABLE_SLOTS % 5 == 0);
  for (const NamedValue* group = t.slots; group != t.slots + VARIABLE_SLOTS; group += 5) {
    if ((group[0].name[0] == first) | (group[1].name[0] == first) | (group[2].name[0] == first) |
        (group[3].name[0] == first) | (group[4].name[0] == first)) {
      for (const NamedValue* slot = group; slot != group + 5; ++slot) {
        if (SameName(slot->name, name)) {
          *value = slot->value;
          return true;
        }
      }
    }
  }
  for (const NamedValue* row = constant_table; row->name[0] != '\0'; ++row) {
    if (SameName(row->name, name)) {
      *value = row == constant_table ? t.ans : row->value;
      return true;
    }
  }
  return false;
}

bool DeleteVariable(VariableTable& t, const char* name) {
  for (NamedValue& slot : t.slots) {
    if (slot.name[0] != '\0' && SameName(slot.name, name)) {
      slot.name[0] = '\0';
      slot.value = 0.0;
      return true;
    }
  }
  return false;
}

bool SetVariable(VariableTable& t, const char* name, double value) {
  // Never store a name twice. A replacement takes the first free slot like a new variable: its
  // own freed slot only when no earlier slot is free, so its place in ValueName's order can move.
  DeleteVariable(t, name);
  for (NamedValue& slot : t.slots) {
    if (slot.name[0] == '\0') {
      std::strncpy(slot.name, name, NAME_SIZE - 1);
      slot.name[NAME_SIZE - 1] = '\0';
      slot.value = value;
      return true;
    }
  }
  return false;
}

void ResetTables(VariableTable& t) {
  for (NamedValue& slot : t.slots) slot = NamedValue{};
  t.ans = 0.0;
}

bool LookupValue(const char* name, double* value) {
  return DefaultCalculator().Lookup(name, value);
}

void ResetTables() {
  DefaultCalculator().Reset();
}

}  // namespace sf
