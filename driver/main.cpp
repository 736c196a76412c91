// sfcalc: the console dialogue. Offers to list the callable functions, then evaluates up to six
// expressions, one per line. Prompts and results go to standard error; standard output receives
// only the echo of each expression (and one newline after the listing).
#include <cstdio>

#include <sfcalc/errors.h>
#include <sfcalc/evaluate.h>

namespace {

constexpr int LINE_SIZE = 120;  // one expression line, the terminator included
constexpr int ANSWER_SIZE = 8;  // the reply to the listing question
constexpr int MAX_TURNS = 6;

enum class Line { OK, END_OF_INPUT, TOO_LONG, HAS_NUL };

// Reads one line of standard input into buffer (size bytes with the terminator), dropping the
// newline and a carriage return just before it. The whole line is always consumed, so nothing of
// an overlong line is ever read as a further line; buffer keeps what fits. A last line without a
// newline counts as a line; end of input before any byte is END_OF_INPUT.
Line ReadLine(char* buffer, int size) {
  int c = std::getchar();
  if (c == EOF) {
    buffer[0] = '\0';
    return Line::END_OF_INPUT;
  }
  long total = 0;  // bytes of the line, the newline excluded
  int last = 0;
  bool has_nul = false;
  for (; c != EOF && c != '\n'; c = std::getchar(), ++total) {
    if (c == '\0') has_nul = true;
    if (total < size - 1) buffer[total] = static_cast<char>(c);
    last = c;
  }
  if (last == '\r') --total;  // a CR before the newline belongs to the line end
  const bool too_long = total > size - 1;
  buffer[too_long ? size - 1 : total] = '\0';
  if (has_nul) return Line::HAS_NUL;
  return too_long ? Line::TOO_LONG : Line::OK;
}

void ListFunctions() {
  int i = 0;
  for (; sf::FunctionName(i)[0] != '\0'; ++i) {
    std::fprintf(stderr, "%-12s", sf::FunctionName(i));
    if ((i + 1) % 6 == 0) std::fprintf(stderr, "\n");
  }
  std::printf("\n");
}

}  // namespace

int main() {
  std::fprintf(stderr, "List available functions (y,n)? ");
  char answer[ANSWER_SIZE];
  if (ReadLine(answer, ANSWER_SIZE) == Line::END_OF_INPUT) return 0;
  if ((answer[0] | 0x20) == 'y') ListFunctions();

  for (int turn = 0; turn < MAX_TURNS; ++turn) {
    std::fprintf(stderr, "\nEnter expression (0 to exit): ");
    char line[LINE_SIZE];
    const Line read = ReadLine(line, LINE_SIZE);
    if (read == Line::END_OF_INPUT) break;
    if (line[0] == '0') break;
    std::printf("%s\n", line);
    if (read == Line::TOO_LONG) {
      std::fprintf(
          stderr, "Line too long (more than %d characters): not evaluated\n", LINE_SIZE - 1);
      continue;
    }
    if (read == Line::HAS_NUL) {
      std::fprintf(stderr, "Line holds a NUL byte: not evaluated\n");
      continue;
    }
    sf::ClearMathError();
    double result = 0.0;
    int error_position = 0;
    const int status = sf::Evaluate(line, &result, &error_position);
    std::fprintf(stderr, "error code = %d\nresult = %.12lg\n", status, result);
    if (status != 0) std::fprintf(stderr, "%s\n", sf::parse_status_message[status]);
    const char* math_error = sf::LastMathErrorText();
    if (math_error[0] != '\0') std::fprintf(stderr, "Math error: %s\n", math_error);
  }
  return 0;
}
