// One-shot parse-and-evaluate cost of the expression evaluator: each line is evaluated from
// scratch, as the console does. Beside the lines, what their numbers and calls cost alone
// (std::from_chars of each number's text, the direct calls with the same arguments), so that the
// evaluator's own share per line can be read off: BM_Line/<group> minus BM_Floor/<group>.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstring>
#include <iterator>
#include <vector>

#include "eval/evaluate.h"
#include "eval/tables.h"
#include "mathlib/library.h"

namespace {

struct Group {
  const char* name;
  std::vector<const char*> lines;
  std::vector<const char*> numbers;  // every number text the lines hold
  double (*calls)();                 // the lines' calls made directly; nullptr when none
};

// The calls of the "calls" lines, with the same arguments.
double DirectCalls() {
  double sum = 0;
  sum += sf::Sin(0.5);
  sum += sf::Lorentzian(2);
  sum += sf::Abs(-3.5) + sf::Floor(2.7);
  sum += sf::Kn(1, 2.5);
  sum += sf::Sqrt(2) * sf::Exp(1);
  sum += sf::Ellpe(0.3);
  return sum;
}

const Group kGroups[] = {
    {"mixed",
     {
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
     },
     {},
     nullptr},
    {"numbers",
     {
         "3.141592653589793",
         "1.5e3 - 0.25 * 12345.678",
         "6.02214076e23 / 7 + 1e-300",
         "0.1+0.2+0.3+0.4+0.5+0.6",
         "299792458 * 1.602176634e-19",
         "2.718281828459045235360287471352662497757",
     },
     {"3.141592653589793",
      "1.5e3",
      "0.25",
      "12345.678",
      "6.02214076e23",
      "7",
      "1e-300",
      "0.1",
      "0.2",
      "0.3",
      "0.4",
      "0.5",
      "0.6",
      "299792458",
      "1.602176634e-19",
      "2.718281828459045235360287471352662497757"},
     nullptr},
    {"calls",
     {
         "Sin(0.5)",
         "Lorentzian(2)",
         "Abs(0-3.5) + Floor(2.7)",
         "Kn(1, 2.5)",
         "Sqrt(2) * Exp(1)",
         "Ellpe(0.3)",
     },
     {"0.5", "2", "0", "3.5", "2.7", "1", "2.5", "2", "1", "0.3"},
     DirectCalls},
    {"names",
     {
         "Pi * e",
         "Myconst + Yourconst",
         "VelocityOfLight * ElectronMass / PlankConst",
         "x * y - ans",
         "Infinity / NA",
     },
     {},
     nullptr},
};

// Evaluates every line of the group once per iteration, on the default Calculator with x = 5 and
// y = 7 set.
void BM_Line(benchmark::State& state) {
  const Group& group = kGroups[state.range(0)];
  state.SetLabel(group.name);
  sf::ResetTables();
  double result = 0;
  int position = 0;
  sf::Evaluate("x = 5", &result, &position);
  sf::Evaluate("y = 7", &result, &position);
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (const char* text : group.lines) {
      benchmark::DoNotOptimize(sf::Evaluate(text, &result, &position));
      benchmark::DoNotOptimize(result);
    }
  }
  for (const char* text : group.lines) bytes += std::strlen(text);
  state.SetItemsProcessed(state.iterations() * static_cast<long>(group.lines.size()));
  state.SetBytesProcessed(state.iterations() * static_cast<long>(bytes));
}
BENCHMARK(BM_Line)->DenseRange(0, static_cast<int>(std::size(kGroups)) - 1);

// What the group's numbers and calls cost alone, counted per line of the group.
void BM_Floor(benchmark::State& state) {
  const Group& group = kGroups[state.range(0)];
  state.SetLabel(group.name);
  for (auto _ : state) {
    for (const char* text : group.numbers) {
      double x = 0;
      benchmark::DoNotOptimize(std::from_chars(text, text + std::strlen(text), x).ptr);
      benchmark::DoNotOptimize(x);
    }
    if (group.calls != nullptr) benchmark::DoNotOptimize(group.calls());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(group.lines.size()));
}
BENCHMARK(BM_Floor)->Arg(1)->Arg(2);

}  // namespace
