// Throughput of the elliptic integrals Ellpk, Ellpe, Ellik, Ellie and of the sine and cosine
// integrals beside the platform's nearest routines on the same points: the C++ library's
// comp_ellint_1, comp_ellint_2, ellint_1 and ellint_2 (which take the modulus k = sqrt(m)), and
// its exponential integral expint, from which Shi = (Ei(x) - Ei(-x))/2 and Chi = (Ei(x) + Ei(-x))/2;
// Si and Ci have no platform counterpart and are set beside one expint call. Each library
// benchmark reports "vs_platform": its time per call over the platform's, timed back to back.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "eval/registry.h"
#include "sfcalc.h"

namespace {

constexpr int kCount = 2048;

std::vector<double> Uniform(double a, double b, unsigned seed) {
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> u(a, b);
  std::vector<double> xs(kCount);
  for (double& x : xs) x = u(rng);
  return xs;
}

std::vector<double> LogUniform(double a, double b, unsigned seed) {
  std::vector<double> xs = Uniform(std::log(a), std::log(b), seed);
  for (double& x : xs) x = std::exp(x);
  return xs;
}

// One benchmark point set: the library's arguments and the platform's for the same point.
struct Inputs {
  std::vector<double> x, y;            // library: (x) or (x, y)
  std::vector<double> px, py;          // platform
};

using Call = std::function<double(const Inputs&, int)>;

// Nanoseconds per call, the best of a few passes over the inputs.
double NsPerCall(const Call& call, const Inputs& in) {
  double best = 1e300;
  for (int pass = 0; pass < 10; ++pass) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCount; ++i) benchmark::DoNotOptimize(call(in, i));
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    best = std::min(best, elapsed.count() / kCount);
  }
  return best;
}

void Run(benchmark::State& state, const Call& library, const Call& platform, const Inputs& in, bool ours) {
  const Call& f = ours ? library : platform;
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) benchmark::DoNotOptimize(f(in, i));
  }
  state.SetItemsProcessed(state.iterations() * kCount);
  if (ours) state.counters["vs_platform"] = NsPerCall(library, in) / NsPerCall(platform, in);
}

// Complete integrals: the library takes m1 = 1 - m, the platform k = sqrt(1 - m1).
const Inputs& CompleteInputs() {
  static const Inputs in = [] {
    Inputs v;
    v.x = Uniform(1e-6, 1, 1);
    for (double m1 : v.x) v.px.push_back(std::sqrt(1 - m1));
    return v;
  }();
  return in;
}

// Incomplete integrals: amplitude in [lo, hi], m uniform on [0, 1); the platform takes (k, phi).
Inputs IncompleteInputs(double lo, double hi, unsigned seed) {
  Inputs v;
  v.x = Uniform(lo, hi, seed);
  v.y = Uniform(0, 0.999, seed + 1);
  for (int i = 0; i < kCount; ++i) {
    v.px.push_back(std::sqrt(v.y[i]));
    v.py.push_back(v.x[i]);
  }
  return v;
}
const Inputs& PrincipalInputs() {
  static const Inputs in = IncompleteInputs(-1.5707963267948966, 1.5707963267948966, 2);
  return in;
}
const Inputs& WideInputs() {
  static const Inputs in = IncompleteInputs(-10, 10, 4);
  return in;
}

Inputs Points(std::vector<double> xs) {
  Inputs v;
  v.x = xs;
  v.px = xs;
  return v;
}
const Inputs& SmallInputs() {  // Si, Ci rational forms
  static const Inputs in = Points(Uniform(0.01, 4, 6));
  return in;
}
const Inputs& LargeInputs() {  // Si, Ci auxiliary functions
  static const Inputs in = Points(LogUniform(4, 1e3, 7));
  return in;
}
const Inputs& SeriesInputs() {  // Shi, Chi power series
  static const Inputs in = Points(Uniform(0.01, 8, 8));
  return in;
}
const Inputs& ChebInputs() {  // Shi, Chi Chebyshev expansions
  static const Inputs in = Points(Uniform(8, 88, 9));
  return in;
}

double Ellpk(const Inputs& in, int i) { return sf::Ellpk(in.x[i]); }
double Ellpe(const Inputs& in, int i) { return sf::Ellpe(in.x[i]); }
double Ellik(const Inputs& in, int i) { return sf::Ellik(in.x[i], in.y[i]); }
double Ellie(const Inputs& in, int i) { return sf::Ellie(in.x[i], in.y[i]); }
double Si(const Inputs& in, int i) { return sf::Si(in.x[i]); }
double Ci(const Inputs& in, int i) { return sf::Ci(in.x[i]); }
double Shi(const Inputs& in, int i) { return sf::Shi(in.x[i]); }
double Chi(const Inputs& in, int i) { return sf::Chi(in.x[i]); }

double PlatformK(const Inputs& in, int i) { return std::comp_ellint_1(in.px[i]); }
double PlatformE(const Inputs& in, int i) { return std::comp_ellint_2(in.px[i]); }
double PlatformF(const Inputs& in, int i) { return std::ellint_1(in.px[i], in.py[i]); }
double PlatformEphi(const Inputs& in, int i) { return std::ellint_2(in.px[i], in.py[i]); }
double PlatformEi(const Inputs& in, int i) { return std::expint(in.px[i]); }
double PlatformShi(const Inputs& in, int i) { return (std::expint(in.px[i]) - std::expint(-in.px[i])) / 2; }
double PlatformChi(const Inputs& in, int i) { return (std::expint(in.px[i]) + std::expint(-in.px[i])) / 2; }

#define PAIR(NAME, LIBRARY, PLATFORM, INPUTS)                                                          \
  void BM_##NAME(benchmark::State& s) { Run(s, LIBRARY, PLATFORM, INPUTS(), true); }                  \
  void BM_##NAME##_platform(benchmark::State& s) { Run(s, LIBRARY, PLATFORM, INPUTS(), false); }      \
  BENCHMARK(BM_##NAME);                                                                                \
  BENCHMARK(BM_##NAME##_platform)

PAIR(Ellpk, Ellpk, PlatformK, CompleteInputs);
PAIR(Ellpe, Ellpe, PlatformE, CompleteInputs);
PAIR(Ellik, Ellik, PlatformF, PrincipalInputs);
PAIR(EllikWide, Ellik, PlatformF, WideInputs);
PAIR(Ellie, Ellie, PlatformEphi, PrincipalInputs);
PAIR(EllieWide, Ellie, PlatformEphi, WideInputs);
PAIR(SiSmall, Si, PlatformEi, SmallInputs);
PAIR(SiLarge, Si, PlatformEi, LargeInputs);
PAIR(CiSmall, Ci, PlatformEi, SmallInputs);
PAIR(CiLarge, Ci, PlatformEi, LargeInputs);
PAIR(ShiSeries, Shi, PlatformShi, SeriesInputs);
PAIR(ShiCheb, Shi, PlatformShi, ChebInputs);
PAIR(ChiSeries, Chi, PlatformChi, SeriesInputs);
PAIR(ChiCheb, Chi, PlatformChi, ChebInputs);

}  // namespace
