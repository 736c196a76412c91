// sfcalc: the expression evaluator.
//
// A Calculator evaluates infix expressions in one recursive-descent pass that computes as it
// parses: decimal numbers, the operators + - * / % ^ (^ binds tightest and groups left to right;
// ^ and % are the platform's pow and fmod), parentheses, fifteen named constants ("ans" is the
// last successful result), up to fifty variables ("x = 2" assigns, "x =" deletes), and calls of
// the sixty-one functions listed by FunctionName. Each Calculator holds its own variables, "ans"
// and parse state, so instances never see each other's variables; one instance must not be used
// by two threads at once, and distinct instances may be used from distinct threads. Math errors
// inside an evaluation are reported through sfcalc/errors.h as for a direct call.
#pragma once

namespace sf {

// The language a Calculator reads (Calculator::SetLanguage).
//  kStandard, the default: the language above; a sign is accepted only at the start of the
//    exponent of ^ (2^-1), so -3, 2*-3 and Abs(-1) are syntax errors.
//  kExtended: the same, and
//    - a unary minus or plus in front of any operand, binding looser than ^ and tighter than
//      * / %: -2^2 is -4, 2*-3 is -6, --3 is 3, x = -1.5 assigns -1.5. After ^ a signed operand
//      takes the power chain that follows it: 2^-x^2 is 2^(-(x^2)), while 2^3^2 stays (2^3)^2;
//    - '#' ends the expression: what follows it on the line is a comment;
//    - the routines of the library that the function table does not hold (Pow, Cbrt, ...)
//      callable by their names, after the table's own functions.
//  Every text the standard language accepts means the same in the extended one, with the same
//  status and bits, except a signed exponent followed by a further ^ (2^-3^2 is (2^-3)^2 in the
//  standard language, 2^(-(3^2)) in the extended one).
enum class Language : int { kStandard = 0, kExtended = 1 };

// Status of an evaluation; the messages are in parse_status_message, in the same order.
enum ParseStatus : int {
  STATUS_OK = 0,
  STATUS_SYNTAX = 1,
  STATUS_UNBALANCED = 2,
  STATUS_DIVIDE_BY_ZERO = 3,
  STATUS_UNKNOWN_VARIABLE = 4,
  STATUS_TOO_MANY_VARIABLES = 5,
  STATUS_UNKNOWN_FUNCTION = 6,
  STATUS_WRONG_ARGUMENT_COUNT = 7,
  STATUS_MISSING_ARGUMENT = 8,
  STATUS_EMPTY = 9,
};

inline constexpr int STATUS_COUNT = 10;

// Message of each ParseStatus code, indexed by the code: "OK", "Syntax error", ...
extern const char* const parse_status_message[STATUS_COUNT];

// Nesting of parentheses and calls beyond which an expression is refused with STATUS_SYNTAX, so
// that no text can exhaust the stack.
inline constexpr int MAX_NESTING = 256;

inline constexpr int VARIABLE_SLOTS = 50;   // variables a Calculator holds at most
inline constexpr int NAME_SIZE = 21;        // 20 characters of a name and the terminator
inline constexpr int TOKEN_TEXT_SIZE = 32;  // characters of a token, the terminator included

// The name of the callable function number i, in listing order ("Sin", "Cos", ...); the empty text
// for i = 61 and beyond.
const char* FunctionName(int i);

namespace detail {

// A Calculator's state, laid out here so that a Calculator needs no allocation. Only the
// evaluator reads or writes it.
struct NamedValue {
  char name[NAME_SIZE];  // empty: a free slot
  double value;
};
struct VariableTable {
  NamedValue slots[VARIABLE_SLOTS];
  double ans;  // the constant "ans"
};
enum TokenKind : int { TOKEN_NONE = 0, TOKEN_NAME = 1, TOKEN_DELIMITER = 2, TOKEN_NUMBER = 3 };
struct Scanner {
  const char* expr_start;            // start of the text being evaluated
  const char* scan_pos;              // first character of the next token, or the terminator
  char token_text[TOKEN_TEXT_SIZE];  // text of the current token
  TokenKind token_kind;
  double token_number;      // value of the current number token
  int nesting;              // parentheses, calls and signed exponents open at the current point
  bool comments;            // '#' ends the text (the extended language)
  const char* failed_call;  // the function whose call had a wrong argument count, or nullptr
};

}  // namespace detail

class Calculator {
 public:
  // All fifty variable slots free and "ans" at 0.
  Calculator() noexcept;

  // Evaluates the terminated text. On success stores the value in *result and in "ans" and
  // returns STATUS_OK. On failure returns the status, leaves in *error_position the index of the
  // last character before the token where the scan stopped, and in *result the value built up
  // from the start of the text, inside any parentheses open there, up to the operand that
  // failed ("2+3*x" leaves 2, "(1+2" 3, "2*(3+4" 2, "1/0" 1); a call counts only once it is
  // complete ("Abs(1" leaves 0). After a complete expression followed by a left-over token
  // ("1 2", "(1+2)(3)"), and for an empty text, *result is 0.
  int Evaluate(const char* text, double* result, int* error_position) noexcept;

  // The value of the variable or constant called name (variables first, letter case counts);
  // false, with *value unchanged, when there is none.
  bool Lookup(const char* name, double* value) const noexcept;

  // Creates or replaces the variable called name, as "name = value" would: STATUS_OK, or
  // STATUS_TOO_MANY_VARIABLES when all fifty slots hold other names, or STATUS_SYNTAX when name
  // is not a name of the language (a letter, then letters and digits, 20 characters at most).
  int SetVariable(const char* name, double value) noexcept;

  // Removes the variable called name, as "name =" does; false when there is none.
  bool DeleteVariable(const char* name) noexcept;

  // The number of variables: ValueName(0) to ValueName(VariableCount() - 1) are their names.
  int VariableCount() const noexcept;

  // Frees every variable and sets "ans" back to 0; the language stays.
  void Reset() noexcept;

  // After a failed Evaluate: whether the scan had reached the end of the text (no token was left
  // where it stopped), so that what is missing lies after the last character.
  bool StoppedAtEnd() const noexcept;

  // The name of variable or constant number i: the variables in slot order, then the fifteen
  // constants ("ans" first); the empty text past the last. For suggesting a mistyped name.
  const char* ValueName(int i) const noexcept;

  // The language of the following evaluations; kStandard until it is set.
  void SetLanguage(Language language) noexcept;
  Language language() const noexcept;

  // After an Evaluate that returned STATUS_WRONG_ARGUMENT_COUNT: the name of the function whose
  // call had the wrong number of arguments; the empty text after any other outcome.
  const char* FailedCallName() const noexcept;

 private:
  detail::VariableTable tables_;
  detail::Scanner scanner_;
  Language language_;
};

// The process's default Calculator, the one the console uses.
Calculator& DefaultCalculator() noexcept;

// DefaultCalculator().Evaluate(text, result, error_position).
int Evaluate(const char* text, double* result, int* error_position);

}  // namespace sf
