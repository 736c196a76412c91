// Console transcripts: runs the built sfcalc on tests/transcripts/<case>.in (no input when there
// is none) with the command-line arguments of <case>.args (one per line; none when there is no
// such file) and compares its standard output and standard error, separately and byte for byte,
// with <case>.out and <case>.err, and its exit status with <case>.status (0 when there is none).
// <case>.streams, when there is one, changes standard streams, one per line: "stdin closed",
// "stdout /dev/full", "stdin directory" (a directory opened for reading), "stderr PATH"; a stream
// sent elsewhere is not captured, and its expected file is empty.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path transcripts_dir = fs::path(SFCALC_TEST_DATA_DIR).parent_path() / "transcripts";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(transcripts_dir)) {
    if (entry.path().extension() == ".out") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The lines of a file, each one argument; none when the file does not exist.
std::vector<std::string> ReadArguments(const fs::path& path) {
  std::vector<std::string> args;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) args.push_back(line);
  return args;
}

// Where a standard stream goes instead of the default: closed, or opened on a path.
struct Redirect {
  int fd;
  bool closed;
  std::string path;
};

// The lines of <case>.streams.
std::vector<Redirect> ReadRedirects(const fs::path& path) {
  std::vector<Redirect> redirects;
  std::ifstream in(path);
  for (std::string stream, target; in >> stream >> target;) {
    const int fd = stream == "stdin" ? 0 : stream == "stdout" ? 1 : stream == "stderr" ? 2 : -1;
    EXPECT_GE(fd, 0) << "unknown stream " << stream << " in " << path;
    if (target == "directory") target = transcripts_dir.string();
    redirects.push_back({fd, target == "closed", target});
  }
  return redirects;
}

