// NextToken: the scanner of the expression language.
#include "eval/scanner.h"

#include <cstdlib>
#include <cstring>

namespace sf {

const char* expr_start = "";
const char* scan_pos = "";
char token_text[TOKEN_TEXT_SIZE] = "";
TokenKind token_kind = TOKEN_NONE;
double token_number = 0.0;

namespace {

// Classification restricted to ASCII: every byte above 127 is a stray character.
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDelimiter(char c) {
  return c != '\0' && std::strchr("+-*/%^(),=", c) != nullptr;
}

void SkipBlanks() {
  while (IsBlank(*scan_pos)) ++scan_pos;
}

// Copies the characters [from, to) into token_text, cut to what the buffer holds.
void SetTokenText(const char* from, const char* to) {
  std::size_t n = static_cast<std::size_t>(to - from);
  if (n > TOKEN_TEXT_SIZE - 1) n = TOKEN_TEXT_SIZE - 1;
  std::memcpy(token_text, from, n);
  token_text[n] = '\0';
}

// Where a decimal number starting at p ends, and its value. Hexadecimal forms are not numbers
// here: of "0x1A" only the 0 is read, so the x starts a name, as in 2x.
const char* ScanNumber(const char* p, double* value) {
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    *value = 0.0;
    return p + 1;
  }
  char* end = nullptr;
  *value = std::strtod(p, &end);
  return end;
}

}  // namespace

void NextToken() {
  token_kind = TOKEN_NONE;
  SkipBlanks();
  const char c = *scan_pos;
  if (IsDelimiter(c)) {
    token_kind = TOKEN_DELIMITER;
    SetTokenText(scan_pos, scan_pos + 1);
    ++scan_pos;
  } else if (IsDigit(c) || c == '.') {
    token_kind = TOKEN_NUMBER;
    const char* end = ScanNumber(scan_pos, &token_number);
    SetTokenText(scan_pos, end);  // empty, and scan_pos unmoved, for a point that starts no number
    scan_pos = end;
  } else if (IsLetter(c)) {
    token_kind = TOKEN_NAME;
    const char* end = scan_pos;
    while (IsLetter(*end) || IsDigit(*end)) ++end;
    SetTokenText(scan_pos, end - scan_pos > NAME_LENGTH ? scan_pos + NAME_LENGTH : end);
    scan_pos = end;
  } else if (c != '\0') {
    SetTokenText(scan_pos, scan_pos + 1);  // a stray character: kind none, text not empty
    ++scan_pos;
  } else {
    token_text[0] = '\0';
  }
  SkipBlanks();
}

}  // namespace sf
