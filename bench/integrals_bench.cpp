// Throughput of the sine and cosine integrals beside the platform's nearest routine on the same
// points: the C++ library's exponential integral expint, from which Shi = (Ei(x) - Ei(-x))/2 and
// Chi = (Ei(x) + Ei(-x))/2; Si and Ci have no platform counterpart and are set beside one expint
// call. Each library benchmark reports "vs_platform": its time per call over the platform's, timed
// back to back. (The elliptic integrals are timed beside their peers on the accuracy report's
// segments by peers_bench: tools/accuracy/run speed.)
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <vector>

#include "bench_support.h"
#include "mathlib/library.h"

namespace {

using sf::bench::LogUniform;
using sf::bench::Uniform;

constexpr int kCount = 2048;

// One benchmark point set: the library's arguments and the platform's for the same point.
struct Inputs {
  std::vector<double> x;   // library
  std::vector<double> px;  // platform
};

using Call = std::function<double(const Inputs&, int)>;

void Run(benchmark::State& state, const Call& library, const Call& platform, const Inputs& in,
         bool ours) {
  sf::bench::RunBesidePlatform(
      state,
      kCount,
      [&](int i) { return library(in, i); },
      [&](int i) { return platform(in, i); },
      ours,
      /*passes=*/10);
}

Inputs Points(std::vector<double> xs) {
  Inputs v;
  v.x = xs;
  v.px = xs;
  return v;
}
INPUTS(SmallInputs, Points(Uniform(kCount, 0.01, 4, 6)))    // Si, Ci rational forms
INPUTS(LargeInputs, Points(LogUniform(kCount, 4, 1e3, 7)))  // Si, Ci auxiliary functions
INPUTS(SeriesInputs, Points(Uniform(kCount, 0.01, 8, 8)))   // Shi, Chi power series
INPUTS(ChebInputs, Points(Uniform(kCount, 8, 88, 9)))       // Shi, Chi Chebyshev expansions

double Si(const Inputs& in, int i) {
  return sf::Si(in.x[i]);
}
double Ci(const Inputs& in, int i) {
  return sf::Ci(in.x[i]);
}
double Shi(const Inputs& in, int i) {
  return sf::Shi(in.x[i]);
}
double Chi(const Inputs& in, int i) {
  return sf::Chi(in.x[i]);
}

double PlatformEi(const Inputs& in, int i) {
  return std::expint(in.px[i]);
}
double PlatformShi(const Inputs& in, int i) {
  return (std::expint(in.px[i]) - std::expint(-in.px[i])) / 2;
}
double PlatformChi(const Inputs& in, int i) {
  return (std::expint(in.px[i]) + std::expint(-in.px[i])) / 2;
}

#define PAIR(NAME, LIBRARY, PLATFORM, INPUTS)      \
  void BM_##NAME(benchmark::State& s) {            \
    Run(s, LIBRARY, PLATFORM, INPUTS(), true);     \
  }                                                \
  void BM_##NAME##_platform(benchmark::State& s) { \
    Run(s, LIBRARY, PLATFORM, INPUTS(), false);    \
  }                                                \
  BENCHMARK(BM_##NAME);                            \
  BENCHMARK(BM_##NAME##_platform)

PAIR(SiSmall, Si, PlatformEi, SmallInputs);
PAIR(SiLarge, Si, PlatformEi, LargeInputs);
PAIR(CiSmall, Ci, PlatformEi, SmallInputs);
PAIR(CiLarge, Ci, PlatformEi, LargeInputs);
PAIR(ShiSeries, Shi, PlatformShi, SeriesInputs);
PAIR(ShiCheb, Shi, PlatformShi, ChebInputs);
PAIR(ChiSeries, Chi, PlatformChi, SeriesInputs);
PAIR(ChiCheb, Chi, PlatformChi, ChebInputs);

}  // namespace
