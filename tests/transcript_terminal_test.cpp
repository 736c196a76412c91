// sfcalc -i on a terminal, driven through a pseudo-terminal: results, Ctrl-C abandoning a line,
// Tab completing function and variable names, Ctrl-D leaving, and the history kept between
// sessions in $XDG_STATE_HOME/sfcalc/history, bounded and replaced whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// One sfcalc -i under a pseudo-terminal, with its state directory.
class Session {
 public:
  explicit Session(const fs::path& state) {
    pid_ = forkpty(&master_, nullptr, nullptr, nullptr);
    if (pid_ == 0) {
      setenv("XDG_STATE_HOME", state.c_str(), 1);
      setenv("TERM", "dumb", 1);
      // No start-up file of the user's may rebind keys: libedit reads $EDITRC or ~/.editrc.
      setenv("HOME", state.c_str(), 1);
      unsetenv("EDITRC");
      execl(SFCALC_BINARY, "sfcalc", "-i", static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~Session() {
    if (pid_ > 0) Finish();
  }

  // Sends keys, then reads until the output since the last call holds expected (or 10 s pass);
  // returns the output up to it. Keys are sent only once libedit has the terminal in its
  // character mode: a Ctrl-D or an escape sequence typed ahead, while the terminal is still in
  // its line mode, is lost or garbled when the mode changes. Seeing the prompt is not enough, as
  // the prompt may be written before the mode is set; the pseudo-terminal's own mode is waited for.
  std::string Type(const std::string& keys, const std::string& expected) {
    if (!keys.empty()) {
      AwaitCharacterMode();
      EXPECT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (seen_.find(expected) == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char buffer[4096];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      seen_.append(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t found = seen_.find(expected);
    EXPECT_NE(found, std::string::npos) << "expected \"" << expected << "\" in \"" << seen_ << "\"";
    // What follows the expected text is kept for the next call.
    const std::size_t cut = found == std::string::npos ? seen_.size() : found + expected.size();
    std::string out = seen_.substr(0, cut);
    seen_.erase(0, cut);
    return out;
  }

  // Waits for the end of the program (reading what is left; 10 s at most, then it is killed and
  // the test fails) and returns its exit status.
  int Finish() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = -1;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        termios mode{};
        const bool line_mode = tcgetattr(master_, &mode) == 0 && (mode.c_lflag & ICANON) != 0;
        ADD_FAILURE() << "sfcalc did not end; its last output: \"" << seen_
                      << "\"; the terminal is in " << (line_mode ? "line" : "character") << " mode";
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        break;
      }
      pollfd p{master_, POLLIN, 0};
      char buffer[4096];
      if (poll(&p, 1, 100) > 0) {
        const ssize_t n = read(master_, buffer, sizeof buffer);
        if (n > 0) seen_.append(buffer, static_cast<std::size_t>(n));
      }
    }
    close(master_);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  // Waits (10 s at most) until the terminal is out of its line mode: libedit is reading keys.
  void AwaitCharacterMode() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    termios mode{};
    while (tcgetattr(master_, &mode) == 0 && (mode.c_lflag & ICANON) != 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "the terminal stayed in its line mode";
        return;
      }
      usleep(1000);
    }
  }

  pid_t pid_ = -1;
  int master_ = -1;
  std::string seen_;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Terminal : public testing::Test {
 protected:
  void SetUp() override {
#ifndef SFCALC_HAVE_LIBEDIT
    GTEST_SKIP() << "this build of sfcalc has no line editing";
#endif
    state_ = fs::temp_directory_path() / ("sfcalc_terminal_" + std::to_string(getpid()));
    fs::remove_all(state_);
    fs::create_directories(state_);
  }
  void TearDown() override {
    std::error_code ignored;
    if (!state_.empty()) fs::remove_all(state_, ignored);
  }
  fs::path History() const {
    return state_ / "sfcalc" / "history";
  }
  fs::path state_;
};

TEST_F(Terminal, EditsCompletesInterruptsAndKeepsTheHistory) {
  {
    Session s(state_);
    s.Type("", "sfcalc> ");
    s.Type("0.5*4\r", "2\r\nsfcalc> ");  // a leading 0 is a number
    // Ctrl-C drops "2+" without evaluating it; the next line is read afresh.
    const std::string after_interrupt = s.Type("2+\x03", "sfcalc> ");
    EXPECT_EQ(s.Type("3\r", "sfcalc> ").find("23"), std::string::npos);
    // Tab completes a function name and a variable of the session.
    s.Type("Lorent\t(0)\r", "\r\n1\r\nsfcalc> ");
    s.Type("velocity = 5\r", "5\r\nsfcalc> ");
    s.Type("veloc\t*2\r", "10\r\nsfcalc> ");
    s.Type("1/0\r", "Divide by zero");
    s.Type("", "sfcalc> ");
    s.Type("\x04", "");  // Ctrl-D leaves
    EXPECT_EQ(s.Finish(), 0);
  }
  const std::string history = ReadFile(History());
  EXPECT_NE(history.find("Lorentzian(0)"), std::string::npos) << history;
  EXPECT_NE(history.find("1/0"), std::string::npos) << history;
  EXPECT_EQ(history.find("2+"), std::string::npos) << "an abandoned line is not kept";
  {
    // The next session recalls the last line with the up arrow; quit leaves with 0.
    Session s(state_);
    s.Type("", "sfcalc> ");
    s.Type("\x1b[A\r", "Divide by zero");
    s.Type("", "sfcalc> ");
    s.Type("quit\r", "");
    EXPECT_EQ(s.Finish(), 0);
  }
  for (const auto& entry : fs::directory_iterator(History().parent_path()))
    EXPECT_EQ(entry.path().filename(), "history") << "a temporary file was left behind";
}

TEST_F(Terminal, TheHistoryIsBounded) {
  fs::create_directories(History().parent_path());
  {
    std::ofstream out(History());
    out << "_HiStOrY_V2_\n";
    for (int i = 0; i < 3000; ++i) out << "1+" << i << "\n";
  }
  Session s(state_);
  s.Type("", "sfcalc> ");
  s.Type("\x1b[A\r", "3000\r\nsfcalc> ");  // the file's last line comes back: 1+2999
  s.Type("exit\r", "");
  EXPECT_EQ(s.Finish(), 0);
  const std::string history = ReadFile(History());
  std::size_t lines = 0;
  for (char c : history) lines += c == '\n';
  EXPECT_LE(lines, 1001u);  // the header and at most 1000 lines
  EXPECT_GE(lines, 900u);
  EXPECT_NE(history.find("1+2999\n"), std::string::npos);
}

}  // namespace
