// Speed of every public routine beside the peer libraries that have the function (libm,
// libstdc++'s special functions, GSL, Boost.Math with and without promotion to long double), on
// point sets it is given (tools/accuracy/performance.py draws them from the accuracy report's
// segments, so that a new routine needs no edit here), and the one-shot evaluation of expression
// lines beside muParser. Two kinds of run:
//
//   peers_bench [benchmark flags]
//     the evaluator: eleven expression lines, sfcalc and muParser (the counter ns is the time per
//     line).
//   peers_bench --segments=INDEX [--rounds=N] [benchmark flags]
//     given point sets (the accuracy report's segments, or single argument tuples): INDEX has one
//     line per set, "FUNCTION<TAB>COUNT<TAB>PEERS<TAB>INPUT<TAB>OUTPUT", INPUT holding COUNT
//     argument tuples (native doubles), PEERS 1 to time the peers too, 0 for sfcalc alone,
//     followed by "+NAME" for each other routine of sfcalc to time on the same points. Each
//     set is evaluated once by every implementation, the results written to OUTPUT (int32 count,
//     int32 implementations, sfcalc and the five peers; per implementation an int8, 1 where it
//     has the function; per
//     implementation count doubles; count int8 report kinds of sfcalc, 0 for none, 1 to 6 the
//     kinds DOMAIN to PLOSS, 7 another code), then timed in N rounds (default 5): in each round
//     every implementation once, in turn, the first one rotating from round to round, so that a
//     change of the machine's load falls on all of them. Where one pass of the slowest
//     implementation over the set would take more than 0.1 s, every implementation is timed on
//     the same every k-th point (the counter stride is k). Benchmark names:
//     "set:<line>/<implementation>/round:<r>".
//
// Built only with -DSFCALC_PEERS_BENCH=ON where the peers are installed (scripts/setup.sh
// --peers); tools/accuracy/performance.py runs it and writes docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <muParser.h>

#include "eval/evaluate.h"
#include "eval/registry.h"
#include "eval/tables.h"
#include "mathlib/library.h"
#include "peers.h"

