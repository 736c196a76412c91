// Evaluates every public routine (those of the manifest, mathlib/manifest.h, in its order) over a
// fixed pseudo-random sample and prints one line per routine: its name, a 64-bit hash of the
// result bits together with the report (kind and routine text) left after each call, and the
// number of calls. Two builds of the
// library give the same lines exactly when every sampled result and report is the same, so a
// change meant to keep results bit for bit is checked by diffing the output of the two builds:
//
//   cmake --build build --target sfcalc_bit_sample
//   build/sfcalc_bit_sample > after.txt        (and the same in the other checkout)
//   diff before.txt after.txt
//   build/sfcalc_bit_sample --dump Jv          (every input and result of one routine, to find
//                                               the first difference)
//
// An output made before the routines came from the manifest has its lines in another order:
// compare it sorted, diff <(sort before.txt) <(sort after.txt).
//
// Options: --count N calls per routine (default 200000), --dump NAME. The file depends on the
// public header and the manifest alone, so with mathlib/manifest.h it can be copied into an older
// checkout whose header has the same routines and built there.
//
// Each routine's sample comes from its own generator, seeded from its name, so the sample of one
// routine does not depend on the others nor on their order. An argument is drawn from a mixture:
// special values (signed zeros, subnormals, the extremes, infinities, NaN), points within a few
// ulps of the switch points of the methods, integers, half-integers, any bit pattern (the whole
// range by magnitude, both signs), magnitudes spread evenly in the logarithm over [2^-10, 2^10]
// with either sign, and the interval (-1, 1).
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include <sfcalc/errors.h>
#include <sfcalc/sfcalc.h>

