// The expression evaluator: one recursive-descent pass over the text that computes as it parses.
#pragma once

namespace sf {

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

// Message of each ParseStatus code, indexed by the code.
extern const char* const parse_status_message[STATUS_COUNT];

// Nesting of parentheses and calls beyond which an expression is refused with STATUS_SYNTAX, so
// that no text can exhaust the stack.
inline constexpr int MAX_NESTING = 256;

// Evaluates the terminated text. On success stores the value in *result and in "ans" and returns
// 0; on failure returns the status, leaves in *result the leading operands combined so far and
// in *error_position the index of the last character before the token where the scan stopped.
int Evaluate(const char* text, double* result, int* error_position);

}  // namespace sf