// Runs sfcalc with args and stdin from input_path, with the redirects applied after; returns the
// exit status, fills out and err (empty for a redirected stream).
int RunSfcalc(const std::vector<std::string>& args, const fs::path& input_path, std::string* out,
              std::string* err, const std::vector<Redirect>& redirects = {}) {
  const fs::path dir =
      fs::temp_directory_path() / ("sfcalc_transcript_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string out_path = (dir / "stdout").string();
  const std::string err_path = (dir / "stderr").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input_path.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(
      &actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(
      &actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  for (const Redirect& r : redirects) {
    if (r.closed) {
      posix_spawn_file_actions_addclose(&actions, r.fd);
    } else {
      posix_spawn_file_actions_addopen(
          &actions, r.fd, r.path.c_str(), r.fd == 0 ? O_RDONLY : O_WRONLY, 0);
    }
  }
  char program[] = SFCALC_BINARY;
  std::vector<std::string> words = args;
  std::vector<char*> argv = {program};
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int status = -1;
  if (posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ) == 0)
    waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  *out = ReadFile(out_path);
  *err = ReadFile(err_path);
  fs::remove_all(dir);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void CheckTranscript(const std::string& name) {
  const fs::path base = transcripts_dir / name;
  const fs::path input = fs::path(base).replace_extension(".in");
  const fs::path status_file = fs::path(base).replace_extension(".status");
  const int expected_status = fs::exists(status_file) ? std::stoi(ReadFile(status_file)) : 0;
  std::string out, err;
  const int status = RunSfcalc(ReadArguments(fs::path(base).replace_extension(".args")),
                               fs::exists(input) ? input : fs::path("/dev/null"),
                               &out,
                               &err,
                               ReadRedirects(fs::path(base).replace_extension(".streams")));
  EXPECT_EQ(status, expected_status) << "exit status";
  EXPECT_EQ(out, ReadFile(fs::path(base).replace_extension(".out"))) << "standard output";
  EXPECT_EQ(err, ReadFile(fs::path(base).replace_extension(".err"))) << "standard error";
}

// One test per case, named Transcript.<case>.
[[maybe_unused]] const bool registered = [] {
  for (const std::string& name : CaseNames()) {
    testing::RegisterTest("Transcript",
                          name.c_str(),
                          nullptr,
                          nullptr,
                          __FILE__,
                          __LINE__,
                          [name]() -> testing::Test* {
                            struct Case : testing::Test {
                              explicit Case(std::string n) : name(std::move(n)) {}
                              void TestBody() override { CheckTranscript(name); }
                              std::string name;
                            };
                            return new Case(name);
                          });
  }
  return true;
}();

// Runs sfcalc without arguments on input (written to a temporary file); returns the status.
int RunDialogueOn(const std::string& input, std::string* out, std::string* err) {
  const fs::path path =
      fs::temp_directory_path() / ("sfcalc_input_" + std::to_string(getpid()) + ".in");
  std::ofstream(path, std::ios::binary) << input;
  const int status = RunSfcalc({}, path, out, err);
  fs::remove(path);
  return status;
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// No input line, whatever its length or bytes, is ever taken as two turns: each gives one
// echo and one verdict, and the run ends cleanly.
TEST(ConsoleUnderFire, EveryLineIsOneTurn) {
  std::string garbage;
  for (int b = 1; b < 256; ++b)
    if (b != '\n') garbage += static_cast<char>(b);
  const std::vector<std::string> lines = {
      std::string(118, '1'),
      std::string(119, '1'),
      std::string(120, '1'),
      std::string(121, '1'),
      std::string(1 << 20, '2'),  // a megabyte
      garbage,
      "\xc3\x28+\xe2\x82+1\xff",  // invalid UTF-8
      std::string("1+1\r\r"),     // a stray carriage return before the line end
      std::string("3\0"
                  "4",
                  3),  // a NUL byte
  };
  for (const std::string& line : lines) {
    SCOPED_TRACE(line.size());
    std::string out, err;
    ASSERT_EQ(RunDialogueOn("n\n" + line + "\n5\n0\n", &out, &err), 0);
    EXPECT_EQ(Count(out, "\n"), 2u) << "one echo, then 5";
    EXPECT_EQ(Count(err, "Enter expression"), 3u);  // the line, 5, and the final 0
    EXPECT_EQ(Count(err, "result = 5\n"), 1u);
  }
}

// End of input at any prompt, with or without a last newline, ends the run with status 0.
TEST(ConsoleUnderFire, EndOfInputAtEveryPromptEndsCleanly) {
  for (int lines = 0; lines <= 7; ++lines) {
    for (bool last_newline : {true, false}) {
      SCOPED_TRACE(std::to_string(lines) + (last_newline ? " lines" : " lines, no last newline"));
      std::string input = lines > 0 ? "n" : "";
      for (int i = 1; i < lines; ++i) input += "\n" + std::to_string(i);
      if (lines > 0 && last_newline) input += "\n";
      std::string out, err;
      EXPECT_EQ(RunDialogueOn(input, &out, &err), 0);
      // A turn is evaluated for every line after the answer, six at most.
      EXPECT_EQ(Count(err, "error code = 0"),
                static_cast<std::size_t>(std::clamp(lines - 1, 0, 6)));
    }
  }
}

// Runs sfcalc with args on input (written to a temporary file); returns the status.
int RunOn(const std::vector<std::string>& args, const std::string& input, std::string* out,
          std::string* err) {
  const fs::path path =
      fs::temp_directory_path() / ("sfcalc_input_" + std::to_string(getpid()) + ".in");
  std::ofstream(path, std::ios::binary) << input;
  const int status = RunSfcalc(args, path, out, err);
  fs::remove(path);
  return status;
}

// Batch and interactive lines hold up to 65536 characters; a longer one is refused, whole, and
// the next line is read as usual.
TEST(ConsoleUnderFire, ScriptLinesUpTo64KiB) {
  const std::string longest = std::string(65535, '0') + "7";  // the number 7
  for (const char* mode : {"--batch", "-i"}) {
    SCOPED_TRACE(mode);
    std::string out, err;
    EXPECT_EQ(RunOn({mode}, longest + "\n" + longest + "0\n5\n", &out, &err),
              std::string(mode) == "-i" ? 0 : 1);
    EXPECT_EQ(out, "7\nerror\n5\n");
    EXPECT_EQ(err, "2 (line 2): Line too long (more than 65536 characters): not evaluated\n");
  }
}

// The manual page is written from the table of --help: every option the help shows is there.
TEST(ConsoleUnderFire, TheManualPageHasEveryOptionOfTheHelp) {
  std::string help, man, err;
  ASSERT_EQ(RunOn({"--help"}, "", &help, &err), 0);
  ASSERT_EQ(RunOn({"--man"}, "", &man, &err), 0);
  EXPECT_EQ(man.rfind(".TH SFCALC 1 ", 0), 0u);
  std::istringstream lines(help);
  int options = 0;
  for (std::string line; std::getline(lines, line);) {
    const std::size_t at = line.find("--");
    const std::size_t first = line.find_first_not_of(' ');
    if ((first != 2 && first != 6) || line[first] != '-' || at > 6) continue;
    std::string name = line.substr(at, line.find(' ', at) - at);
    ++options;
    std::string roff;
    for (char c : name) roff += c == '-' ? std::string("\\-") : std::string(1, c);
    EXPECT_NE(man.find("\\fB" + roff + "\\fR"), std::string::npos) << name;
  }
  EXPECT_GE(options, 10);
  for (const char* section : {".SH EXIT STATUS", ".B 3", ".SH FILES"})
    EXPECT_NE(man.find(section), std::string::npos) << section;
}

}  // namespace
