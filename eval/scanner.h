// Scanner of the expression language: cuts the text into tokens one at a time, on demand.
#pragma once

namespace sf {

enum TokenKind : int { TOKEN_NONE = 0, TOKEN_NAME = 1, TOKEN_DELIMITER = 2, TOKEN_NUMBER = 3 };

inline constexpr int TOKEN_TEXT_SIZE = 32;  // characters of a token, the terminator included
inline constexpr int NAME_LENGTH = 20;      // characters kept of a name

// Scanner state, shared with the grammar.
extern const char* expr_start;            // start of the text being evaluated
extern const char* scan_pos;              // first character of the next token, or the terminator
extern char token_text[TOKEN_TEXT_SIZE];  // text of the current token
extern TokenKind token_kind;
// Value of the current number token, as strtod reads its whole text (a number longer than
// token_text holds keeps its full value; token_text keeps its first 31 characters).
extern double token_number;

// Replaces the current token by the next one and leaves scan_pos past it and the blanks after it.
void NextToken();

}  // namespace sf
