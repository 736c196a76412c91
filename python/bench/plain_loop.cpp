// The C++ side of the Python speed benchmark (python/bench/python_bench.py): the library's
// routine called directly (sf::Name) in a plain loop over the same inputs the ufunc gets.
//
// usage: sfcalc_python_plain_loop PY_NAME REPETITIONS FILE...
// Each FILE holds the raw float64 values of one argument (the same count in each); prints the
// best time over the repetitions, in nanoseconds per element.
#include <sfcalc/sfcalc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

std::string Unquoted(std::string text) {
  if (text.size() >= 2 && text.front() == '"') text = text.substr(1, text.size() - 2);
  return text;
}

using Args = std::vector<std::vector<double>>;

// One loop per signature class, writing into out as the ufunc does.
template <class F>
void LoopD_D(F f, const Args& a, double* out, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) out[i] = f(a[0][i]);
}
template <class F>
void LoopD_DD(F f, const Args& a, double* out, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) out[i] = f(a[0][i], a[1][i]);
}
template <class F>
void LoopD_DDD(F f, const Args& a, double* out, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) out[i] = f(a[0][i], a[1][i], a[2][i]);
}
template <class F>
void LoopD_DDDD(F f, const Args& a, double* out, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) out[i] = f(a[0][i], a[1][i], a[2][i], a[3][i]);
}
template <class F>
void LoopD_ID(F f, const Args& a, double* out, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) out[i] = f(static_cast<int>(a[0][i]), a[1][i]);
}
template <class F>
void LoopD_D_SIGN(F f, const Args& a, double* out, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    int sign;
    out[i] = f(a[0][i], &sign);
    out[n + i] = sign;
  }
}

using Loop = void (*)(const Args&, double*, std::size_t);

const std::map<std::string, Loop>& Loops() {
  static const std::map<std::string, Loop> loops = {
#define SF_ROUTINE(name, signature, group, folder, calculator, c_name, py_name, ...) \
  {Unquoted(#py_name), [](const Args& a, double* out, std::size_t n) {               \
     Loop##signature([](auto... x) { return sf::name(x...); }, a, out, n);           \
   }},
#include "mathlib/manifest.h"
#undef SF_ROUTINE
  };
  return loops;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s PY_NAME REPETITIONS FILE...\n", argv[0]);
    return 2;
  }
  const auto found = Loops().find(argv[1]);
  if (found == Loops().end()) {
    std::fprintf(stderr, "unknown routine %s\n", argv[1]);
    return 2;
  }
  const int repetitions = std::atoi(argv[2]);
  Args args;
  for (int i = 3; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary | std::ios::ate);
    const std::size_t count = static_cast<std::size_t>(in.tellg()) / sizeof(double);
    in.seekg(0);
    args.emplace_back(count);
    in.read(reinterpret_cast<char*>(args.back().data()), count * sizeof(double));
  }
  const std::size_t n = args[0].size();
  std::vector<double> out(2 * n);
  double best = 1e300;
  for (int r = 0; r < repetitions; ++r) {
    const auto start = std::chrono::steady_clock::now();
    found->second(args, out.data(), n);
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    if (took.count() < best) best = took.count();
  }
  double checksum = 0;  // keeps the results alive
  for (std::size_t i = 0; i < n; i += 997) checksum += out[i];
  std::printf("%.3f %g\n", best / static_cast<double>(n), checksum);
  return 0;
}
