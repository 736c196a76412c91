// Grammar and evaluation of the expression language, one function per level:
//   assignment -> name '=' [sum] | sum
//   sum        -> product { ('+' | '-') product }
//   product    -> power { ('*' | '/' | '%') power }
//   power      -> primary { '^' signed }
//   signed     -> ['+' | '-'] primary
//   primary    -> '(' assignment ')' | number | name '(' args ')' | name
#include "eval/evaluate.h"

#include <cmath>
#include <cstring>

#include "eval/registry.h"
#include "eval/scanner.h"
#include "eval/tables.h"

namespace sf {

const char* const parse_status_message[STATUS_COUNT] = {
    "OK",
    "Syntax error",
    "Unbalanced parenthesis",
    "Divide by zero",
    "Unknown variable",
    "Maximum variables exceeded",
    "Unrecognized function",
    "Wrong number of arguments",
    "Missing argument",
    "Empty expression",
};

namespace {

int nesting = 0;  // parentheses and calls open at the current point of the descent

// The current token's first character, '\0' at the end of the text.
char Current() {
  return token_text[0];
}
bool CurrentIs(char c) {
  return token_text[0] == c;
}
bool CurrentIsOneOf(const char* set) {
  return token_text[0] != '\0' && std::strchr(set, token_text[0]);
}

int ParsePrimary(double* v);  // the levels recur through it: '(' and call arguments

// signed -> ['+' | '-'] primary ; the one place a sign is accepted: the exponent of ^.
int ParseSignedOperand(double* v) {
  const char sign = CurrentIsOneOf("+-") ? Current() : '\0';
  if (sign != '\0') NextToken();
  if (int status = ParsePrimary(v)) return status;
  if (sign == '-') *v = -*v;
  return STATUS_OK;
}

// power -> primary { '^' signed } ; left to right: a^b^c is (a^b)^c.
int ParsePower(double* v) {
  if (int status = ParsePrimary(v)) return status;
  double r = 0.0;
  while (CurrentIs('^')) {
    NextToken();
    if (int status = ParseSignedOperand(&r)) return status;
    *v = std::pow(*v, r);
  }
  return STATUS_OK;
}

// product -> power { ('*' | '/' | '%') power }
int ParseProduct(double* v) {
  if (int status = ParsePower(v)) return status;
  double r = 0.0;
  while (CurrentIsOneOf("*/%")) {
    const char op = Current();
    NextToken();
    if (int status = ParsePower(&r)) return status;
    if (op == '*') {
      *v = *v * r;
    } else {
      if (r == 0 || std::isnan(r)) return STATUS_DIVIDE_BY_ZERO;
      *v = (op == '/') ? *v / r : std::fmod(*v, r);
    }
  }
  return STATUS_OK;
}

// sum -> product { ('+' | '-') product }
int ParseSum(double* v) {
  double r = 0.0;
  if (int status = ParseProduct(v)) return status;
  while (CurrentIsOneOf("+-")) {
    const char op = Current();
    NextToken();
    if (int status = ParseProduct(&r)) return status;
    *v = (op == '+') ? *v + r : *v - r;
  }
  return STATUS_OK;
}

// assignment -> name '=' [sum] | sum ; "name =" alone deletes the variable.
int ParseAssignment(double* v) {
  if (token_kind != TOKEN_NAME || *scan_pos != '=') return ParseSum(v);
  char name[NAME_SIZE];
  std::memcpy(name, token_text, NAME_SIZE);  // token names hold at most 20 characters
  NextToken();
  NextToken();
  if (token_text[0] == '\0') {
    DeleteVariable(name);
    return STATUS_OK;
  }
  if (int status = ParseSum(v)) return status;
  return SetVariable(name, *v) ? STATUS_OK : STATUS_TOO_MANY_VARIABLES;
}

// args -> assignment { ',' assignment } ')' , at most five; the current token is the '('.
int ParseCall(const FunctionEntry& entry, double* v) {
  double args[MAX_ARGUMENTS];
  int k = 0;
  do {
    NextToken();  // past the '(' or the ','
    if (CurrentIsOneOf("),")) return STATUS_MISSING_ARGUMENT;
    args[k] = 0.0;
    if (int status = ParseAssignment(&args[k])) return status;
    ++k;
  } while (k < MAX_ARGUMENTS && CurrentIs(','));
  if (!CurrentIs(')')) return STATUS_UNBALANCED;
  NextToken();
  if (k != entry.argument_count) return STATUS_WRONG_ARGUMENT_COUNT;
  *v = CallFunction(entry, args);
  return STATUS_OK;
}

// A '(' or a call one level deeper; refused past MAX_NESTING.
struct NestingGuard {
  NestingGuard() { ++nesting; }
  ~NestingGuard() { --nesting; }
  bool TooDeep() const { return nesting > MAX_NESTING; }
};

// primary -> '(' assignment ')' | number | name '(' args ')' | name
int ParsePrimary(double* v) {
  if (CurrentIs('(')) {
    NestingGuard guard;
    if (guard.TooDeep()) return STATUS_SYNTAX;
    NextToken();
    if (CurrentIs(')')) return STATUS_MISSING_ARGUMENT;
    if (int status = ParseAssignment(v)) return status;
    if (!CurrentIs(')')) return STATUS_UNBALANCED;
    NextToken();
    return STATUS_OK;
  }
  if (token_kind == TOKEN_NUMBER) {
    // An empty number token (a point that starts no number) gives 0; the scanner does not move
    // past the point, so it stays as a left-over token.
    *v = token_number;
    NextToken();
    return STATUS_OK;
  }
  if (token_kind != TOKEN_NAME) return STATUS_SYNTAX;
  if (*scan_pos == '(') {
    const FunctionEntry* entry = FindFunction(token_text);
    if (entry == nullptr) return STATUS_UNKNOWN_FUNCTION;
    NestingGuard guard;
    if (guard.TooDeep()) return STATUS_SYNTAX;
    NextToken();  // the '(' becomes current
    return ParseCall(*entry, v);
  }
  if (!LookupValue(token_text, v)) return STATUS_UNKNOWN_VARIABLE;
  NextToken();
  return STATUS_OK;
}

int Offset(const char* p) {
  return static_cast<int>(p - expr_start);
}

}  // namespace

int Evaluate(const char* text, double* result, int* error_position) {
  *result = 0.0;
  expr_start = text;
  scan_pos = text;
  nesting = 0;
  NextToken();
  if (token_text[0] == '\0') {
    if (*scan_pos == '.') {
      *error_position = Offset(scan_pos);
      return STATUS_SYNTAX;
    }
    *error_position = Offset(scan_pos) - 1;
    return STATUS_EMPTY;
  }
  if (int status = ParseAssignment(result)) {
    *error_position = Offset(scan_pos) - 1;
    return status;
  }
  if (*scan_pos == '\0' && token_text[0] == '\0') {
    SetAnswer(*result);
    return STATUS_OK;
  }
  *error_position = Offset(scan_pos) - 1;
  *result = 0.0;
  return CurrentIsOneOf(")(") ? STATUS_UNBALANCED : STATUS_SYNTAX;
}

}  // namespace sf
