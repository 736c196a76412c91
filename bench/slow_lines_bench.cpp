// The slowest console lines the fuzzers have found, each evaluated from scratch as the calculator
// does: every one must take well under a millisecond. Run with --benchmark_min_time=0.01 to
// see the figures at once.
#include <benchmark/benchmark.h>

#include "eval/evaluate.h"

namespace {

const char* const kLines[] = {
    "Jn(1000000000,1000000000)",
    "Jn(1000000000,1.07e9)",
    "Yn(2147483647,1e9)",
    "Struve(3458111174193437,986020959.6)",
    "Struve(1e15,1.07e9)",
    "Struve(1000000000000000,0-570425344)",
};

void BM_SlowLine(benchmark::State& state) {
  const char* text = kLines[state.range(0)];
  state.SetLabel(text);
  double result = 0;
  int position = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sf::Evaluate(text, &result, &position));
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_SlowLine)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
