// The large-argument expansion of 1F1(a; b; x) for parameters beyond the range of Gamma: the
// prefactor as the exponential of a sum of logarithms, all in long double.
#include <cmath>

#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "gamma/gamma.h"
#include "hypergeometric/hyper_geo_internal.h"

namespace sf {

using dd::DoubleDouble;

namespace {

constexpr long double ULP_L = 0x1p-63L;

long double AbsL(long double v) {
  return v < 0 ? -v : v;
}

bool IsNonPositiveInteger(double v) {
  return v <= 0 && Floor(v) == v;
}

// The sum after the leading terms of Stirling's series for ln Gamma(w), w above 170, to w^-11.
long double StirlingTail(long double w) {
  const long double iw = 1 / w, iw2 = iw * iw;
  return iw *
         (1.0L / 12 +
          iw2 * (-1.0L / 360 +
                 iw2 * (1.0L / 1260 +
                        iw2 * (-1.0L / 1680 + iw2 * (1.0L / 1188 + iw2 * (-691.0L / 360360))))));
}

// ln Gamma(b) - ln Gamma(c) for b and c above 170 with d = b - c at most c/4 in magnitude, from
// Stirling's series as a difference, so that the parts of size b ln b do not cancel:
//   (b - 1/2) ln(1 + d/c) + d (ln c - 1) + S(b) - S(c),
// ln(1 + d/c) = 2 atanh(s), s = d / (2c + d), |s| <= 1/7, by its series to s^29. err: an
// absolute bound, 2^-61 of the parts' sizes.
long double LogGammaRatio(double b, long double c, long double d, long double* err) {
  const long double s = d / (2 * c + d), s2 = s * s;
  long double sum = 0;
  for (int k = 14; k >= 1; --k) sum = (sum + 1.0L / (2 * k + 1)) * s2;
  const long double log_ratio = 2 * s * (1 + sum);
  const long double first = (b - 0.5L) * log_ratio;
  const long double second = d * (LogLong(c) - 1);
  const long double tails = StirlingTail(b) - StirlingTail(c);
  *err = 4 * ULP_L * (AbsL(first) + AbsL(second) + AbsL(d) + AbsL(tails) + 1e-3L);
  return first + second + tails;
}

}  // namespace

// The leading term of the expansion as in HyperGeoLargeArgument, with c the first parameter of
// the term kept, p = b - c and y = |x|:
//   x > 0:  Gamma(b)/Gamma(a) e^x x^(a-b) 2F0(b-a, 1-a; ; 1/x)      (c = a),
//   x < 0:  Gamma(b)/Gamma(b-a) (-x)^-a 2F0(a, a-b+1; ; -1/x)       (c = b - a),
// the prefactor e^L with L = ln|Gamma(b)| - ln|Gamma(c)| - p ln y (+ y), each part in long
// double; err counts 2^-63 of the parts' magnitudes, which L cancels.
bool HyperGeoLargeArgumentWide(double a, double b, double x, long double* value, double* err) {
  const double y = Abs(x);
  const DoubleDouble c = x > 0 ? DoubleDouble{a, 0} : dd::TwoSum(b, -a);
  const DoubleDouble p = x > 0 ? dd::TwoSum(b, -a) : DoubleDouble{a, 0};
  const DoubleDouble q = dd::Add(DoubleDouble{1, 0}, dd::Neg(c));
  if (IsNonPositiveInteger(c.hi) || IsNonPositiveInteger(b)) return false;
  if (!(Abs(a) < 1e15 && Abs(b) < 1e15)) return false;  // where the logarithms hold
  if (!IsNonPositiveInteger(p.hi)) {
    int s1 = 0, s2 = 0;
    const double log_ratio =
        LogGamma(c.hi, &s1) - LogGamma(p.hi, &s2) + (b - 2 * c.hi) * Log(y) - y;
    if (!(log_ratio < -42)) return false;
  }
  long double f, largest;
  if (!Sum2F0(p, q, y, &f, &largest)) return false;

  const long double cl = static_cast<long double>(c.hi) + c.lo;
  const long double pl = static_cast<long double>(p.hi) + p.lo;
  const long double ly = LogLong(y);
  const long double power = -pl * ly;
  long double l, e;
  int sb = 1, sc = 1;
  if (b > 170 && c.hi > 170 && AbsL(pl) <= 0.25L * cl) {
    // Gamma(b) / Gamma(c) with b - c = p small beside them: the log-gamma difference directly
    // (its parts of size b ln b would cancel to 2^-63 of b ln b).
    long double er = 0;
    l = LogGammaRatio(b, cl, pl, &er) + power;
    e = er + 4 * ULP_L * AbsL(power);
  } else {
    long double eb = 0, ec = 0;
    const long double gb = LogGammaLong(b, &sb, &eb);
    long double gc = LogGammaLong(c.hi, &sc, &ec);
    if (c.lo != 0) {
      // ln Gamma(c.hi + c.lo) = ln Gamma(c.hi) + psi(c.hi) c.lo + O((psi' c.lo)^2): kept only
      // where that square is negligible (not next to a pole of Gamma, where psi is huge).
      const long double shift = static_cast<long double>(Psi(c.hi)) * c.lo;
      if (!(AbsL(shift) < 0x1p-31L)) return false;
      gc += shift;
    }
    l = gb - gc + power;
    e = eb + ec + 4 * ULP_L * (AbsL(power) + AbsL(gb) + AbsL(gc));
  }
  if (x > 0) {
    l += y;
    e += 2 * ULP_L * y;
  }
  if (!(l < 11000 && l > -11000)) return false;
  *value = (sb * sc) * ExpLong(l) * f;
  *err = static_cast<double>(e + 4 * ULP_L * (AbsL(l) + 1)) + 4 * MACH_EPS +
         static_cast<double>(largest / AbsL(f)) * 0x1p-60;
  return true;
}

}  // namespace sf
