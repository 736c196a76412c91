// Accuracy harness: evaluates one sfcalc routine (a routine of the manifest, mathlib/manifest.h)
// and each peer that has the function on the argument tuples of a file, and writes the results, sfcalc's report for each point and the mean
// time per call of each implementation.
//
//   harness FUNCTION INPUT OUTPUT     INPUT: count x arity doubles (native byte order)
//   harness --list                    one line per function: name, arity, the peers it has
//
// OUTPUT, native byte order: int32 count, int32 implementations (1 + the peers), then per
// implementation an int8 (1 where it has the function) and a double (ns per call, 0 without the
// function), then per implementation count doubles (NaN without the function), then count int8
// report kinds of sfcalc (0: none; 1 to 6: sfcalc's kinds DOMAIN to PLOSS; 7: any other code).
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "eval/registry.h"
#include "mathlib/library.h"
#include "peers.h"

namespace {

using Call = peers::Call;

// sfcalc's routine of that name: the calculator's table entry or the library-only one (the
// manifest's routines of double arguments; an integer order is rounded as in the table).
const sf::FunctionEntry* SfcalcEntry(const std::string& name) {
  if (const sf::FunctionEntry* entry = sf::FindFunction(name.c_str())) return entry;
  return sf::FindLibraryFunction(name.c_str());
}

// Each peers' row names a routine of the manifest with its argument count.
bool PeersMatchTheManifest() {
  bool ok = true;
  for (const peers::Function& f : peers::FUNCTIONS) {
    const sf::FunctionEntry* entry = SfcalcEntry(f.name);
    if (!entry || entry->argument_count != f.argument_count) {
      std::fprintf(stderr,
                   "harness: the peers' row %s (%d arguments) is not a routine of the "
                   "manifest\n",
                   f.name,
                   f.argument_count);
      ok = false;
    }
  }
  return ok;
}

double Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

volatile double sink;

// Mean ns per call over all points; repeated until 20 ms have passed (at most 50 passes).
double TimePerCall(const std::vector<double>& args, int arity, int count,
                   const std::function<double(const double*)>& f) {
  if (count == 0) return 0;
  double total = 0, start = Seconds();
  long calls = 0;
  for (int pass = 0; pass < 50; ++pass) {
    double s = 0;
    for (int i = 0; i < count; ++i) s += f(&args[static_cast<std::size_t>(i) * arity]);
    sink = s;
    calls += count;
    total = Seconds() - start;
    if (total > 0.02) break;
  }
  return total * 1e9 / static_cast<double>(calls);
}

}  // namespace

int main(int argc, char** argv) {
  gsl_set_error_handler_off();
  if (!PeersMatchTheManifest()) return 2;
  if (argc == 2 && std::string(argv[1]) == "--list") {
    // The manifest's routines of double arguments, in manifest order.
    for (int i = 0; const sf::RoutineInfo* info = sf::RoutineAt(i); ++i) {
      const sf::FunctionEntry* entry = SfcalcEntry(info->name);
      if (!entry || entry->info != info) continue;  // the sign form of LogGamma
      std::printf("%s\t%d", info->name, entry->argument_count);
      if (const peers::Function* f = peers::Find(info->name))
        for (int p = 0; p < peers::PEER_COUNT; ++p)
          if (f->peer[p]) std::printf("\t%s", peers::PEER_NAMES[p]);
      std::printf("\n");
    }
    return 0;
  }
  if (argc != 4) {
    std::fprintf(stderr, "usage: harness FUNCTION INPUT OUTPUT | harness --list\n");
    return 2;
  }
  const std::string name = argv[1];
  const sf::FunctionEntry* entry = SfcalcEntry(name);
  if (!entry) {
    std::fprintf(stderr, "harness: sfcalc has no %s\n", name.c_str());
    return 2;
  }
  const int arity = entry->argument_count;
  const peers::Function* function = peers::Find(name);  // nullptr: no peer has it
  const std::function<double(const double*)> sfcalc = [entry](const double* a) {
    return sf::CallFunction(*entry, a);
  };

  std::FILE* in = std::fopen(argv[2], "rb");
  if (!in) {
    std::perror(argv[2]);
    return 1;
  }
  std::vector<double> args;
  double buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, sizeof(double), 4096, in)) > 0)
    args.insert(args.end(), buffer, buffer + got);
  std::fclose(in);
  const int count = static_cast<int>(args.size() / arity);

  constexpr int implementations = 1 + peers::PEER_COUNT;
  std::vector<std::vector<double>> values(implementations,
                                          std::vector<double>(count, peers::detail::NaN));
  std::vector<std::int8_t> reports(count);
  std::int8_t has[implementations] = {1};
  double ns[implementations] = {0};

  for (int i = 0; i < count; ++i) {
    sf::ClearMathError();
    values[0][i] = sfcalc(&args[static_cast<std::size_t>(i) * arity]);
    reports[i] = static_cast<std::int8_t>(sf::LastMathError().kind);
  }
  ns[0] = TimePerCall(args, arity, count, sfcalc);
  for (int p = 0; p < peers::PEER_COUNT; ++p) {
    const Call call = function ? function->peer[p] : nullptr;
    if (!call) continue;
    has[1 + p] = 1;
    for (int i = 0; i < count; ++i)
      values[1 + p][i] = call(&args[static_cast<std::size_t>(i) * arity]);
    ns[1 + p] = TimePerCall(args, arity, count, call);
  }

  std::FILE* out = std::fopen(argv[3], "wb");
  if (!out) {
    std::perror(argv[3]);
    return 1;
  }
  const std::int32_t header[2] = {count, implementations};
  std::fwrite(header, sizeof header, 1, out);
  for (int k = 0; k < implementations; ++k) {
    std::fwrite(&has[k], 1, 1, out);
    std::fwrite(&ns[k], sizeof(double), 1, out);
  }
  for (int k = 0; k < implementations; ++k)
    std::fwrite(values[k].data(), sizeof(double), static_cast<std::size_t>(count), out);
  std::fwrite(reports.data(), 1, static_cast<std::size_t>(count), out);
  return std::fclose(out) == 0 ? 0 : 1;
}
