// Replays inputs of the library fuzzer (files, or folders of files) on a Release build and lists
// every call that takes longer than the limit (1 ms by default), slowest first; exits with 1 if
// there is any. Each call is timed three times and its fastest time counts, so that a busy
// machine does not raise false alarms.
//   usage: library_replay [--limit-us N] PATH...
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/library_calls.h"

namespace {

struct Slow {
  double microseconds;
  std::string call;
  std::string file;
};

double FastestMicroseconds(const sf::fuzz::Call& call) {
  const sf::fuzz::Routine& r = sf::fuzz::Routines()[call.routine];
  double best = 1e300;
  for (int k = 0; k < 3; ++k) {
    const auto start = std::chrono::steady_clock::now();
    volatile double v = sf::fuzz::Evaluate(r, call.order, call.args);
    (void)v;
    const std::chrono::duration<double, std::micro> t = std::chrono::steady_clock::now() - start;
    best = std::min(best, t.count());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  double limit = 1000;
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--limit-us") == 0 && i + 1 < argc) {
      limit = std::atof(argv[++i]);
    } else if (std::filesystem::is_directory(argv[i])) {
      for (const auto& e : std::filesystem::directory_iterator(argv[i]))
        if (e.is_regular_file()) files.push_back(e.path());
    } else {
      files.emplace_back(argv[i]);
    }
  }
  std::vector<Slow> slow;
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    const auto call =
        sf::fuzz::Decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    const double us = FastestMicroseconds(call);
    if (us > limit) slow.push_back({us, sf::fuzz::Describe(call), path.filename().string()});
  }
  std::sort(slow.begin(), slow.end(), [](const Slow& a, const Slow& b) {
    return a.microseconds > b.microseconds;
  });
  for (const Slow& s : slow)
    std::printf("%10.1f us  %s  (%s)\n", s.microseconds, s.call.c_str(), s.file.c_str());
  std::printf("%zu inputs replayed, %zu slower than %.0f us\n", files.size(), slow.size(), limit);
  return slow.empty() ? 0 : 1;
}
