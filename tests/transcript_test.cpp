// Console transcripts: runs the built sfcalc on tests/transcripts/<case>.in (no input when there
// is none) with the command-line arguments of <case>.args (one per line; none when there is no
// such file) and compares its standard output and standard error, separately and byte for byte,
// with <case>.out and <case>.err, and its exit status with <case>.status (0 when there is none).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// Runs sfcalc with args and stdin from input_path; returns the exit status, fills out and err.
int RunSfcalc(const std::vector<std::string>& args, const fs::path& input_path, std::string* out,
              std::string* err) {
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
                               &err);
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

}  // namespace
