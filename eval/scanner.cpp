// NextToken: the scanner of the expression language, over the state of one Calculator.
#include "eval/scanner.h"

#include <cstdlib>
#include <cstring>

namespace sf {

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

void SkipBlanks(Scanner& s) {
  while (IsBlank(*s.scan_pos)) ++s.scan_pos;
}

// Copies the characters [from, to) into token_text, cut to what the buffer holds.
void SetTokenText(Scanner& s, const char* from, const char* to) {
  std::size_t n = static_cast<std::size_t>(to - from);
  if (n > TOKEN_TEXT_SIZE - 1) n = TOKEN_TEXT_SIZE - 1;
  std::memcpy(s.token_text, from, n);
  s.token_text[n] = '\0';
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

void StartScan(Scanner& s, const char* text) {
  s.expr_start = text;
  s.scan_pos = text;
  s.token_text[0] = '\0';
  s.token_kind = TOKEN_NONE;
  s.token_number = 0.0;
  s.nesting = 0;
}

void NextToken(Scanner& s) {
  s.token_kind = TOKEN_NONE;
  SkipBlanks(s);
  const char c = *s.scan_pos;
  if (IsDelimiter(c)) {
    s.token_kind = TOKEN_DELIMITER;
    SetTokenText(s, s.scan_pos, s.scan_pos + 1);
    ++s.scan_pos;
  } else if (IsDigit(c) || c == '.') {
    s.token_kind = TOKEN_NUMBER;
    const char* end = ScanNumber(s.scan_pos, &s.token_number);
    // Empty, and scan_pos unmoved, for a point that starts no number.
    SetTokenText(s, s.scan_pos, end);
    s.scan_pos = end;
  } else if (IsLetter(c)) {
    s.token_kind = TOKEN_NAME;
    const char* end = s.scan_pos;
    while (IsLetter(*end) || IsDigit(*end)) ++end;
    SetTokenText(s, s.scan_pos, end - s.scan_pos > NAME_LENGTH ? s.scan_pos + NAME_LENGTH : end);
    s.scan_pos = end;
  } else if (c != '\0') {
    SetTokenText(s, s.scan_pos, s.scan_pos + 1);  // a stray character: kind none, text not empty
    ++s.scan_pos;
  } else {
    s.token_text[0] = '\0';
  }
  SkipBlanks(s);
}

}  // namespace sf
