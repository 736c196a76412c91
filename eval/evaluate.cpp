// Grammar and evaluation of the expression language, one function per level:
//   assignment -> name '=' [sum] | sum
//   sum        -> product { ('+' | '-') product }
//   product    -> power { ('*' | '/' | '%') power }
//   power      -> primary { '^' signed }
//   signed     -> ['+' | '-'] primary
//   primary    -> '(' assignment ')' | number | name '(' args ')' | name
// The extended language puts a unary level between product and power, and lets a signed
// exponent take a whole power chain:
//   product    -> unary { ('*' | '/' | '%') unary }
//   unary      -> { '+' | '-' } power
//   power      -> primary { '^' exponent }
//   exponent   -> ('+' | '-') unary | primary
#include <sfcalc/evaluate.h>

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

// A '(' or a call one level deeper; refused past MAX_NESTING.
struct NestingGuard {
  explicit NestingGuard(int& nesting) : depth(nesting) { ++depth; }
  ~NestingGuard() { --depth; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
  bool TooDeep() const { return depth > MAX_NESTING; }
  int& depth;
};

// One evaluation: the grammar levels over a Calculator's scanner and tables. The language is a
// template argument, so that the standard language's code is the same as if there were no
// other.
template <bool extended>
struct Parser {
  Scanner& s;
  VariableTable& t;

  // The current token's first character, '\0' at the end of the text.
  char Current() { return s.token_text[0]; }
  bool CurrentIs(char c) { return s.token_text[0] == c; }
  bool CurrentIsOneOf(char a, char b) { return s.token_text[0] == a || s.token_text[0] == b; }
  bool CurrentIsOneOf(char a, char b, char c) { return CurrentIsOneOf(a, b) || CurrentIs(c); }

  // signed -> ['+' | '-'] primary ; the one place a sign is accepted: the exponent of ^.
  int ParseSignedOperand(double* v) {
    const char sign = CurrentIsOneOf('+', '-') ? Current() : '\0';
    if (sign != '\0') NextToken(s);
    if (int status = ParsePrimary(v)) return status;
    if (sign == '-') *v = -*v;
    return STATUS_OK;
  }

  // unary -> { '+' | '-' } power ; the extended language only. The signs are counted in a loop,
  // so that no run of them can deepen the recursion.
  int ParseUnary(double* v) {
    bool negate = false;
    for (; CurrentIsOneOf('+', '-'); NextToken(s)) negate ^= CurrentIs('-');
    if (int status = ParsePower(v)) return status;
    if (negate) *v = -*v;
    return STATUS_OK;
  }

  // The exponent of ^: in the extended language a sign takes the power chain after it
  // (2^-x^2 is 2^(-(x^2))), one level of nesting deeper.
  int ParseExponent(double* v) {
    if (!extended || !CurrentIsOneOf('+', '-')) return ParseSignedOperand(v);
    NestingGuard guard(s.nesting);
    if (guard.TooDeep()) return STATUS_SYNTAX;
    return ParseUnary(v);
  }

  // power -> primary { '^' exponent } ; left to right: a^b^c is (a^b)^c.
  int ParsePower(double* v) {
    if (int status = ParsePrimary(v)) return status;
    double r = 0.0;
    while (CurrentIs('^')) {
      NextToken(s);
      if (int status = ParseExponent(&r)) return status;
      *v = std::pow(*v, r);
    }
    return STATUS_OK;
  }

  // An operand of * / %: a power, or in the extended language a signed power.
  int ParseFactor(double* v) { return extended ? ParseUnary(v) : ParsePower(v); }

