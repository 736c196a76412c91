// Line input of the console: byte by byte from standard input, or through libedit.
#include "driver/line_reader.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#ifdef SFCALC_HAVE_LIBEDIT
#include <editline/readline.h>
#endif

#include "driver/output.h"

namespace sf::console {

namespace {

bool editing = false;

#ifdef SFCALC_HAVE_LIBEDIT
constexpr int HISTORY_LINES = 1000;  // the bound of the kept history

std::string history_file;  // empty: the history is not kept
std::vector<std::string> (*completion_names)() = nullptr;
volatile sig_atomic_t interrupted = 0;

void OnInterrupt(int) {
  interrupted = 1;
}

// Copies text into buffer as ReadLine would have read it, the newline already removed.
Line FromText(const char* text, char* buffer, int size) {
  const std::size_t length = std::strlen(text);
  const bool too_long = length > static_cast<std::size_t>(size - 1);
  const std::size_t kept = too_long ? size - 1 : length;
  std::memcpy(buffer, text, kept);
  buffer[kept] = '\0';
  return too_long ? Line::TOO_LONG : Line::OK;
}

// The completion generator: the names that begin with text, one per call (state 0 starts).
char* NextCompletion(const char* text, int state) {
  static std::vector<std::string> names;
  static std::size_t next = 0;
  if (state == 0) {
    names = completion_names != nullptr ? completion_names() : std::vector<std::string>();
    next = 0;
  }
  const std::size_t n = std::strlen(text);
  while (next < names.size()) {
    const std::string& name = names[next++];
    if (name.compare(0, n, text) == 0) return strdup(name.c_str());
  }
  return nullptr;
}

char** Complete(const char* text, int, int) {
  rl_attempted_completion_over = 1;  // names only, never file names
  return rl_completion_matches(text, NextCompletion);
}

// Reads one character for libedit. On Ctrl-C (SIGINT, caught without SA_RESTART, so that read
// returns EINTR) it ends the line being typed; ReadPromptedLine then drops that line.
int GetCharacter(FILE*) {
  unsigned char c = 0;
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, &c, 1);
    if (n == 1) return c;
    if (n == 0) return EOF;
    if (errno != EINTR) return EOF;
    if (interrupted) return '\n';
  }
}

// mkdir -p of the directories above path, private to the user.
void MakeParents(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1))
    mkdir(path.substr(0, slash).c_str(), 0700);
}
#endif

}  // namespace

Line ReadLine(char* buffer, int size) {
  int c = std::getchar();
  if (c == EOF) {
    buffer[0] = '\0';
    if (std::ferror(stdin)) {
      RecordReadError(errno);
      return Line::READ_ERROR;
    }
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
  if (c == EOF && std::ferror(stdin)) {
    RecordReadError(errno);
    buffer[0] = '\0';
    return Line::READ_ERROR;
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

bool StartSessionEditing(const std::string& history_path, std::vector<std::string> (*names)()) {
#ifdef SFCALC_HAVE_LIBEDIT
  if (!isatty(STDIN_FILENO)) return false;
  rl_catch_signals = 0;  // Ctrl-C is ours: it abandons the line
  rl_getc_function = GetCharacter;
  rl_attempted_completion_function = Complete;
  completion_names = names;
  rl_basic_word_break_characters = " \t\n+-*/%^(),=#";
  rl_completion_append_character = '\0';
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a read in progress returns EINTR
  sigaction(SIGINT, &action, nullptr);
  StartLineEditing();
  stifle_history(HISTORY_LINES);
  history_file = history_path;
  if (!history_file.empty()) read_history(history_file.c_str());  // none yet is no error
  return true;
#else
  (void)history_path;
  (void)names;
  return false;
#endif
}

bool StopSessionEditing(std::string* error) {
#ifdef SFCALC_HAVE_LIBEDIT
  if (!editing || history_file.empty()) return true;
  MakeParents(history_file);
  // The new history goes to a file of its own first, so that a failure (a full disk) or a crash
  // halfway never leaves a truncated history behind.
  std::string temporary = history_file + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) {
    *error = std::string(std::strerror(errno));
    return false;
  }
  close(fd);
  const int written = write_history(temporary.c_str());
  if (written != 0 || rename(temporary.c_str(), history_file.c_str()) != 0) {
    *error = std::strerror(written != 0 ? written : errno);
    unlink(temporary.c_str());
    return false;
  }
  return true;
#else
  (void)error;
  return true;
#endif
}

std::string HistoryPath() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state != nullptr && state[0] == '/') return std::string(state) + "/sfcalc/history";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.local/state/sfcalc/history";
  return "";
}

Line ReadPromptedLine(const char* prompt, char* buffer, int size) {
#ifdef SFCALC_HAVE_LIBEDIT
  if (editing) {
    std::fflush(stderr);
    interrupted = 0;
    char* text = readline(prompt);
    if (interrupted) {
      std::free(text);
      buffer[0] = '\0';
      return Line::INTERRUPTED;
    }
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
  if (prompt[0] != '\0') Err("%s", prompt);
  return ReadLine(buffer, size);
}

}  // namespace sf::console
