// Line input of the console: byte by byte from standard input, or through libedit.
#include "driver/line_reader.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#ifdef SFCALC_HAVE_LIBEDIT
#include <editline/readline.h>
#endif

namespace sf::console {

namespace {

bool editing = false;

#ifdef SFCALC_HAVE_LIBEDIT
// Copies text into buffer as ReadLine would have read it, the newline already removed.
Line FromText(const char* text, char* buffer, int size) {
  const std::size_t length = std::strlen(text);
  const bool too_long = length > static_cast<std::size_t>(size - 1);
  const std::size_t kept = too_long ? size - 1 : length;
  std::memcpy(buffer, text, kept);
  buffer[kept] = '\0';
  return too_long ? Line::TOO_LONG : Line::OK;
}
#endif

}  // namespace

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

bool LineEditingAvailable() {
#ifdef SFCALC_HAVE_LIBEDIT
  return true;
#else
  return false;
#endif
}

bool StartLineEditing() {
  if (!LineEditingAvailable() || !isatty(STDIN_FILENO)) return false;
#ifdef SFCALC_HAVE_LIBEDIT
  rl_outstream = stderr;  // prompts belong to standard error, as in the plain dialogue
  using_history();
#endif
  editing = true;
  return true;
}

Line ReadPromptedLine(const char* prompt, char* buffer, int size) {
#ifdef SFCALC_HAVE_LIBEDIT
  if (editing) {
    std::fflush(stderr);
    char* text = readline(prompt);
    if (text == nullptr) {
      buffer[0] = '\0';
      return Line::END_OF_INPUT;
    }
    if (text[0] != '\0') add_history(text);
    const Line line = FromText(text, buffer, size);
    std::free(text);
    return line;
  }
#endif
  std::fputs(prompt, stderr);
  return ReadLine(buffer, size);
}

}  // namespace sf::console
