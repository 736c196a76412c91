// Pieces shared by the benchmarks: inputs drawn once from a fixed seed, and the timing of a
// library routine beside the platform's on the same inputs, the ratio reported as a counter.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

// Defines NAME(), which returns the value of EXPR, computed on the first call and kept.
#define INPUTS(NAME, EXPR)             \
  const auto& NAME() {                 \
    static const auto inputs = (EXPR); \
    return inputs;                     \
  }

namespace sf::bench {

// count values uniform on [a, b], from a fixed seed.
inline std::vector<double> Uniform(int count, double a, double b, unsigned seed) {
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> u(a, b);
  std::vector<double> xs(count);
  for (double& x : xs) x = u(rng);
  return xs;
}

// count values with logarithms uniform on [ln a, ln b] (0 < a < b), from a fixed seed.
inline std::vector<double> LogUniform(int count, double a, double b, unsigned seed) {
  std::vector<double> xs = Uniform(count, std::log(a), std::log(b), seed);
  for (double& x : xs) x = std::exp(x);
  return xs;
}

// Runs call(0), ..., call(count - 1) in each iteration of the benchmark loop.
template <typename Call>
void TimeCalls(benchmark::State& state, int count, Call call) {
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) benchmark::DoNotOptimize(call(i));
  }
  state.SetItemsProcessed(state.iterations() * count);
}

// Nanoseconds per call of call(0), ..., call(count - 1), the best of a few passes.
template <typename Call>
double NsPerCall(int count, Call call, int passes = 20) {
  double best = 1e300;
  for (int pass = 0; pass < passes; ++pass) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) benchmark::DoNotOptimize(call(i));
    const std::chrono::duration<double, std::nano> elapsed =
        std::chrono::steady_clock::now() - start;
    best = std::min(best, elapsed.count() / count);
  }
  return best;
}

// One of a pair of benchmarks on the same inputs: the library's calls (ours) when library is
// set, else the platform's (theirs). The library's run also reports "vs_platform", its time per
// call over the platform's, both measured back to back after the benchmark loop.
template <typename Ours, typename Theirs>
void RunBesidePlatform(benchmark::State& state, int count, Ours ours, Theirs theirs, bool library,
                       int passes = 20) {
  if (!library) return TimeCalls(state, count, theirs);
  TimeCalls(state, count, ours);
  state.counters["vs_platform"] = NsPerCall(count, ours, passes) / NsPerCall(count, theirs, passes);
}

using Unary = double (*)(double);
using Binary = double (*)(double, double);

// RunBesidePlatform over xs; a null platform times the library alone.
inline void RunUnary(benchmark::State& state, Unary library, Unary platform,
                     const std::vector<double>& xs, bool ours) {
  const int count = static_cast<int>(xs.size());
  const auto mine = [&](int i) { return library(xs[i]); };
  if (platform == nullptr) return TimeCalls(state, count, mine);
  RunBesidePlatform(
      state, count, mine, [&](int i) { return platform(xs[i]); }, ours);
}

// RunBesidePlatform over the pairs (firsts[i], seconds[i]).
inline void RunBinary(benchmark::State& state, Binary library, Binary platform,
                      const std::vector<double>& firsts, const std::vector<double>& seconds,
                      bool ours) {
  RunBesidePlatform(
      state,
      static_cast<int>(firsts.size()),
      [&](int i) { return library(firsts[i], seconds[i]); },
      [&](int i) { return platform(firsts[i], seconds[i]); },
      ours);
}

// Each iteration runs the library's calls, then the platform's on the same inputs; the library's
// time is the benchmark's (manual) time, and the counters give both times per call and their
// ratio, interleaved so that both see the same machine load.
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

}  // namespace sf::bench

// BM_<NAME> times ROUTINE over XS() beside PLATFORM, BM_<NAME>_platform times PLATFORM.
#define UNARY_PAIR(NAME, ROUTINE, PLATFORM, XS)             \
  void BM_##NAME(benchmark::State& s) {                     \
    sf::bench::RunUnary(s, ROUTINE, PLATFORM, XS(), true);  \
  }                                                         \
  void BM_##NAME##_platform(benchmark::State& s) {          \
    sf::bench::RunUnary(s, ROUTINE, PLATFORM, XS(), false); \
  }                                                         \
  BENCHMARK(BM_##NAME);                                     \
  BENCHMARK(BM_##NAME##_platform)