  // product -> factor { ('*' | '/' | '%') factor }
  int ParseProduct(double* v) {
    if (int status = ParseFactor(v)) return status;
    double r = 0.0;
    while (CurrentIsOneOf('*', '/', '%')) {
      const char op = Current();
      NextToken(s);
      if (int status = ParseFactor(&r)) return status;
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
    while (CurrentIsOneOf('+', '-')) {
      const char op = Current();
      NextToken(s);
      if (int status = ParseProduct(&r)) return status;
      *v = (op == '+') ? *v + r : *v - r;
    }
    return STATUS_OK;
  }

  // assignment -> name '=' [sum] | sum ; "name =" alone deletes the variable.
  int ParseAssignment(double* v) {
    if (s.token_kind != TOKEN_NAME || *s.scan_pos != '=') return ParseSum(v);
    char name[NAME_SIZE];
    std::memcpy(name, s.token_text, NAME_SIZE);  // token names hold at most 20 characters
    NextToken(s);
    NextToken(s);
    if (s.token_text[0] == '\0') {
      DeleteVariable(t, name);
      return STATUS_OK;
    }
    if (int status = ParseSum(v)) return status;
    return SetVariable(t, name, *v) ? STATUS_OK : STATUS_TOO_MANY_VARIABLES;
  }

  // args -> assignment { ',' assignment } ')' , at most five; the current token is the '('.
  int ParseCall(const FunctionEntry& entry, double* v) {
    double args[MAX_ARGUMENTS];
    int k = 0;
    do {
      NextToken(s);  // past the '(' or the ','
      if (CurrentIsOneOf(')', ',')) return STATUS_MISSING_ARGUMENT;
      args[k] = 0.0;
      if (int status = ParseAssignment(&args[k])) return status;
      ++k;
    } while (k < MAX_ARGUMENTS && CurrentIs(','));
    if (!CurrentIs(')')) return STATUS_UNBALANCED;
    NextToken(s);
    if (k != entry.argument_count) {
      s.failed_call = entry.name;
      return STATUS_WRONG_ARGUMENT_COUNT;
    }
    *v = CallFunction(entry, args);
    return STATUS_OK;
  }

  // primary -> '(' assignment ')' | number | name '(' args ')' | name
  int ParsePrimary(double* v) {
    if (CurrentIs('(')) {
      NestingGuard guard(s.nesting);
      if (guard.TooDeep()) return STATUS_SYNTAX;
      NextToken(s);
      if (CurrentIs(')')) return STATUS_MISSING_ARGUMENT;
      if (int status = ParseAssignment(v)) return status;
      if (!CurrentIs(')')) return STATUS_UNBALANCED;
      NextToken(s);
      return STATUS_OK;
    }
    if (s.token_kind == TOKEN_NUMBER) {
      // An empty number token (a point that starts no number) gives 0; the scanner does not move
      // past the point, so it stays as a left-over token.
      *v = s.token_number;
      NextToken(s);
      return STATUS_OK;
    }
    if (s.token_kind != TOKEN_NAME) return STATUS_SYNTAX;
    if (*s.scan_pos == '(') {
      const FunctionEntry* entry = FindFunction(s.token_text);
      if (entry == nullptr && extended) entry = FindLibraryFunction(s.token_text);
      if (entry == nullptr) return STATUS_UNKNOWN_FUNCTION;
      NestingGuard guard(s.nesting);
      if (guard.TooDeep()) return STATUS_SYNTAX;
      NextToken(s);  // the '(' becomes current
      return ParseCall(*entry, v);
    }
    if (!LookupValue(t, s.token_text, v)) return STATUS_UNKNOWN_VARIABLE;
    NextToken(s);
    return STATUS_OK;
  }

  int Offset(const char* p) const { return static_cast<int>(p - s.expr_start); }
};

// Evaluate in the language given by extended.
template <bool extended>
int EvaluateText(Scanner& s, VariableTable& t, const char* text, double* result,
                 int* error_position) {
  Parser<extended> p{s, t};
  *result = 0.0;
  StartScan(s, text, extended);
  NextToken(s);
  if (s.token_text[0] == '\0') {
    if (*s.scan_pos == '.') {
      *error_position = p.Offset(s.scan_pos);
      return STATUS_SYNTAX;
    }
    *error_position = p.Offset(s.scan_pos) - 1;
    return STATUS_EMPTY;
  }
  // Every level writes its leading operand through the pointer it is given and combines the
  // operands after it into that, the right ones through locals: on a failure *result keeps what
  // the leading levels had combined.
  if (int status = p.ParseAssignment(result)) {
    *error_position = p.Offset(s.scan_pos) - 1;
    return status;
  }
  if (AtEnd(s) && s.token_text[0] == '\0') {
    t.ans = *result;
    return STATUS_OK;
  }
  // A left-over token: the value of the complete expression before it is not given.
  *error_position = p.Offset(s.scan_pos) - 1;
  *result = 0.0;
  return p.CurrentIsOneOf(')', '(') ? STATUS_UNBALANCED : STATUS_SYNTAX;
}

}  // namespace

Calculator::Calculator() noexcept : tables_{}, scanner_{}, language_(Language::kStandard) {
  StartScan(scanner_, "");
}

int Calculator::Evaluate(const char* text, double* result, int* error_position) noexcept {
  return language_ == Language::kExtended
             ? EvaluateText<true>(scanner_, tables_, text, result, error_position)
             : EvaluateText<false>(scanner_, tables_, text, result, error_position);
}

bool Calculator::Lookup(const char* name, double* value) const noexcept {
  return LookupValue(tables_, name, value);
}

void Calculator::Reset() noexcept {
  ResetTables(tables_);
}

bool Calculator::StoppedAtEnd() const noexcept {
  return scanner_.token_text[0] == '\0';
}

const char* Calculator::ValueName(int i) const noexcept {
  return sf::ValueName(tables_, i);
}

void Calculator::SetLanguage(Language language) noexcept {
  language_ = language;
}

Language Calculator::language() const noexcept {
  return language_;
}

const char* Calculator::FailedCallName() const noexcept {
  return scanner_.failed_call != nullptr ? scanner_.failed_call : "";
}

Calculator& DefaultCalculator() noexcept {
  static Calculator calculator;
  return calculator;
}

int Evaluate(const char* text, double* result, int* error_position) {
  return DefaultCalculator().Evaluate(text, result, error_position);
}

}  // namespace sf
