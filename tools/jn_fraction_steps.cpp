// Measures how many of the last steps of Jn's continued fraction two enclosing chains need before
// they meet (mathlib/bessel/jn.cpp, FractionDenominator), against k, the number of quarter-octaves
// by which n^2 exceeds x^2, and checks the number of steps Jn takes for each k: at least one more
// than the most needed. A standalone program, with the library's arithmetic (double,
// -ffp-contract=off):
//
//   g++ -O2 -ffp-contract=off tools/jn_fraction_steps.cpp -o /tmp/jn_fraction_steps
//   /tmp/jn_fraction_steps [cases per seed, default 3000000] [seeds, default 4]
//
// Half of the cases take n uniform on [2, 1000], half on [900, 1000] (the slowest to meet); x is
// uniform on (0, n], within 30% below n, or log-uniform over 40 e-folds below n, inside the
// region of the fraction. The chain from the start is the reference: a pair that meets on another
// value would disprove the enclosure, and is counted as "wrong".
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

constexpr int TERMS = 53;

std::uint64_t Bits(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, 8);
  return b;
}

// The whole chain f <- p - s / f from f = p = 2(n + 53), p = 2(n + 52) ... 2n.
double Whole(long long n, double x) {
  const double s = x * x;
  double p = 2.0 * (n + TERMS);
  double f = p;
  for (int i = 0; i < TERMS; ++i) {
    p = p - 2;
    f = p - s / f;
  }
  return f;
}

// The pair over the last `steps` steps, as Jn runs it; NaN where the two have not met.
double Pair(long long n, double x, int steps) {
  const double s = x * x;
  double p = 2.0 * (n + steps);
  double lo = p - s / static_cast<double>(n);
  double hi = p - s / (p + 2);
  for (int i = 0; i < steps; ++i) {
    p = p - 2;
    lo = p - s / lo;
    hi = p - s / hi;
  }
  return lo == hi ? lo : NAN;
}

// The number of steps Jn takes (TERMS: the whole chain).
int Taken(int k) {
  return k < 2 ? TERMS : (k >= 216 ? 1 : 3 + 200 / (k + 3));
}

}  // namespace

int main(int argc, char** argv) {
  const long cases = argc > 1 ? std::atol(argv[1]) : 3000000;
  const int seeds = argc > 2 ? std::atoi(argv[2]) : 4;
  static int worst[1001];
  static long count[1001];
  long wrong = 0;
  long measured = 0;
  for (int seed = 1; seed <= seeds; ++seed) {
    std::mt19937_64 gen(seed);
    std::uniform_real_distribution<double> u(0, 1);
    for (long t = 0; t < cases; ++t) {
      const long long n = (t & 1) ? 2 + static_cast<long long>(u(gen) * 999)
                                  : 900 + static_cast<long long>(u(gen) * 101);
      const double nd = static_cast<double>(n);
      const double x = (t % 3 == 0)   ? nd * u(gen)
                       : (t % 3 == 1) ? nd * (1 - 0.3 * u(gen))
                                      : nd * std::exp(-u(gen) * 40);
      const double m = nd + TERMS;
      const double gap = m - x;
      if (x < 0x1p-52 || x > nd || !(gap * gap * gap >= 274.625 * m)) continue;
      if (n > 400 && !(x < nd - 6 * std::cbrt(nd))) continue;
      const int k = static_cast<int>((Bits(nd * nd) - Bits(x * x)) >> 50);
      const int slot = k > 1000 ? 1000 : k;
      const double whole = Whole(n, x);
      int steps = 0;
      for (; steps < TERMS; ++steps) {
        const double v = Pair(n, x, steps);
        if (v == v) {
          if (v != whole) ++wrong;
          break;
        }
      }
      ++count[slot];
      ++measured;
      if (steps > worst[slot]) worst[slot] = steps;
    }
  }
  std::printf(
      "%ld cases, %ld where a pair met on another value than the whole chain\n", measured, wrong);
  int short_of = 0;
  std::printf("k  cases  most steps needed  steps taken\n");
  for (int k = 0; k <= 1000; ++k) {
    if (!count[k]) continue;
    const bool ok = Taken(k) >= TERMS || Taken(k) >= worst[k] + 1;
    if (!ok) ++short_of;
    std::printf("%d  %ld  %d  %d%s\n", k, count[k], worst[k], Taken(k), ok ? "" : "  (short)");
  }
  std::printf("%d values of k where the steps taken are not one more than the most needed\n",
              short_of);
  return wrong == 0 && short_of == 0 ? 0 : 1;
}
