// The digamma function ψ(x) = Γ'(x)/Γ(x).
#include "elementary/elementary.h"
#include "foundations/bits.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"
#include "foundations/series.h"
#include "gamma/gamma.h"

namespace sf {

namespace {

// Asymptotic series ψ(s) = ln s - 1/(2s) - z PSI_SERIES(z), z = 1/s², for s >= 10: the
// Bernoulli terms B(2k)/(2k) from k = 7 down to k = 1. Psi on [10, 1e6] measured 1.43 ulp.
// The doubles nearest them, from tools/exact_tables.py psi_series.
constexpr double PSI_SERIES[] = {
    0.08333333333333333,
    -0.021092796092796094,
    0.007575757575757576,
    -0.004166666666666667,
    0.003968253968253968,
    -0.008333333333333333,
    0.08333333333333333,
};

// ln s - 1/(2s) - z PSI_SERIES(z), z = 1/s², for s >= 10: ψ(s) by the asymptotic series.
double AsymptoticSeries(double s) {
  double y;
  if (s < 1e+17) {  // beyond, z PSI_SERIES(z) is below an ulp of ln s
    const double z = 1 / (s * s);
    y = z * PolyEval(z, PSI_SERIES, 6);
  } else {
    y = 0;
  }
  return Log(s) - 0.5 / s - y;
}

// The series at 10, computed once. Out of line: with the static inside Psi, GCC kept the s of
// Psi's shift loop in memory, a store and a load on every step.
[[gnu::noinline]] double SeriesAtTen() {
  static const double at_ten = AsymptoticSeries(10.0);
  return at_ten;
}

}  // namespace

// ψ(x). Non-positive x by the reflection ψ(x) = ψ(1 - x) - π / tan(πx); the integers 1 to 10 as
// harmonic sums; everything else shifted up past 10 by ψ(s) = ψ(s + 1) - 1/s and finished with
// the asymptotic series. On (0, 10) and x < 0 the error counts against the sum of the magnitudes
// of the terms combined (at least 1). Accuracy: the report's figures (docs/accuracy/figures.tsv).
double Psi(double x) {
  if (bits::ToBits(x) - 1 < bits::ToBits(0x1p-54) - 1) {  // 0 < x < 2^-54, by the bits
    // The shift below starts with w = 1/x, at least 2^54, and s = x + 1, which rounds to 1: the
    // terms 1/1 to 1/9 that follow are below half the spacing of the doubles at w and leave it
    // unchanged, and s ends at 10. So ψ(x) is the series at 10 less 1/x, the same operations on
    // the same values (the series is computed once).
    return SeriesAtTen() - 1 / x;
  }
  bool negative = false;
  double c = 0;
  if (x <= 0) {
    negative = true;
    const double q = x;
    double p = Floor(q);
    if (p == q) {  // zero, a negative integer or -infinity: a pole
      MathError("psi", SING);
      return NUM_MAX;
    }
    c = q - p;
    if (c == 0.5) {
      c = 0;  // the cotangent vanishes at the half-integers
    } else {
      if (c > 0.5) {  // tan(πc) from the nearer integer
        p = p + 1;
        c = q - p;
      }
      c = PI / Tan(PI * c);
    }
    x = 1 - x;
  }

  double y;
  if (x <= 10 && Floor(x) == x) {
    // ψ(n) = 1 + 1/2 + ... + 1/(n-1) - γ
    const int n = static_cast<int>(x);
    y = 0;
    for (int i = 1; i < n; ++i) y = y + 1.0 / i;
    y = y - EULER_GAMMA;
  } else {
    double s = x;
    double w = 0;
    while (s < 10) {
      w = w + 1 / s;
      s = s + 1;
    }
    y = AsymptoticSeries(s) - w;
  }

  if (negative) y = y - c;
  return y;
}

}  // namespace sf
