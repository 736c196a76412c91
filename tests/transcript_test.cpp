// Console transcripts: runs the built sfcalc on tests/transcripts/<case>.in and compares its
// standard output and standard error, separately and byte for byte, with <case>.out and
// <case>.err. The exit status must be 0.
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
    if (entry.path().extension() == ".in") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Runs sfcalc with stdin from input_path; returns the exit status, fills out and err.
int RunSfcalc(const fs::path& input_path, std::string* out, std::string* err) {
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
  char* argv[] = {program, nullptr};
  pid_t pid = 0;
  int status = -1;
  if (posix_spawn(&pid, program, &actions, nullptr, argv, environ) == 0) waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  *out = ReadFile(out_path);
  *err = ReadFile(err_path);
  fs::remove_all(dir);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class Transcript : public testing::TestWithParam<std::string> {};

TEST_P(Transcript, MatchesExpectedStreams) {
  const fs::path base = transcripts_dir / GetParam();
  std::string out, err;
  EXPECT_EQ(RunSfcalc(fs::path(base).replace_extension(".in"), &out, &err), 0);
  EXPECT_EQ(out, ReadFile(fs::path(base).replace_extension(".out"))) << "standard output";
  EXPECT_EQ(err, ReadFile(fs::path(base).replace_extension(".err"))) << "standard error";
}

INSTANTIATE_TEST_SUITE_P(Console, Transcript, testing::ValuesIn(CaseNames()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
