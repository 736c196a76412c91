// One-shot parse-and-evaluate throughput of the expression evaluator over a mixed set of texts.
#include <benchmark/benchmark.h>

#include <cstring>

#include "eval/evaluate.h"
#include "eval/tables.h"

namespace {

const char* const kExpressions[] = {
    "1+2*3",
    "((1.5e3 - 2) * 4) % 7 / 0.25",
    "2^3^2 + 2^-1",
    "x = 5",
    "x*x + ans - Pi*e",
    "Abs(0-3.5) + Floor(2.7) * Ceil(0.2)",
    "Lorentzian(Abs(x - 2)) + Sec(0.5)",
    "VelocityOfLight * ElectronMass / PlankConst",
    "1/0",
    "Foo(1, 2)",
};

void BM_Evaluate(benchmark::State& state) {
  sf::ResetTables();
  double result = 0;
  int position = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (const char* text : kExpressions) {
      benchmark::DoNotOptimize(sf::Evaluate(text, &result, &position));
      benchmark::DoNotOptimize(result);
    }
  }
  for (const char* text : kExpressions) bytes += std::strlen(text);
  state.SetItemsProcessed(state.iterations() * static_cast<long>(std::size(kExpressions)));
  state.SetBytesProcessed(state.iterations() * static_cast<long>(bytes));
}
BENCHMARK(BM_Evaluate);

}  // namespace
