// Throughput of the elliptic integrals Ellpk, Ellpe, Ellik, Ellie (also at m < 0 and m > 1, where
// the platform takes the transformed problem) and of the sine and cosine
// integrals beside the platform's nearest routines on the same points: the C++ library's
// comp_ellint_1, comp_ellint_2, ellint_1 and ellint_2 (which take the modulus k = sqrt(m)), and
// its exponential integral expint, from which Shi = (Ei(x) - Ei(-x))/2 and Chi = (Ei(x) + Ei(-x))/2;
// Si and Ci have no platform counterpart and are set beside one expint call. Each library
// benchmark reports "vs_platform": its time per call over the platform's, timed back to back.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <vector>

#include "bench_support.h"
#include "eval/registry.h"
#include "mathlib/library.h"

namespace {

using sf::bench::LogUniform;
using sf::bench::Uniform;

constexpr int kCount = 2048;

// One benchmark point set: the library's arguments and the platform's for the same point.
struct Inputs {
  std::vector<double> x, y;    // library: (x) or (x, y)
  std::vector<double> px, py;  // platform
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

// Complete integrals: the library takes m1 = 1 - m, the platform k = sqrt(1 - m1).
Inputs CompleteInputsFor(std::vector<double> m1s) {
  Inputs v;
  v.x = m1s;
  for (double m1 : v.x) v.px.push_back(std::sqrt(1 - m1));
  return v;
}
INPUTS(CompleteInputs, CompleteInputsFor(Uniform(kCount, 1e-6, 1, 1)))

// Incomplete integrals: amplitude in [lo, hi], m uniform on [0, 1); the platform takes (k, phi).
Inputs IncompleteInputs(double lo, double hi, unsigned seed) {
  Inputs v;
  v.x = Uniform(kCount, lo, hi, seed);
  v.y = Uniform(kCount, 0, 0.999, seed + 1);
  for (int i = 0; i < kCount; ++i) {
    v.px.push_back(std::sqrt(v.y[i]));
    v.py.push_back(v.x[i]);
  }
  return v;
}
INPUTS(PrincipalInputs, IncompleteInputs(-1.5707963267948966, 1.5707963267948966, 2))
INPUTS(WideInputs, IncompleteInputs(-10, 10, 4))

// m < 0: m = -10^u, u uniform on [-3, 6], phi uniform on [-pi/2, pi/2]. The platform has no
// imaginary modulus: it takes the transformed problem, F(theta | mu) / sqrt(1 - m) with
// mu = -m / (1 - m), tan(theta) = sqrt(1 - m) tan(phi) (px = sqrt(mu), py = theta).
Inputs NegativeInputs() {
  Inputs v;
  v.x = Uniform(kCount, -1.5707963267948966, 1.5707963267948966, 10);
  for (double u : Uniform(kCount, -3, 6, 11)) v.y.push_back(-std::pow(10.0, u));
  for (int i = 0; i < kCount; ++i) {
    v.px.push_back(std::sqrt(-v.y[i] / (1 - v.y[i])));
    v.py.push_back(std::atan(std::sqrt(1 - v.y[i]) * std::tan(v.x[i])));
  }
  return v;
}
INPUTS(NegativeParameterInputs, NegativeInputs())

// m > 1: m = 1 + 10^u, u uniform on [-6, 6], phi uniform over the real range
// |phi| <= asin(1/sqrt(m)). The platform takes the reciprocal modulus: F(beta | 1/m) / sqrt(m)
// with sin(beta) = sqrt(m) sin(phi) (px = 1/sqrt(m), py = beta).
Inputs AboveOneInputs() {
  Inputs v;
  const std::vector<double> t = Uniform(kCount, -1, 1, 12);
  for (double u : Uniform(kCount, -6, 6, 13)) v.y.push_back(1 + std::pow(10.0, u));
  for (int i = 0; i < kCount; ++i) {
    v.x.push_back(t[i] * std::asin(1 / std::sqrt(v.y[i])));
    v.px.push_back(1 / std::sqrt(v.y[i]));
    v.py.push_back(std::asin(std::fmin(1.0, std::sqrt(v.y[i]) * std::sin(v.x[i]))));
  }
  return v;
}
INPUTS(AboveOneParameterInputs, AboveOneInputs())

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

double Ellpk(const Inputs& in, int i) {
  return sf::Ellpk(in.x[i]);
}
double Ellpe(const Inputs& in, int i) {
  return sf::Ellpe(in.x[i]);
}
double Ellik(const Inputs& in, int i) {
  return sf::Ellik(in.x[i], in.y[i]);
}
double Ellie(const Inputs& in, int i) {
  return sf::Ellie(in.x[i], in.y[i]);
}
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

double PlatformK(const Inputs& in, int i) {
  return std::comp_ellint_1(in.px[i]);
}
double PlatformE(const Inputs& in, int i) {
  return std::comp_ellint_2(in.px[i]);
}
double PlatformF(const Inputs& in, int i) {
  return std::ellint_1(in.px[i], in.py[i]);
}
double PlatformEphi(const Inputs& in, int i) {
  return std::ellint_2(in.px[i], in.py[i]);
}
double PlatformFNegative(const Inputs& in, int i) {
  return std::ellint_1(in.px[i], in.py[i]) / std::sqrt(1 - in.y[i]);
}
double PlatformENegative(const Inputs& in, int i) {
  // sqrt(1 - m) (E(theta | mu) - mu sin(theta) cos(theta) / sqrt(1 - mu sin^2 theta))
  const double mu = in.px[i] * in.px[i];
  const double s = std::sin(in.py[i]);
  return std::sqrt(1 - in.y[i]) * (std::ellint_2(in.px[i], in.py[i]) -
                                   mu * s * std::cos(in.py[i]) / std::sqrt(1 - mu * s * s));
}
double PlatformFAbove(const Inputs& in, int i) {
  return std::ellint_1(in.px[i], in.py[i]) * in.px[i];
}
double PlatformEAbove(const Inputs& in, int i) {
  // (m E(beta | 1/m) - (m - 1) F(beta | 1/m)) / sqrt(m)
  const double m = in.y[i];
  return (m * std::ellint_2(in.px[i], in.py[i]) - (m - 1) * std::ellint_1(in.px[i], in.py[i])) *
         in.px[i];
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

PAIR(Ellpk, Ellpk, PlatformK, CompleteInputs);
PAIR(Ellpe, Ellpe, PlatformE, CompleteInputs);
PAIR(Ellik, Ellik, PlatformF, PrincipalInputs);
PAIR(EllikWide, Ellik, PlatformF, WideInputs);
PAIR(Ellie, Ellie, PlatformEphi, PrincipalInputs);
PAIR(EllieWide, Ellie, PlatformEphi, WideInputs);
PAIR(EllikNegative, Ellik, PlatformFNegative, NegativeParameterInputs);
PAIR(EllieNegative, Ellie, PlatformENegative, NegativeParameterInputs);
PAIR(EllikAboveOne, Ellik, PlatformFAbove, AboveOneParameterInputs);
PAIR(EllieAboveOne, Ellie, PlatformEAbove, AboveOneParameterInputs);
PAIR(SiSmall, Si, PlatformEi, SmallInputs);
PAIR(SiLarge, Si, PlatformEi, LargeInputs);
PAIR(CiSmall, Ci, PlatformEi, SmallInputs);
PAIR(CiLarge, Ci, PlatformEi, LargeInputs);
PAIR(ShiSeries, Shi, PlatformShi, SeriesInputs);
PAIR(ShiCheb, Shi, PlatformShi, ChebInputs);
PAIR(ChiSeries, Chi, PlatformChi, SeriesInputs);
PAIR(ChiCheb, Chi, PlatformChi, ChebInputs);

}  // namespace
