// Throughput of the hypergeometric functions beside the C++ standard library's (libstdc++'s
// implementation of conf_hyperg and hyperg from ISO/IEC 29124) on the same inputs. Each library
// benchmark that has a counterpart reports "vs_platform": its time per call over the platform's,
// both timed back to back in this run. The 2F0 sum of the asymptotic expansion has none and is
// timed alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "bench_support.h"
#include "hypergeometric/hypergeometric_internal.h"
#include "mathlib/library.h"

namespace {

constexpr int kCount = 1024;

struct Inputs {
  std::vector<double> a, b, c, x;
};

// kCount argument tuples drawn once from a fixed seed, each argument uniform on its interval.
Inputs Draw(unsigned seed, double a0, double a1, double b0, double b1, double c0, double c1,
            double x0, double x1) {
  std::mt19937_64 rng(seed);
  auto uniform = [&](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
  };
  Inputs in;
  for (int i = 0; i < kCount; ++i) {
    in.a.push_back(uniform(a0, a1));
    in.b.push_back(uniform(b0, b1));
    in.c.push_back(uniform(c0, c1));
    in.x.push_back(uniform(x0, x1));
  }
  return in;
}

// 1F1 arguments: a, b in (0.1, 10); the third interval is x's.
INPUTS(HyperGeoSeriesRange, Draw(1, 0.1, 10, 0.1, 10, 0, 0, -10, 10))
INPUTS(HyperGeoLargeRange, Draw(2, 0.1, 5, 0.1, 5, 0, 0, 60, 300))
// The whole accuracy segment of 1F1, its moderate part, and parameters of tens to hundreds.
INPUTS(HyperGeoSegmentRange, Draw(7, -10, 10, -10, 10, 0, 0, -300, 300))
INPUTS(HyperGeoModerateRange, Draw(8, -10, 10, -10, 10, 0, 0, -30, 30))
INPUTS(HyperGeoLargeParameterRange, Draw(9, 10, 300, 10, 300, 0, 0, 0, 600))
// 2F1 arguments by region of x.
INPUTS(Hyp2F1Series, Draw(3, 0.1, 5, 0.1, 5, 0.5, 10, -0.5, 0.9))
INPUTS(Hyp2F1Below, Draw(4, 0.1, 5, 0.1, 5, 0.5, 10, -0.95, -0.5))
INPUTS(Hyp2F1NearOne, Draw(5, 0.1, 5, 0.1, 5, 0.5, 10, 0.9, 0.98))
// c = a + b + 1: the logarithmic formula above 0.9.
Inputs WithCAsAPlusBPlusOne(Inputs r) {
  for (int i = 0; i < kCount; ++i) r.c[i] = r.a[i] + r.b[i] + 1;
  return r;
}
INPUTS(Hyp2F1Logarithmic, WithCAsAPlusBPlusOne(Draw(6, 0.1, 5, 0.1, 5, 0, 0, 0.9, 0.98)))
// a, b, c in [-10, 10]: below x = 1/2 in modulus, the connection formula above 1/2, its limit
// form at integer c - a - b (c = a + b + 2), and below x = -1 (no platform counterpart there:
// libstdc++'s hyperg takes |x| < 1 only).
INPUTS(Hyp2F1Wide, Draw(7, -10, 10, -10, 10, -10, 10, -1, 0.5))
INPUTS(Hyp2F1WideNearOne, Draw(8, -10, 10, -10, 10, -10, 10, 0.5, 0.999))
Inputs WithCAsAPlusBPlusTwo(Inputs r) {
  for (int i = 0; i < kCount; ++i) r.c[i] = r.a[i] + r.b[i] + 2;
  return r;
}
INPUTS(Hyp2F1WideIntegerD, WithCAsAPlusBPlusTwo(Draw(9, -4, 4, -4, 4, 0, 0, 0.5, 0.999)))
INPUTS(Hyp2F1WideBelowMinusOne, Draw(10, -10, 10, -10, 10, -10, 10, -10, -1))
// a, b, c in [-100, 100], x in (-1, 1): the 320-bit sum where the double series is not
// trusted; and x in (0.9, 1), where it can take its most terms or fall back to the checked
// connection formula.
INPUTS(Hyp2F1Large, Draw(11, -100, 100, -100, 100, -100, 100, -1, 1))
INPUTS(Hyp2F1LargeNearOne, Draw(12, -100, 100, -100, 100, -100, 100, 0.9, 1))
// ... and x in (0.5, 0.9], where the terms of the series in x (or of Euler's form) decay like
// x^k and the sum runs to hundreds of terms.
INPUTS(Hyp2F1LargeAboveHalf, Draw(13, -100, 100, -100, 100, -100, 100, 0.5, 0.9))

// Times ours over the inputs; with a platform counterpart, also reports the ratio of the two.
template <typename Ours, typename Theirs>
void Run(benchmark::State& state, Ours ours, Theirs theirs, bool has_platform) {
  if (!has_platform) return sf::bench::TimeCalls(state, kCount, ours);
  sf::bench::RunBesidePlatform(state, kCount, ours, theirs, /*library=*/true, /*passes=*/10);
}

// The platform's twin of a library benchmark, timed on its own.
template <typename Theirs>
void RunPlatform(benchmark::State& state, Theirs theirs) {
  sf::bench::TimeCalls(state, kCount, theirs);
}

#define CONFLUENT(in) \
  [&in](int i) { return std::__detail::__conf_hyperg<double>(in.a[i], in.b[i], in.x[i]); }
#define GAUSS(in) \
  [&in](int i) { return std::__detail::__hyperg<double>(in.a[i], in.b[i], in.c[i], in.x[i]); }

double err_sink = 0;  // the error estimates of the internal routines, unused

void BM_HyperGeo(benchmark::State& s) {
  const Inputs& in = HyperGeoSeriesRange();
  Run(
      s, [&in](int i) { return sf::HyperGeo(in.a[i], in.b[i], in.x[i]); }, CONFLUENT(in), true);
}
void BM_HyperGeo_platform(benchmark::State& s) {
  const Inputs& in = HyperGeoSeriesRange();
  RunPlatform(s, CONFLUENT(in));
}
void BM_HyperGeoLargeX(benchmark::State& s) {
  const Inputs& in = HyperGeoLargeRange();
  Run(
      s, [&in](int i) { return sf::HyperGeo(in.a[i], in.b[i], in.x[i]); }, CONFLUENT(in), true);
}
void BM_HyperGeoLargeX_platform(benchmark::State& s) {
  const Inputs& in = HyperGeoLargeRange();
  RunPlatform(s, CONFLUENT(in));
}
#define CONFLUENT_PAIR(NAME, INPUTS)                                                               \
  void BM_##NAME(benchmark::State& s) {                                                            \
    const Inputs& in = INPUTS();                                                                   \
    Run(                                                                                           \
        s, [&in](int i) { return sf::HyperGeo(in.a[i], in.b[i], in.x[i]); }, CONFLUENT(in), true); \
  }                                                                                                \
  void BM_##NAME##_platform(benchmark::State& s) {                                                 \
    const Inputs& in = INPUTS();                                                                   \
    RunPlatform(s, CONFLUENT(in));                                                                 \
  }                                                                                                \
  BENCHMARK(BM_##NAME);                                                                            \
  BENCHMARK(BM_##NAME##_platform)

CONFLUENT_PAIR(HyperGeoSegment, HyperGeoSegmentRange);
CONFLUENT_PAIR(HyperGeoModerate, HyperGeoModerateRange);
// Timed alone: the platform's series gives up (throws) on such parameters.
void BM_HyperGeoLargeParameters(benchmark::State& s) {
  const Inputs& in = HyperGeoLargeParameterRange();
  Run(
      s,
      [&in](int i) { return sf::HyperGeo(in.a[i], in.b[i], in.x[i]); },
      [](int) { return 0.0; },
      false);
}
BENCHMARK(BM_HyperGeoLargeParameters);

// a, b and x each of magnitude log-uniform on [1e-3, 1e6] with a random sign: the far series,
// the expansions in Bessel functions and for large |x| with large parameters, and the reports
// where none reaches. Timed alone (the platform's series throws there); GSL and Boost.Math
// beside it in peers_bench.
Inputs DrawWide(unsigned seed) {
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> exponent(-3, 6);
  auto draw = [&] { return (rng() & 1 ? -1 : 1) * std::pow(10.0, exponent(rng)); };
  Inputs in;
  for (int i = 0; i < kCount; ++i) {
    in.a.push_back(draw());
    in.b.push_back(draw());
    in.c.push_back(0);
    in.x.push_back(draw());
  }
  return in;
}
INPUTS(HyperGeoWideRange, DrawWide(11))
void BM_HyperGeoWideParameters(benchmark::State& s) {
  const Inputs& in = HyperGeoWideRange();
  Run(
      s,
      [&in](int i) { return sf::HyperGeo(in.a[i], in.b[i], in.x[i]); },
      [](int) { return 0.0; },
      false);
}
BENCHMARK(BM_HyperGeoWideParameters);

// The oscillating region: a far below 0 with x of its size (the recurrence from the expansion
// in Bessel functions further below).
INPUTS(HyperGeoOscillatingRange, Draw(12, -1500, -100, 0.1, 300, 0, 0, 100, 400))
void BM_HyperGeoOscillating(benchmark::State& s) {
  const Inputs& in = HyperGeoOscillatingRange();
  Run(
      s,
      [&in](int i) { return sf::HyperGeo(in.a[i], in.b[i], in.x[i]); },
      [](int) { return 0.0; },
      false);
}
BENCHMARK(BM_HyperGeoOscillating);

void BM_HyperGeoPowerSeries(benchmark::State& s) {
  const Inputs& in = HyperGeoSeriesRange();
  Run(
      s,
      [&in](int i) { return sf::HyperGeoPowerSeries(in.a[i], in.b[i], in.x[i], &err_sink); },
      CONFLUENT(in),
      true);
}
void BM_HyperGeoAsymptotic(benchmark::State& s) {
  const Inputs& in = HyperGeoLargeRange();
  Run(
      s,
      [&in](int i) { return sf::HyperGeoAsymptotic(in.a[i], in.b[i], in.x[i], &err_sink); },
      CONFLUENT(in),
      true);
}
// The 2F0 sum for the x > 0 term of the expansion: 2F0(b-a, 1-a; ; 1/x).
void BM_HyperGeoAsymptoticSum(benchmark::State& s) {
  const Inputs& in = HyperGeoLargeRange();
  Run(
      s,
      [&in](int i) {
        return sf::HyperGeoAsymptoticSum(in.b[i] - in.a[i], 1 - in.a[i], 1 / in.x[i], 2, &err_sink);
      },
      [](int) { return 0.0; },
      false);
}

#define GAUSS_PAIR(NAME, INPUTS)                                                 \
  void BM_##NAME(benchmark::State& s) {                                          \
    const Inputs& in = INPUTS();                                                 \
    Run(                                                                         \
        s,                                                                       \
        [&in](int i) { return sf::Hyp2F1(in.a[i], in.b[i], in.c[i], in.x[i]); }, \
        GAUSS(in),                                                               \
        true);                                                                   \
  }                                                                              \
  void BM_##NAME##_platform(benchmark::State& s) {                               \
    const Inputs& in = INPUTS();                                                 \
    RunPlatform(s, GAUSS(in));                                                   \
  }                                                                              \
  BENCHMARK(BM_##NAME);                                                          \
  BENCHMARK(BM_##NAME##_platform)

GAUSS_PAIR(Hyp2F1, Hyp2F1Series);
GAUSS_PAIR(Hyp2F1BelowMinusHalf, Hyp2F1Below);
GAUSS_PAIR(Hyp2F1NearOne, Hyp2F1NearOne);
GAUSS_PAIR(Hyp2F1Logarithmic, Hyp2F1Logarithmic);
GAUSS_PAIR(Hyp2F1WideParameters, Hyp2F1Wide);
GAUSS_PAIR(Hyp2F1WideNearOne, Hyp2F1WideNearOne);
GAUSS_PAIR(Hyp2F1WideIntegerD, Hyp2F1WideIntegerD);
GAUSS_PAIR(Hyp2F1LargeParameters, Hyp2F1Large);

void BM_Hyp2F1BelowMinusOne(benchmark::State& s) {
  const Inputs& in = Hyp2F1WideBelowMinusOne();
  Run(
      s,
      [&in](int i) { return sf::Hyp2F1(in.a[i], in.b[i], in.c[i], in.x[i]); },
      [](int) { return 0.0; },
      false);
}

// (libstdc++'s hyperg does not converge on some of these: no platform counterpart.)
void BM_Hyp2F1LargeParametersNearOne(benchmark::State& s) {
  const Inputs& in = Hyp2F1LargeNearOne();
  Run(
      s,
      [&in](int i) { return sf::Hyp2F1(in.a[i], in.b[i], in.c[i], in.x[i]); },
      [](int) { return 0.0; },
      false);
}

void BM_Hyp2F1LargeParametersAboveHalf(benchmark::State& s) {
  const Inputs& in = Hyp2F1LargeAboveHalf();
  Run(
      s,
      [&in](int i) { return sf::Hyp2F1(in.a[i], in.b[i], in.c[i], in.x[i]); },
      [](int) { return 0.0; },
      false);
}

void BM_Hyp2F1Transform(benchmark::State& s) {
  const Inputs& in = Hyp2F1NearOne();
  Run(
      s,
      [&in](int i) { return sf::Hyp2F1Transform(in.a[i], in.b[i], in.c[i], in.x[i], &err_sink); },
      GAUSS(in),
      true);
}
void BM_Hyp2F1Series(benchmark::State& s) {
  const Inputs& in = Hyp2F1Series();
  Run(
      s,
      [&in](int i) { return sf::Hyp2F1Series(in.a[i], in.b[i], in.c[i], in.x[i], &err_sink); },
      GAUSS(in),
      true);
}

BENCHMARK(BM_HyperGeo);
BENCHMARK(BM_HyperGeo_platform);
BENCHMARK(BM_HyperGeoLargeX);
BENCHMARK(BM_HyperGeoLargeX_platform);
BENCHMARK(BM_HyperGeoPowerSeries);
BENCHMARK(BM_HyperGeoAsymptotic);
BENCHMARK(BM_HyperGeoAsymptoticSum);
BENCHMARK(BM_Hyp2F1Transform);
BENCHMARK(BM_Hyp2F1Series);
BENCHMARK(BM_Hyp2F1BelowMinusOne);
BENCHMARK(BM_Hyp2F1LargeParametersNearOne);
BENCHMARK(BM_Hyp2F1LargeParametersAboveHalf);

}  // namespace
