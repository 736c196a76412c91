// NextToken: the scanner of the expression language, over the state of one Calculator.
#include "eval/scanner.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace sf {

namespace {

// Classification restricted to ASCII: every byte above 127 is a stray character. One table
// lookup per character; a character may belong to several classes.
enum CharClass : unsigned char {
  BLANK = 1,
  DIGIT = 2,
  LETTER = 4,
  DELIMITER = 8,
  NUMBER_PART = 16,  // may occur in a decimal number: digits, the point, e, E and the signs
};

constexpr std::array<unsigned char, 256> char_class = [] {
  std::array<unsigned char, 256> table{};
  table[' '] = table['\t'] = BLANK;
  for (int c = '0'; c <= '9'; ++c) table[c] = DIGIT | NUMBER_PART;
  for (int c = 'A'; c <= 'Z'; ++c) table[c] = LETTER;
  for (int c = 'a'; c <= 'z'; ++c) table[c] = LETTER;
  for (unsigned char c : {'+', '-', '*', '/', '%', '^', '(', ')', ',', '='}) table[c] = DELIMITER;
  for (unsigned char c : {'.', 'e', 'E', '+', '-'}) table[c] |= NUMBER_PART;
  return table;
}();

bool Is(char c, unsigned char classes) {
  return (char_class[static_cast<unsigned char>(c)] & classes) != 0;
}
bool IsBlank(char c) {
  return Is(c, BLANK);
}
bool IsDigit(char c) {
  return Is(c, DIGIT);
}
bool IsLetter(char c) {
  return Is(c, LETTER);
}
bool IsDelimiter(char c) {
  return Is(c, DELIMITER);
}

const char* SkipBlanks(const char* p) {
  while (IsBlank(*p)) ++p;
  return p;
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
  // std::from_chars reads the text strtod reads, to the same double, several times faster. Where
  // it reports an error (no digits; out of range, as for 1e400 and 1e-400, where strtod gives inf
  // and 0) or the result is subnormal (where strtod also sets errno), strtod reads it, so that the
  // value, the end and errno are strtod's in every case.
  const char* last = p;
  while (Is(*last, NUMBER_PART)) ++last;
  double x = 0.0;
  const std::from_chars_result read = std::from_chars(p, last, x);
  if (read.ec == std::errc{} && !(x < DBL_MIN && x != 0.0)) {
    *value = x;
    return read.ptr;
  }
  char* end = nullptr;
  *value = std::strtod(p, &end);
  return end;
}

}  // namespace

void StartScan(Scanner& s, const char* text, bool comments) {
  s.expr_start = text;
  s.scan_pos = text;
  s.token_text[0] = '\0';
  s.token_kind = TOKEN_NONE;
  s.token_number = 0.0;
  s.nesting = 0;
  s.comments = comments;
  s.failed_call = nullptr;
}

void NextToken(Scanner& s) {
  const char* p = SkipBlanks(s.scan_pos);
  const char c = *p;
  const char* end = p + 1;  // past a token of one character
  TokenKind kind = TOKEN_NONE;
  if (IsDelimiter(c)) {
    kind = TOKEN_DELIMITER;
    s.token_text[0] = c;
    s.token_text[1] = '\0';
  } else if (IsDigit(c) || c == '.') {
    kind = TOKEN_NUMBER;
    end = ScanNumber(p, &s.token_number);
    // Empty, and scan_pos unmoved, for a point that starts no number.
    SetTokenText(s, p, end);
  } else if (IsLetter(c)) {
    kind = TOKEN_NAME;
    end = p + 1;
    while (Is(*end, LETTER | DIGIT)) ++end;
    SetTokenText(s, p, end - p > NAME_LENGTH ? p + NAME_LENGTH : end);
  } else if (c == '#' && s.comments) {
    s.token_text[0] = '\0';  // a comment: the end of the text, scan_pos stays on the '#'
    end = p;
  } else if (c != '\0') {
    s.token_text[0] = c;  // a stray character: kind none, text not empty
    s.token_text[1] = '\0';
  } else {
    s.token_text[0] = '\0';
    end = p;
  }
  s.token_kind = kind;
  s.scan_pos = SkipBlanks(end);
}

}  // namespace sf
