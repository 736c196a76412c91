// Throughput of Exp, Log, Log10, Sqrt, Cbrt, Pow and Powi beside the platform's exp, log, log10,
// sqrt, cbrt and pow on the same inputs in the same run; "vs_platform" is the library's time
// over the platform's.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "bench_support.h"
#include "elementary/pow_internal.h"
#include "mathlib/library.h"

namespace {

using sf::bench::LogUniform;
using sf::bench::RunPair;
using sf::bench::Uniform;

constexpr int kCount = 4096;

// Every other value negated.
std::vector<double> AlternatingSigns(std::vector<double> v) {
  for (std::size_t i = 0; i < v.size(); i += 2) v[i] = -v[i];
  return v;
}

// Every value rounded down to an integer.
std::vector<double> Floored(std::vector<double> v) {
  for (double& n : v) n = std::floor(n);
  return v;
}

// Exponent and magnitude spread over the usual domain.
INPUTS(ExpInputs, Uniform(kCount, -700, 700, 1))
INPUTS(LogInputs, LogUniform(kCount, 1e-300, 1e300, 2))
INPUTS(NearOneInputs, Uniform(kCount, 0.125, 4, 3))
INPUTS(SubnormalInputs, LogUniform(kCount, 5e-324, 2.2250738585072014e-308, 12))
INPUTS(CbrtInputs, AlternatingSigns(LogUniform(kCount, 1e-300, 1e300, 4)))
INPUTS(PowBases, LogUniform(kCount, 1e-3, 1e3, 5))
INPUTS(PowExponents, Uniform(kCount, -50, 50, 6))
INPUTS(PowiBases, Uniform(kCount, 0.5, 2, 7))

// Exponents that put |y log2 x| in [256, 1000], where log2 x is carried as a pair: bases near 1
// (large exponents) and bases over [1e-3, 1e3], alternating in sign.
std::vector<double> LargeExponentBases() {
  std::vector<double> xs = Uniform(kCount / 2, 0.95, 1.05, 9);
  const std::vector<double> wide = LogUniform(kCount / 2, 1e-3, 1e3, 10);
  xs.insert(xs.end(), wide.begin(), wide.end());
  return xs;
}
std::vector<double> LargeExponents(const std::vector<double>& xs) {
  std::vector<double> ys = AlternatingSigns(Uniform(kCount, 256, 1000, 11));
  for (std::size_t i = 0; i < ys.size(); ++i) ys[i] /= std::log2(xs[i]);
  return ys;
}
INPUTS(PowLargeBases, LargeExponentBases())
INPUTS(PowLargeExponents, LargeExponents(PowLargeBases()))
INPUTS(PowiExponents, Floored(Uniform(kCount, -300, 300, 8)))

// BM_<NAME> times ROUTINE and PLATFORM in turn over the same inputs (see RunPair).
#define INTERLEAVED_PAIR(NAME, ROUTINE, PLATFORM, XS) \
  void BM_##NAME(benchmark::State& state) {           \
    const std::vector<double>& xs = XS();             \
    RunPair(                                          \
        state,                                        \
        kCount,                                       \
        [&](int i) { return ROUTINE(xs[i]); },        \
        [&](int i) { return PLATFORM(xs[i]); });      \
  }                                                   \
  BENCHMARK(BM_##NAME)->UseManualTime()

INTERLEAVED_PAIR(Exp, sf::Exp, std::exp, ExpInputs);
INTERLEAVED_PAIR(Log, sf::Log, std::log, LogInputs);
INTERLEAVED_PAIR(LogDirect, sf::Log, std::log, NearOneInputs);  // [0.125, 4): the direct form
INTERLEAVED_PAIR(Log10, sf::Log10, std::log10, LogInputs);
INTERLEAVED_PAIR(LogSubnormal, sf::Log, std::log, SubnormalInputs);
INTERLEAVED_PAIR(Sqrt, sf::Sqrt, std::sqrt, LogInputs);
INTERLEAVED_PAIR(SqrtSubnormal, sf::Sqrt, std::sqrt, SubnormalInputs);
INTERLEAVED_PAIR(Cbrt, sf::Cbrt, std::cbrt, CbrtInputs);

void BM_Pow(benchmark::State& state) {
  const std::vector<double>& xs = PowBases();
  const std::vector<double>& ys = PowExponents();
  RunPair(
      state,
      kCount,
      [&](int i) { return sf::Pow(xs[i], ys[i]); },
      [&](int i) { return std::pow(xs[i], ys[i]); });
}
BENCHMARK(BM_Pow)->UseManualTime();

void BM_PowLargeExponent(benchmark::State& state) {
  const std::vector<double>& xs = PowLargeBases();
  const std::vector<double>& ys = PowLargeExponents();
  RunPair(
      state,
      kCount,
      [&](int i) { return sf::Pow(xs[i], ys[i]); },
      [&](int i) { return std::pow(xs[i], ys[i]); });
}
BENCHMARK(BM_PowLargeExponent)->UseManualTime();

// Integer exponents: Powi beside the platform's pow with the same integer-valued exponent.
void BM_Powi(benchmark::State& state) {
  const std::vector<double>& xs = PowiBases();
  const std::vector<double>& ns = PowiExponents();
  RunPair(
      state,
      kCount,
      [&](int i) { return sf::Powi(xs[i], static_cast<int>(ns[i])); },
      [&](int i) { return std::pow(xs[i], ns[i]); });
}
BENCHMARK(BM_Powi)->UseManualTime();

}  // namespace
