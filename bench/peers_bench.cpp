// Speed of every public routine beside the peer libraries that have the function (libm,
// libstdc++'s special functions, GSL, Boost.Math with and without promotion to long double), on
// the same inputs in the same run; and the one-shot evaluation of expression lines beside
// muParser. Prints Google Benchmark's table (the counter ns is the time per call), then one line
// per function with the time of each implementation and sfcalc's ratio to the fastest peer.
//
// Built only with -DSFCALC_PEERS_BENCH=ON where the peers are installed (scripts/setup.sh
// --peers); tools/accuracy/performance.py runs it and writes docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <muParser.h>

#include "eval/evaluate.h"
#include "eval/registry.h"
#include "eval/tables.h"
#include "mathlib/library.h"
#include "peers.h"

namespace {

constexpr int kPoints = 256;

// The inputs of a function: per argument a distribution over its common range.
struct Range {
  char kind;  // 'u' uniform, 'l' log-uniform, 'i' integer
  double lo, hi;
};

const std::map<std::string, std::vector<Range>>& Domains() {
  static const std::map<std::string, std::vector<Range>> d = {
      {"Sin", {{'u', -10, 10}}},
      {"Cos", {{'u', -10, 10}}},
      {"Tan", {{'u', -10, 10}}},
      {"Sec", {{'u', -10, 10}}},
      {"Csc", {{'u', -10, 10}}},
      {"Cot", {{'u', -10, 10}}},
      {"SinDG", {{'u', -720, 720}}},
      {"CosDG", {{'u', -720, 720}}},
      {"TanDG", {{'u', -720, 720}}},
      {"ASin", {{'u', -1, 1}}},
      {"ACos", {{'u', -1, 1}}},
      {"ATan", {{'u', -5, 5}}},
      {"ATan2", {{'u', -10, 10}, {'u', -10, 10}}},
      {"Sinh", {{'u', -20, 20}}},
      {"Cosh", {{'u', -20, 20}}},
      {"Tanh", {{'u', -20, 20}}},
      {"ASinh", {{'u', -10, 10}}},
      {"ACosh", {{'u', 1, 100}}},
      {"ATanh", {{'u', -0.999, 0.999}}},
      {"Exp", {{'u', -700, 700}}},
      {"Log", {{'l', 1e-300, 1e300}}},
      {"Log10", {{'l', 1e-300, 1e300}}},
      {"Sqrt", {{'l', 1e-300, 1e300}}},
      {"Cbrt", {{'u', -8, 8}}},
      {"Pow", {{'l', 1e-3, 1e3}, {'u', -100, 100}}},
      {"Floor", {{'u', -1e6, 1e6}}},
      {"Ceil", {{'u', -1e6, 1e6}}},
      {"Abs", {{'u', -1e6, 1e6}}},
      {"Lorentzian", {{'u', -10, 10}}},
      {"Gamma", {{'u', 0.1, 170}}},
      {"LogGamma", {{'u', 0.1, 1000}}},
      {"Beta", {{'u', 0.1, 50}, {'u', 0.1, 50}}},
      {"Psi", {{'u', 0.1, 100}}},
      {"Erf", {{'u', -6, 6}}},
      {"Erfc", {{'u', -6, 27}}},
      {"NormDist", {{'u', -10, 10}}},
      {"InvNormDist", {{'u', 1e-6, 1 - 1e-6}}},
      {"Q", {{'u', -10, 10}}},
      {"J0", {{'u', 0.1, 100}}},
      {"J1", {{'u', 0.1, 100}}},
      {"Y0", {{'u', 0.1, 100}}},
      {"Y1", {{'u', 0.1, 100}}},
      {"Jn", {{'i', 2, 50}, {'u', 0.1, 100}}},
      {"Yn", {{'i', 2, 50}, {'u', 0.1, 100}}},
      {"Jv", {{'u', 0, 50}, {'u', 0.1, 100}}},
      {"Yv", {{'u', 0, 50}, {'u', 0.1, 100}}},
      {"I0", {{'u', -50, 50}}},
      {"I1", {{'u', -50, 50}}},
      {"K0", {{'u', 0.01, 50}}},
      {"K1", {{'u', 0.01, 50}}},
      {"Iv", {{'u', 0, 20}, {'u', 0.1, 100}}},
      {"Kn", {{'i', 0, 30}, {'u', 0.1, 50}}},
      {"Kv", {{'u', -20, 20}, {'u', 0.1, 50}}},
      {"KvScaled", {{'u', -20, 20}, {'u', 0.1, 50}}},
      {"LogKv", {{'u', -20, 20}, {'u', 0.1, 50}}},
      {"IvScaled", {{'u', 0, 20}, {'u', 0.1, 100}}},
      {"AiryAi", {{'u', -20, 20}}},
      {"AiryAiPrime", {{'u', -20, 20}}},
      {"AiryBi", {{'u', -20, 20}}},
      {"AiryBiPrime", {{'u', -20, 20}}},
      {"Struve", {{'u', -10, 10}, {'u', 0.1, 100}}},
      {"HyperGeo", {{'u', 0, 5}, {'u', 0.5, 5}, {'u', -20, 20}}},
      {"Hyp2F1", {{'u', 0, 5}, {'u', 0, 5}, {'u', 0.5, 10}, {'u', -0.9, 0.9}}},
      {"Ellpk", {{'u', 1e-6, 1}}},
      {"Ellpe", {{'u', 0, 1}}},
      {"Ellik", {{'u', -1.5707963267948966, 1.5707963267948966}, {'u', 0, 0.999}}},
      {"Ellie", {{'u', -1.5707963267948966, 1.5707963267948966}, {'u', 0, 1}}},
      {"Si", {{'u', -50, 50}}},
      {"Ci", {{'u', 0.01, 50}}},
      {"Shi", {{'u', -20, 20}}},
      {"Chi", {{'u', 0.01, 20}}},
  };
  return d;
}

// kPoints argument tuples, from a seed fixed per function. A routine without a range of its own
// above gets uniform draws on [0.5, 2] (and says so).
std::vector<double> Inputs(const std::string& name, int arity) {
  const auto known = Domains().find(name);
  if (known == Domains().end())
    std::fprintf(stderr, "peers_bench: no input range for %s: uniform on [0.5, 2]\n", name.c_str());
  const std::vector<Range> ranges =
      known != Domains().end() ? known->second : std::vector<Range>(arity, Range{'u', 0.5, 2});
  std::mt19937_64 rng(std::hash<std::string>{}(name)&0xFFFFFFFF);
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<double> args;
  for (int i = 0; i < kPoints; ++i) {
    for (int k = 0; k < arity; ++k) {
      const Range& r = ranges[k];
      const double u = unit(rng);
      double v = r.lo + (r.hi - r.lo) * u;
      if (r.kind == 'l') v = std::exp(std::log(r.lo) + (std::log(r.hi) - std::log(r.lo)) * u);
      if (r.kind == 'i') v = std::floor(r.lo + (r.hi - r.lo + 1) * u);
      args.push_back(v);
    }
  }
  return args;
}

using Call = std::function<double(const double*)>;

Call Sfcalc(const sf::FunctionEntry* entry) {
  return [entry](const double* a) { return sf::CallFunction(*entry, a); };
}

void TimeCalls(benchmark::State& state, const std::vector<double>& args, int arity,
               const Call& call) {
  for (auto _ : state) {
    for (int i = 0; i < kPoints; ++i) benchmark::DoNotOptimize(call(&args[i * arity]));
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
  state.counters["ns"] = benchmark::Counter(
      kPoints, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One-shot expression lines in sfcalc's grammar and muParser's, the same value in both (checked
// before the timing). sfcalc's ^ groups left to right and has no unary minus, so the lines avoid
// both.
struct Line {
  const char* sfcalc;
  const char* muparser;
};
const Line kLines[] = {
    {"1+2*3", "1+2*3"},
    {"(1.5e3 - 2) * 4 / 0.25", "(1.5e3 - 2) * 4 / 0.25"},
    {"(2^3)^2 + 2^0.5", "(2^3)^2 + 2^0.5"},
    {"Sin(0.5) + Cos(0.25) * Tan(0.125)", "sin(0.5) + cos(0.25) * tan(0.125)"},
    {"Exp(1.5) - Log(10) + Log10(1000)", "exp(1.5) - ln(10) + log10(1000)"},
    {"Sqrt(2) * Pi / e", "sqrt(2) * Pi / e"},
    {"Abs(3 - 7.25) + ASin(0.5) + ACos(0.25) + ATan(2)",
     "abs(3 - 7.25) + asin(0.5) + acos(0.25) + atan(2)"},
    {"Sinh(0.5) * Cosh(0.5) - Tanh(0.75)", "sinh(0.5) * cosh(0.5) - tanh(0.75)"},
    {"ASinh(2) + ACosh(3) + ATanh(0.5)", "asinh(2) + acosh(3) + atanh(0.5)"},
    {"((((1+2)*3)+4)*5)/6", "((((1+2)*3)+4)*5)/6"},
    {"12345.678 * 0.001 + 98765.4321 / 3", "12345.678 * 0.001 + 98765.4321 / 3"},
};

// muParser's own _pi is 3.141592653589; Pi and e are given the doubles of sfcalc's constants.
std::unique_ptr<mu::Parser> MakeParser() {
  auto parser = std::make_unique<mu::Parser>();
  parser->DefineConst("Pi", 3.141592653589793);
  parser->DefineConst("e", 2.718281828459045);
  return parser;
}

double SfcalcLine(const char* text) {
  double result = 0;
  int position = 0;
  const int status = sf::Evaluate(text, &result, &position);
  return status == 0 ? result : std::nan("");
}

double MuparserLine(mu::Parser& parser, const char* text) {
  try {
    parser.SetExpr(text);
    return parser.Eval();
  } catch (const mu::Parser::exception_type&) {
    return std::nan("");
  }
}

bool CheckLines() {
  sf::ResetTables();
  const auto parser = MakeParser();
  bool ok = true;
  for (const Line& line : kLines) {
    const double a = SfcalcLine(line.sfcalc), b = MuparserLine(*parser, line.muparser);
    if (!(std::fabs(a - b) <= 1e-13 * std::fabs(b))) {
      std::fprintf(stderr,
                   "evaluator check: %s = %.17g but muParser's %s = %.17g\n",
                   line.sfcalc,
                   a,
                   line.muparser,
                   b);
      ok = false;
    }
  }
  return ok;
}

void EvaluatorSfcalc(benchmark::State& state) {
  sf::ResetTables();
  for (auto _ : state)
    for (const Line& line : kLines) benchmark::DoNotOptimize(SfcalcLine(line.sfcalc));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(std::size(kLines)));
  state.counters["ns"] = benchmark::Counter(
      static_cast<double>(std::size(kLines)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A console calculator over muParser keeps one parser and sets each line as its expression.
void EvaluatorMuparser(benchmark::State& state) {
  const auto parser = MakeParser();
  for (auto _ : state)
    for (const Line& line : kLines) benchmark::DoNotOptimize(MuparserLine(*parser, line.muparser));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(std::size(kLines)));
  state.counters["ns"] = benchmark::Counter(
      static_cast<double>(std::size(kLines)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The same with a new parser for every line (its set-up included).
void EvaluatorMuparserFresh(benchmark::State& state) {
  for (auto _ : state)
    for (const Line& line : kLines) {
      const auto parser = MakeParser();
      benchmark::DoNotOptimize(MuparserLine(*parser, line.muparser));
    }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(std::size(kLines)));
  state.counters["ns"] = benchmark::Counter(
      static_cast<double>(std::size(kLines)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Keeps every run's time per call, for the ratio table printed after the run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const auto it = run.counters.find("ns");
      if (it == run.counters.end()) continue;
      std::vector<double>& v = ns_[run.run_name.function_name];
      v.push_back(it->second.value * 1e9);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Median over the repetitions.
  double Ns(const std::string& name) const {
    const auto it = ns_.find(name);
    if (it == ns_.end()) return -1;
    std::vector<double> v = it->second;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  }

 private:
  std::map<std::string, std::vector<double>> ns_;
};

}  // namespace

int main(int argc, char** argv) {
  gsl_set_error_handler_off();
  if (!CheckLines()) return 1;

  struct Timed {
    std::string function;
    std::vector<std::string> names;  // benchmark names: sfcalc's first
    std::vector<std::string> impls;
  };
  std::vector<Timed> table;
  static std::vector<std::vector<double>> inputs;  // kept alive for the benchmarks
  // The manifest's routines of double arguments (the calculator's entries, an integer order
  // rounded as in its table, and the library-only ones), in manifest order.
  std::vector<const sf::FunctionEntry*> entries;
  for (int i = 0; const sf::RoutineInfo* info = sf::RoutineAt(i); ++i) {
    const sf::FunctionEntry* entry = sf::FindFunction(info->name);
    if (!entry) entry = sf::FindLibraryFunction(info->name);
    if (entry && entry->info == info) entries.push_back(entry);  // not the sign form of LogGamma
  }
  inputs.reserve(entries.size());
  for (const sf::FunctionEntry* entry : entries) {
    const std::string name = entry->name;
    const int arity = entry->argument_count;
    inputs.push_back(Inputs(name, arity));
    const std::vector<double>* args = &inputs.back();
    Timed t{name, {}, {}};
    const Call mine = Sfcalc(entry);
    t.names.push_back(name + "/sfcalc");
    t.impls.push_back("sfcalc");
    benchmark::RegisterBenchmark(t.names.back().c_str(), [args, arity, mine](benchmark::State& s) {
      TimeCalls(s, *args, arity, mine);
    });
    const peers::Function* f = peers::Find(name);  // nullptr: no peer has it
    for (int p = 0; f != nullptr && p < peers::PEER_COUNT; ++p) {
      if (!f->peer[p]) continue;
      const Call call = f->peer[p];
      t.names.push_back(name + "/" + peers::PEER_NAMES[p]);
      t.impls.push_back(peers::PEER_NAMES[p]);
      benchmark::RegisterBenchmark(
          t.names.back().c_str(),
          [args, arity, call](benchmark::State& s) { TimeCalls(s, *args, arity, call); });
    }
    table.push_back(t);
  }
  benchmark::RegisterBenchmark("Evaluator/sfcalc", EvaluatorSfcalc);
  benchmark::RegisterBenchmark("Evaluator/muParser", EvaluatorMuparser);
  benchmark::RegisterBenchmark("Evaluator/muParser (new parser per line)", EvaluatorMuparserFresh);
  table.push_back(
      {"Evaluator",
       {"Evaluator/sfcalc", "Evaluator/muParser", "Evaluator/muParser (new parser per line)"},
       {"sfcalc", "muParser", "muParser (new parser per line)"}});

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\nns per call (median of the repetitions); ratio: sfcalc over the fastest peer\n");
  for (const Timed& t : table) {
    const double mine = reporter.Ns(t.names[0]);
    if (mine < 0) continue;
    double fastest = -1;
    std::string fastest_name = "-";
    std::string line;
    char buffer[128];
    for (std::size_t k = 0; k < t.names.size(); ++k) {
      const double ns = reporter.Ns(t.names[k]);
      if (ns < 0) continue;
      std::snprintf(buffer, sizeof buffer, "  %s %.1f", t.impls[k].c_str(), ns);
      line += buffer;
      if (k > 0 && (fastest < 0 || ns < fastest)) {
        fastest = ns;
        fastest_name = t.impls[k];
      }
    }
    if (fastest > 0)
      std::snprintf(
          buffer, sizeof buffer, "  | ratio %.2f to %s", mine / fastest, fastest_name.c_str());
    else
      std::snprintf(buffer, sizeof buffer, "  | no peer");
    std::printf("%-12s%s%s\n", t.function.c_str(), line.c_str(), buffer);
  }
  benchmark::Shutdown();
  return 0;
}
