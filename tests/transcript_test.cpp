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

}  // namespace
