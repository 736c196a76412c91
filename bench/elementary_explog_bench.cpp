// Throughput of Exp, Log, Log10, Sqrt, Cbrt, Pow and Powi beside the platform's exp, log, log10,
// sqrt, cbrt and pow on the same inputs in the same run; "vs_platform" is the library's time
// over the platform's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "sfcalc.h"

namespace {

constexpr int kCount = 4096;

// Inputs drawn once from a fixed seed: exponent and magnitude spread over the usual domain.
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

const std::vector<double>& ExpInputs() {
  static const std::vector<double> xs = Uniform(-700, 700, 1);
  return xs;
}
const std::vector<double>& LogInputs() {
  static const std::vector<double> xs = LogUniform(1e-300, 1e300, 2);
  return xs;
}
const std::vector<double>& NearOneInputs() {
  static const std::vector<double> xs = Uniform(0.125, 4, 3);
  return xs;
}
const std::vector<double>& CbrtInputs() {
  static const std::vector<double> xs = [] {
    std::vector<double> v = LogUniform(1e-300, 1e300, 4);
    for (std::size_t i = 0; i < v.size(); i += 2) v[i] = -v[i];
    return v;
  }();
  return xs;
}
const std::vector<double>& PowBases() {
  static const std::vector<double> xs = LogUniform(1e-3, 1e3, 5);
  return xs;
}
const std::vector<double>& PowExponents() {
  static const std::vector<double> ys = Uniform(-50, 50, 6);
  return ys;
}
const std::vector<double>& PowiBases() {
  static const std::vector<double> xs = Uniform(0.5, 2, 7);
  return xs;
}
const std::vector<double>& PowiExponents() {
  static const std::vector<double> ns = [] {
    std::vector<double> v = Uniform(-300, 300, 8);
    for (double& n : v) n = std::floor(n);
    return v;
  }();
  return ns;
}

// Each iteration runs the library's routine over the inputs, then the platform's over the same
// inputs; the library's time is the benchmark's time, and the counters give the platform's time
// per call and the ratio, interleaved so that both see the same machine load.
template <typename Ours, typename Theirs>
void RunPair(benchmark::State& state, int count, Ours ours, Theirs theirs) {
  using Clock = std::chrono::steady_clock;
  double ours_ns = 0;
  double theirs_ns = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < count; ++i) benchmark::DoNotOptimize(ours(i));
    const auto t1 = Clock::now();
    for (int i = 0; i < count; ++i) benchmark::DoNotOptimize(theirs(i));
    const auto t2 = Clock::now();
    const std::chrono::duration<double> ours_time = t1 - t0;
    state.SetIterationTime(ours_time.count());
    ours_ns += std::chrono::duration<double, std::nano>(t1 - t0).count();
    theirs_ns += std::chrono::duration<double, std::nano>(t2 - t1).count();
  }
  const double calls = static_cast<double>(state.iterations()) * count;
  state.SetItemsProcessed(static_cast<std::int64_t>(calls));
  state.counters["ns_per_call"] = ours_ns / calls;
  state.counters["platform_ns_per_call"] = theirs_ns / calls;
  state.counters["vs_platform"] = ours_ns / theirs_ns;
}

#define UNARY_PAIR(NAME, ROUTINE, PLATFORM, INPUTS)                                   \
  void BM_##NAME(benchmark::State& state) {                                           \
    const std::vector<double>& xs = INPUTS();                                         \
    RunPair(                                                                          \
        state, kCount, [&](int i) { return ROUTINE(xs[i]); },                         \
        [&](int i) { return PLATFORM(xs[i]); });                                      \
  }                                                                                   \
  BENCHMARK(BM_##NAME)->UseManualTime()

UNARY_PAIR(Exp, sf::Exp, std::exp, ExpInputs);
UNARY_PAIR(Log, sf::Log, std::log, LogInputs);
UNARY_PAIR(LogDirect, sf::Log, std::log, NearOneInputs);  // [0.125, 4): the direct form
UNARY_PAIR(Log10, sf::Log10, std::log10, LogInputs);
UNARY_PAIR(Sqrt, sf::Sqrt, std::sqrt, LogInputs);
UNARY_PAIR(Cbrt, sf::Cbrt, std::cbrt, CbrtInputs);

void BM_Pow(benchmark::State& state) {
  const std::vector<double>& xs = PowBases();
  const std::vector<double>& ys = PowExponents();
  RunPair(
      state, kCount, [&](int i) { return sf::Pow(xs[i], ys[i]); }, [&](int i) { return std::pow(xs[i], ys[i]); });
}
BENCHMARK(BM_Pow)->UseManualTime();

// Integer exponents: Powi beside the platform's pow with the same integer-valued exponent.
void BM_Powi(benchmark::State& state) {
  const std::vector<double>& xs = PowiBases();
  const std::vector<double>& ns = PowiExponents();
  RunPair(
      state, kCount, [&](int i) { return sf::Powi(xs[i], static_cast<int>(ns[i])); },
      [&](int i) { return std::pow(xs[i], ns[i]); });
}
BENCHMARK(BM_Powi)->UseManualTime();

}  // namespace
