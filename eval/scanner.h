// Scanner of the expression language: cuts the text into tokens one at a time, on demand. The
// state (position, current token) belongs to the Calculator whose evaluation is under way.
#pragma once

#include <sfcalc/evaluate.h>

namespace sf {

using detail::Scanner;
using detail::TokenKind;
using enum detail::TokenKind;

inline constexpr int NAME_LENGTH = 20;  // characters kept of a name

// Points the scanner at the start of text, with no current token and no nesting. With comments,
// a '#' ends the text as its terminator does.
void StartScan(Scanner& s, const char* text, bool comments = false);

// Whether the scan has reached the end of the text (its terminator, or the '#' of a comment).
inline bool AtEnd(const Scanner& s) {
  return *s.scan_pos == '\0' || (s.comments && *s.scan_pos == '#');
}

// Replaces the current token by the next one and leaves s.scan_pos past it and the blanks after
// it. A number token's value is in s.token_number, as strtod reads its whole text (a number
// longer than token_text holds keeps its full value; token_text keeps its first 31 characters).
void NextToken(Scanner& s);

}  // namespace sf