namespace {

// splitmix64: a small generator with a 64-bit state whose output is the same on every platform.
class Generator {
 public:
  explicit Generator(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // Uniform in [0, n).
  std::uint64_t Below(std::uint64_t n) { return Next() % n; }
  // Uniform in [0, 1), 53 random bits.
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

 private:
  std::uint64_t state_;
};

double FromBits(std::uint64_t bits) {
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

std::uint64_t ToBits(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

const double kSpecial[] = {0.0,
                           -0.0,
                           0x1p-1074,
                           -0x1p-1074,
                           0x1.fffffffffffffp-1023,
                           -0x1.fffffffffffffp-1023,
                           0x1p-1030,
                           -0x1p-1050,
                           0x1p-1022,
                           -0x1p-1022,
                           std::numeric_limits<double>::max(),
                           -std::numeric_limits<double>::max(),
                           kInf,
                           -kInf,
                           std::numeric_limits<double>::quiet_NaN(),
                           -std::numeric_limits<double>::quiet_NaN(),
                           1.0,
                           -1.0,
                           0.5,
                           -0.5,
                           2.0,
                           -2.0,
                           1 - 0x1p-53,
                           1 + 0x1p-52,
                           -1 + 0x1p-53,
                           -1 - 0x1p-52,
                           0x1p-26,
                           0x1p-53,
                           0x1p1023,
                           3.141592653589793,
                           1.5707963267948966,
                           0.7853981633974483,
                           2.718281828459045};

// Points where methods switch over (or where a routine's domain or range ends), for the routines
// of the whole library; each is sampled with a few ulps on either side.
const double kSwitch[] = {1e-9,
                          1e-7,
                          1e-5,
                          1e-3,
                          0.125,
                          0.3,
                          0.5,
                          0.5238,
                          0.625,
                          0.66,
                          0.9,
                          1.5,
                          2.4142135623730951,
                          3,
                          4,
                          5,
                          8,
                          10,
                          13,
                          16,
                          20,
                          22.6,
                          25,
                          26.6,
                          26.64,
                          30,
                          32,
                          33,
                          34,
                          35,
                          37.67,
                          38.5,
                          45,
                          50,
                          60,
                          88,
                          90,
                          100,
                          128,
                          135,
                          150,
                          160,
                          170,
                          171.6,
                          180,
                          200,
                          256,
                          270,
                          300,
                          360,
                          500,
                          700,
                          709.78,
                          710.48,
                          717.04,
                          750,
                          1000,
                          1001,
                          2000,
                          1e4,
                          3e4,
                          1e5,
                          1e8,
                          0x1p30,
                          3.4e9,
                          0x1p31,
                          1e14,
                          1e300,
                          2.556348e305,
                          0.1353352832366127,
                          1.2664165549094176e-14,
                          0.8646647167633873};

const char* RoutineText(const char* routine) {
  return routine != nullptr ? routine : "(null)";
}

// FNV-1a over bytes.
class Hash {
 public:
  void Add(const void* data, std::size_t size) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      value_ ^= p[i];
      value_ *= 0x100000001b3ULL;
    }
  }
  void AddWord(std::uint64_t w) { Add(&w, sizeof w); }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

double Argument(Generator& g) {
  const std::uint64_t tier = g.Below(100);
  if (tier < 8) return kSpecial[g.Below(sizeof kSpecial / sizeof kSpecial[0])];
  if (tier < 20) {
    double x = kSwitch[g.Below(sizeof kSwitch / sizeof kSwitch[0])];
    const int ulps = static_cast<int>(g.Below(9)) - 4;
    for (int i = 0; i < ulps; ++i) x = std::nextafter(x, kInf);
    for (int i = 0; i > ulps; --i) x = std::nextafter(x, -kInf);
    return g.Below(2) ? -x : x;
  }
  if (tier < 30) {
    static const std::int64_t kBounds[] = {10, 100, 1000, 2147483648LL};
    const std::int64_t n = kBounds[g.Below(4)];
    return static_cast<double>(static_cast<std::int64_t>(g.Below(2 * n + 1)) - n);
  }
  if (tier < 38) return static_cast<double>(static_cast<std::int64_t>(g.Below(801)) - 400) + 0.5;
  if (tier < 58) return FromBits(g.Next());
  if (tier < 90) {
    const double x = std::exp2(-10 + 20 * g.Unit());
    return g.Below(2) ? -x : x;
  }
  return 2 * g.Unit() - 1;
}

int Order(Generator& g) {
  static const int kOrders[] = {0,    1,     -1,    2,     -2,    31,      32,      127,
                                128,  129,   499,   500,   501,   999,     1000,    1001,
                                1002, -1001, 29999, 30000, 30001, INT_MAX, INT_MIN, INT_MIN + 1};
  const std::uint64_t tier = g.Below(100);
  if (tier < 50) return static_cast<int>(g.Below(41)) - 20;
  if (tier < 75) return static_cast<int>(g.Below(2201)) - 1100;
  if (tier < 85) return kOrders[g.Below(sizeof kOrders / sizeof kOrders[0])];
  return static_cast<int>(static_cast<std::uint32_t>(g.Next()));
}

// A routine of one to four double arguments, or of an int order and a double; without a
// function, LogGamma with the sign.
struct Routine {
  const char* name;
  int arity = 1;       // the number of double arguments
  bool order = false;  // an int order comes first
  double (*f1)(double) = nullptr;
  double (*f2)(double, double) = nullptr;
  double (*f3)(double, double, double) = nullptr;
  double (*f4)(double, double, double, double) = nullptr;
  double (*fn)(int, double) = nullptr;

  explicit Routine(const char* n) : name(n) {}
  Routine(const char* n, double (*f)(double)) : name(n), f1(f) {}
  Routine(const char* n, double (*f)(double, double)) : name(n), arity(2), f2(f) {}
  Routine(const char* n, double (*f)(double, double, double)) : name(n), arity(3), f3(f) {}
  Routine(const char* n, double (*f)(double, double, double, double)) : name(n), arity(4), f4(f) {}
  Routine(const char* n, double (*f)(int, double)) : name(n), order(true), fn(f) {}
};

// Every routine of the manifest, in its order; the sign form of LogGamma is LogGammaSign.
#define SF_BIT_SAMPLE_D_D(name) Routine(#name, static_cast<double (*)(double)>(sf::name)),
#define SF_BIT_SAMPLE_D_DD(name) Routine(#name, static_cast<double (*)(double, double)>(sf::name)),
#define SF_BIT_SAMPLE_D_DDD(name) \
  Routine(#name, static_cast<double (*)(double, double, double)>(sf::name)),
#define SF_BIT_SAMPLE_D_DDDD(name) \
  Routine(#name, static_cast<double (*)(double, double, double, double)>(sf::name)),
#define SF_BIT_SAMPLE_D_ID(name) Routine(#name, static_cast<double (*)(int, double)>(sf::name)),
#define SF_BIT_SAMPLE_D_D_SIGN(name) Routine(#name "Sign"),
const Routine kRoutines[] = {
#define SF_ROUTINE(name, signature, ...) SF_BIT_SAMPLE_##signature(name)
#include "mathlib/manifest.h"
#undef SF_ROUTINE
};

std::uint64_t Seed(const char* name) {
  Hash h;
  h.Add(name, std::strlen(name));
  return h.value();
}

// Calls the routine on one sample point; the result, the report and, for LogGammaSign, the sign
// go into the hash, and with dump set they are printed.
void Call(const Routine& r, Generator& g, Hash& hash, bool dump) {
  double a[4] = {0, 0, 0, 0};
  int n = 0;
  if (r.order) n = Order(g);
  for (int i = 0; i < r.arity; ++i) a[i] = Argument(g);
  int sign = 0;
  sf::ClearMathError();
  double y;
  if (r.order) {
    y = r.fn(n, a[0]);
  } else if (r.f1 != nullptr) {
    y = r.f1(a[0]);
  } else if (r.f2 != nullptr) {
    y = r.f2(a[0], a[1]);
  } else if (r.f3 != nullptr) {
    y = r.f3(a[0], a[1], a[2]);
  } else if (r.f4 != nullptr) {
    y = r.f4(a[0], a[1], a[2], a[3]);
  } else {
    y = sf::LogGamma(a[0], &sign);
  }
  const sf::MathErrorReport report = sf::LastMathError();
  const char* routine = RoutineText(report.routine);
  hash.AddWord(ToBits(y));
  hash.AddWord(static_cast<std::uint64_t>(static_cast<int>(report.kind)));
  hash.Add(routine, std::strlen(routine) + 1);
  hash.AddWord(static_cast<std::uint64_t>(static_cast<std::int64_t>(sign)));
  if (dump) {
    if (r.order) std::printf("%d ", n);
    for (int i = 0; i < r.arity; ++i) std::printf("%a ", a[i]);
    std::printf("-> %a (%016llx) %d %s",
                y,
                static_cast<unsigned long long>(ToBits(y)),
                static_cast<int>(report.kind),
                routine);
    if (sign != 0) std::printf(" sign %d", sign);
    std::printf("\n");
  }
}

int Usage() {
  std::fprintf(stderr, "usage: sfcalc_bit_sample [--count N] [--dump NAME]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  long count = 200000;
  std::string dump;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--count" && i + 1 < argc) {
      char* end = nullptr;
      count = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || count < 0) return Usage();
    } else if (arg == "--dump" && i + 1 < argc) {
      dump = argv[++i];
    } else {
      return Usage();
    }
  }
  bool found = dump.empty();
  for (const Routine& r : kRoutines) {
    const bool dumping = dump == r.name;
    if (!dump.empty() && !dumping) continue;
    found = true;
    Generator g(Seed(r.name));
    Hash hash;
    for (long i = 0; i < count; ++i) Call(r, g, hash, dumping);
    if (!dumping) {
      std::printf(
          "%-12s %016llx %ld\n", r.name, static_cast<unsigned long long>(hash.value()), count);
    }
  }
  if (!found) {
    std::fprintf(stderr, "sfcalc_bit_sample: no routine named %s\n", dump.c_str());
    return 2;
  }
  return 0;
}