namespace {

using Call = std::function<double(const double*)>;

Call Sfcalc(const sf::FunctionEntry* entry) {
  return [entry](const double* a) { return sf::CallFunction(*entry, a); };
}

// A point set of --segments: its arguments, the implementations that have the function, and the
// stride of the timed points.
struct PointSet {
  const sf::FunctionEntry* entry = nullptr;
  std::vector<double> args;   // every point, as read
  std::vector<double> timed;  // every stride-th point
  std::vector<std::string> impls;
  std::vector<Call> calls;
  int stride = 1;
};

double Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::vector<double> ReadDoubles(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<double> v;
  double x;
  while (in.read(reinterpret_cast<char*>(&x), sizeof x)) v.push_back(x);
  return v;
}

const sf::FunctionEntry* SfcalcEntry(const std::string& name) {
  if (const sf::FunctionEntry* entry = sf::FindFunction(name.c_str())) return entry;
  return sf::FindLibraryFunction(name.c_str());
}

// Reads INDEX, evaluates every set once per implementation (writing OUTPUT), and registers the
// timed rounds. False, with a message, on a malformed index or an unknown function.
bool RegisterSets(const std::string& index, int rounds, std::vector<PointSet>& sets) {
  std::ifstream in(index);
  if (!in) {
    std::fprintf(stderr, "peers_bench: cannot read %s\n", index.c_str());
    return false;
  }
  struct Line {
    std::string function, input, output;
    int count = 0, with_peers = 0;
    std::vector<std::string> companions;  // sfcalc's routines timed on the same points
  };
  std::vector<Line> lines;
  for (std::string text; std::getline(in, text);) {
    std::istringstream fields(text);
    Line line;
    std::string count, with_peers;
    if (!std::getline(fields, line.function, '\t') || !std::getline(fields, count, '\t') ||
        !std::getline(fields, with_peers, '\t') || !std::getline(fields, line.input, '\t') ||
        !std::getline(fields, line.output)) {
      std::fprintf(stderr, "peers_bench: malformed line of %s: %s\n", index.c_str(), text.c_str());
      return false;
    }
    line.count = std::atoi(count.c_str());
    line.with_peers = std::atoi(with_peers.c_str());
    for (std::size_t plus = with_peers.find('+'); plus != std::string::npos;) {
      const std::size_t next = with_peers.find('+', plus + 1);
      line.companions.push_back(with_peers.substr(plus + 1, next - plus - 1));
      plus = next;
    }
    lines.push_back(line);
  }
  sets.resize(lines.size());  // never resized again: the benchmarks keep pointers into it
  constexpr int implementations = 1 + peers::PEER_COUNT;
  for (std::size_t s = 0; s < lines.size(); ++s) {
    const Line& line = lines[s];
    PointSet& set = sets[s];
    set.entry = SfcalcEntry(line.function);
    if (!set.entry) {
      std::fprintf(stderr, "peers_bench: sfcalc has no %s\n", line.function.c_str());
      return false;
    }
    const int arity = set.entry->argument_count;
    set.args = ReadDoubles(line.input);
    if (set.args.size() != static_cast<std::size_t>(line.count) * arity) {
      std::fprintf(stderr,
                   "peers_bench: %s holds %zu doubles, not %d x %d\n",
                   line.input.c_str(),
                   set.args.size(),
                   line.count,
                   arity);
      return false;
    }
    const int count = line.count;
    std::vector<std::int8_t> has(implementations, 0), reports(count, 0);
    std::vector<double> values(static_cast<std::size_t>(implementations) * count,
                               peers::detail::NaN);
    set.impls.push_back("sfcalc");
    set.calls.push_back(Sfcalc(set.entry));
    has[0] = 1;
    const peers::Function* f = line.with_peers ? peers::Find(line.function) : nullptr;
    std::vector<int> slot{0};
    for (int p = 0; f != nullptr && p < peers::PEER_COUNT; ++p) {
      if (!f->peer[p]) continue;
      set.impls.push_back(peers::PEER_NAMES[p]);
      const Call call = f->peer[p];
      set.calls.push_back(call);
      has[1 + p] = 1;
      slot.push_back(1 + p);
    }
    for (const std::string& name : line.companions) {
      const sf::FunctionEntry* other = SfcalcEntry(name);
      if (!other || other->argument_count != arity) {
        std::fprintf(stderr, "peers_bench: no routine %s of %d arguments\n", name.c_str(), arity);
        return false;
      }
      set.impls.push_back("sfcalc " + name);
      set.calls.push_back(Sfcalc(other));
      slot.push_back(-1);  // timed only: its results are not written
    }
    double slowest = 0;
    for (std::size_t k = 0; k < set.calls.size(); ++k) {
      const double start = Seconds();
      for (int i = 0; i < count; ++i) {
        if (k == 0) sf::ClearMathError();
        const double v = set.calls[k](&set.args[static_cast<std::size_t>(i) * arity]);
        if (slot[k] >= 0) values[static_cast<std::size_t>(slot[k]) * count + i] = v;
        if (k == 0) reports[i] = static_cast<std::int8_t>(sf::LastMathError().kind);
      }
      slowest = std::max(slowest, Seconds() - start);
    }
    std::FILE* out = std::fopen(line.output.c_str(), "wb");
    if (!out) {
      std::perror(line.output.c_str());
      return false;
    }
    const std::int32_t header[2] = {count, implementations};
    std::fwrite(header, sizeof header, 1, out);
    std::fwrite(has.data(), 1, has.size(), out);
    std::fwrite(values.data(), sizeof(double), values.size(), out);
    std::fwrite(reports.data(), 1, reports.size(), out);
    if (std::fclose(out) != 0) return false;

    set.stride = std::max(1, static_cast<int>(std::ceil(slowest / 0.1)));
    for (int i = 0; i < count; i += set.stride)
      set.timed.insert(set.timed.end(),
                       set.args.begin() + static_cast<std::ptrdiff_t>(i) * arity,
                       set.args.begin() + static_cast<std::ptrdiff_t>(i + 1) * arity);
    const int n = static_cast<int>(set.impls.size());
    for (int r = 0; r < rounds; ++r)
      for (int j = 0; j < n; ++j) {
        const int k = (j + r) % n;
        const std::string name =
            "set:" + std::to_string(s) + "/" + set.impls[k] + "/round:" + std::to_string(r);
        const PointSet* p = &set;
        benchmark::RegisterBenchmark(name.c_str(), [p, k, arity](benchmark::State& state) {
          const int points = static_cast<int>(p->timed.size()) / arity;
          const Call& call = p->calls[k];
          for (auto _ : state)
            for (int i = 0; i < points; ++i)
              benchmark::DoNotOptimize(call(&p->timed[static_cast<std::size_t>(i) * arity]));
          state.counters["ns"] = benchmark::Counter(
              points, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
          state.counters["stride"] = p->stride;
        });
      }
  }
  return true;
}

// One-shot expression lines in sfcalc's grammar and muParser's, the same value in both (checked
// before the timing). sfcalc's ^ groups left to right and has no unary minus, so the lines avoid
// both.
struct Line {
  const char* sfcalc;
  const char* muparser;
};
// Powers are parenthesised because muParser groups ^ from the right: 2^3^2 would be 512 there and
// 64 in sfcalc. The natural logarithm is Log in one grammar and ln in the other. A new line must
// agree in both, or main stops before timing.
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

// A failed evaluation becomes NaN, which CheckLines counts as a mismatch.
double SfcalcLine(const char* text) {
  double result = 0;
  int position = 0;
  const int status = sf::Evaluate(text, &result, &position);
  return status == 0 ? result : std::nan("");
}

double MuparserLine(mu::Parser& parser, const char* text) {
  try {
    // Setting the expression discards the parsed form muParser keeps, so the Eval that follows
    // parses the text again and the timing covers parsing as well as arithmetic.
    parser.SetExpr(text);
    return parser.Eval();
  } catch (const mu::Parser::exception_type&) {
    return std::nan("");
  }
}

// Goes through all the lines even after a mismatch, so that one run reports every disagreement.
bool CheckLines() {
  sf::ResetTables();
  const auto parser = MakeParser();
  bool ok = true;
  for (const Line& line : kLines) {
    const double a = SfcalcLine(line.sfcalc), b = MuparserLine(*parser, line.muparser);
    // Written as a negated <= so that NaN from either side fails; a plain > would let it pass. The
    // tolerance is relative: for 1+2*3 it is 7e-13.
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

// One iteration evaluates the whole of kLines, so ns is the mean time per line over this mix. The
// tables are reset once, ahead of the timed loop.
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
      // Built inside the timed loop, so construction, both DefineConst calls and destruction count
      // towards the line's time.
      const auto parser = MakeParser();
      benchmark::DoNotOptimize(MuparserLine(*parser, line.muparser));
    }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(std::size(kLines)));
  state.counters["ns"] = benchmark::Counter(
      static_cast<double>(std::size(kLines)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The --segments run (see the top of the file).
int RunSets(const std::string& index, int rounds, int argc, char** argv) {
  static std::vector<PointSet> sets;
  if (!RegisterSets(index, rounds, sets)) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  gsl_set_error_handler_off();
  std::string index;
  int rounds = 5;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--segments=", 11) == 0)
      index = argv[i] + 11;
    else if (std::strncmp(argv[i], "--rounds=", 9) == 0)
      rounds = std::max(1, std::atoi(argv[i] + 9));
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
  if (!index.empty()) return RunSets(index, rounds, argc, argv);
  if (!CheckLines()) return 1;
  benchmark::RegisterBenchmark("Evaluator/sfcalc", EvaluatorSfcalc);
  benchmark::RegisterBenchmark("Evaluator/muParser", EvaluatorMuparser);
  benchmark::RegisterBenchmark("Evaluator/muParser (new parser per line)", EvaluatorMuparserFresh);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
