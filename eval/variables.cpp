// A Calculator's variables set, removed and counted from outside an expression.
#include <cstring>

#include "eval/evaluate.h"
#include "eval/scanner.h"
#include "eval/tables.h"

namespace sf {

int Calculator::SetVariable(const char* name, double value) noexcept {
  // A name is what the scanner takes as one whole name token, uncut.
  Scanner s{};
  StartScan(s, name);
  NextToken(s);
  if (s.token_kind != TOKEN_NAME || std::strcmp(s.token_text, name) != 0) return STATUS_SYNTAX;
  return sf::SetVariable(tables_, name, value) ? STATUS_OK : STATUS_TOO_MANY_VARIABLES;
}

bool Calculator::DeleteVariable(const char* name) noexcept {
  return sf::DeleteVariable(tables_, name);
}

int Calculator::VariableCount() const noexcept {
  int count = 0;
  for (const NamedValue& slot : tables_.slots) count += slot.name[0] != '\0';
  return count;
}

}  // namespace sf
