// Extended-precision kernels of 1F1(a; b; x): the power series summed in long double or in
// double-double, the exponential beyond the double range, and the leading term of the
// large-argument expansion with its prefactor.
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "gamma/gamma.h"
#include "hypergeometric/hyper_geo_internal.h"

namespace sf {

using dd::DoubleDouble;

namespace {

long double AbsL(long double v) {
  return v < 0 ? -v : v;
}

bool IsNonPositiveInteger(double v) {
  return v <= 0 && Floor(v) == v;
}

// 2^-66 and 2^-100: where the long double and the double-double sums stop.
constexpr long double EXTENDED_TAIL = 0x1p-66L;
constexpr double DOUBLE_DOUBLE_TAIL = 0x1p-100;

// Whether the terms after t_n are below tail |sum|. Once the index has passed the last sign
// change of (c)_n and (b)_n, the ratio of consecutive terms, (c+n) y / ((b+n) (n+1)) (next, for
// the one after t_n), bounds every later ratio q when c >= b (both factors then decrease); when
// c < b the first factor rises towards 1 and q = y / (n+1) bounds them. The remaining terms are
// at most |t_n| q / (1 - q), compared without a division.
bool TailNegligible(double c, double b, double y, int n, long double next, long double t,
                    long double sum, long double tail) {
  if (n <= -c || n <= -b) return false;
  if (c >= b) return next < 1 && t * next <= tail * sum * (1 - next);
  return y < n + 1 && t * y <= tail * sum * (n + 1 - y);
}

}  // namespace

long double HyperGeoExp(double x) {
  if (IsNan(x)) return x;
  if (x > 11400) return INF_VALUE;  // beyond the long double range
  if (x < -11400) return 0;
  // e^x = (e^(x/2^k))^(2^k); halving is exact, and each squaring doubles the relative error.
  int k = 0;
  double h = x;
  while (Abs(h) > 700) {
    h = 0.5 * h;
    ++k;
  }
  long double e = Exp(h);
  for (; k > 0; --k) e = e * e;
  return e;
}

// t_0 = 1, t_n = t_(n-1) (c+n-1) y / ((b+n-1) n). The sum ends when a factor c+n-1 is 0 (c a
// non-positive integer), or once the geometric bound of the remaining terms falls below 2^-66
// of the sum.
HyperGeoSum HyperGeoSeriesExtended(DoubleDouble c, double b, double y, int max_terms) {
  long double cn = static_cast<long double>(c.hi) + c.lo;  // c + n - 1
  long double bn = b;                                      // b + n - 1
  long double t = 1;
  long double r = cn * y / bn;  // t_1 / t_0; each ratio is formed once, for the stopping test
  HyperGeoSum s{1, 0, 1, 0, false};
  for (int n = 1; n <= max_terms; ++n) {
    if (cn == 0) {
      s.settled = true;
      return s;
    }
    t = t * r;
    s.value += t;
    s.moment += n * t;
    s.magnitude += AbsL(t);
    s.terms = n;
    cn += 1;
    bn += 1;
    r = cn * y / (bn * (n + 1));
    if (TailNegligible(c.hi, b, y, n, AbsL(r), AbsL(t), AbsL(s.value), EXTENDED_TAIL)) {
      s.settled = true;
      return s;
    }
    if (!(s.magnitude <= 1e4000L)) break;  // no finite sum
  }
  return s;
}

HyperGeoSum HyperGeoSeriesDoubleDouble(DoubleDouble c, double b, double y, int max_terms) {
  DoubleDouble cn = c;
  DoubleDouble bn{b, 0};
  DoubleDouble t{1, 0};
  DoubleDouble sum{1, 0};
  DoubleDouble moment{0, 0};
  HyperGeoSum s{1, 0, 1, 0, false};
  for (int n = 1; n <= max_terms; ++n) {
    if (cn.hi == 0) {
      s.settled = true;
      break;
    }
    t = dd::Div(dd::Mul(dd::Mul(t, cn), y), dd::Mul(bn, static_cast<double>(n)));
    sum = dd::Add(sum, t);
    moment = dd::Add(moment, dd::Mul(t, static_cast<double>(n)));
    s.magnitude += Abs(t.hi);
    s.terms = n;
    cn = dd::Add(cn, 1.0);
    bn = dd::Add(bn, 1.0);
    const long double next = AbsL(static_cast<long double>(cn.hi) * y / (bn.hi * (n + 1.0L)));
    if (TailNegligible(c.hi, b, y, n, next, Abs(t.hi), Abs(sum.hi), DOUBLE_DOUBLE_TAIL)) {
      s.settled = true;
      break;
    }
    if (!IsFinite(sum.hi) || !IsFinite(t.hi)) break;
  }
  s.value = static_cast<long double>(sum.hi) + sum.lo;
  s.moment = static_cast<long double>(moment.hi) + moment.lo;
  return s;
}

bool Sum2F0(DoubleDouble p, DoubleDouble q, double y, long double* sum, long double* largest_term) {
  long double pn = static_cast<long double>(p.hi) + p.lo;
  long double qn = static_cast<long double>(q.hi) + q.lo;
  long double u = 1, f = 1, largest = 1, previous = 1;
  bool falling = false, settled = false;
  for (int n = 1; n <= 300; ++n) {
    if (pn == 0 || qn == 0) {
      settled = true;
      break;
    }
    u = u * pn * (qn / (n * static_cast<long double>(y)));
    f += u;
    const long double m = AbsL(u);
    if (m > largest) largest = m;
    if (m < previous) {
      falling = true;
    } else if (falling) {
      return false;  // past the smallest term without reaching the precision
    }
    previous = m;
    if (m <= 0x1p-62L * AbsL(f)) {
      settled = true;
      break;
    }
    pn += 1;
    qn += 1;
  }
  // Not settled, or the sum cancels (its terms rose far above it before they fell).
  if (!settled || !(largest <= 256 * AbsL(f))) return false;
  *sum = f;
  *largest_term = largest;
  return true;
}

// The leading term of the expansion, with c the first parameter of the term kept and y = |x|:
//   x > 0:  Gamma(b)/Gamma(a) e^x x^(a-b) 2F0(b-a, 1-a; ; 1/x)      (c = a),
//   x < 0:  Gamma(b)/Gamma(b-a) (-x)^-a 2F0(a, a-b+1; ; -1/x)       (c = b - a),
// both 2F0(b-c, 1-c; ; 1/y). The term left out has the relative size
// |Gamma(c)/Gamma(b-c)| y^(b-2c) e^-y. The prefactor's roundings (two Gamma values, a power, an
// exponential) come to about 20 ulp.
bool HyperGeoLargeArgument(double a, double b, double x, long double* value, double* err) {
  const double y = Abs(x);
  const DoubleDouble c = x > 0 ? DoubleDouble{a, 0} : dd::TwoSum(b, -a);
  const DoubleDouble p = x > 0 ? dd::TwoSum(b, -a) : DoubleDouble{a, 0};  // b - c
  const DoubleDouble q = dd::Add(DoubleDouble{1, 0}, dd::Neg(c));         // 1 - c
  // Gamma(b) and Gamma(c) in range; 1/Gamma(c) = 0 leaves only the other term.
  if (Abs(b) > 170 || Abs(c.hi) > 170 || IsNonPositiveInteger(c.hi)) return false;
  if (!IsNonPositiveInteger(p.hi)) {  // otherwise 1/Gamma(b-c) is 0 or nearly: no other term
    const double log_ratio = LogGamma(c.hi) - LogGamma(p.hi) + (b - 2 * c.hi) * Log(y) - y;
    if (!(log_ratio < -42)) return false;  // e^-42 < 2^-60
  }

  // 2F0(b-c, 1-c; ; 1/y).
  long double f, largest;
  if (!Sum2F0(p, q, y, &f, &largest)) return false;

  // Gamma(b) / Gamma(c.hi + c.lo), with Gamma(c.hi + c.lo) = Gamma(c.hi) (1 + psi(c.hi) c.lo),
  // whose next term, (psi^2 + psi') c.lo^2 / 2, is about the square of the correction next to
  // a pole of Gamma (psi' near psi^2): kept where that square is below 2^-52 and counted in the
  // bound (c = b - a within 1e-15 of -6 for b tiny gives a correction of 0.11).
  long double g = static_cast<long double>(Gamma(b)) / Gamma(c.hi);
  long double shift = 0;
  if (c.lo != 0) {
    shift = static_cast<long double>(Psi(c.hi)) * c.lo;
    if (!(AbsL(shift) < 0x1p-26L)) return false;
    g = g / (1 + shift);
  }
  // y^(c-b) (times e^y for x > 0), the exponent c - b = -(p.hi + p.lo) split so that Pow gets
  // an exact one: y^-p.hi (1 - p.lo ln y).
  // Outside the double range, y^(-p.hi) = (y^(-p.hi/2^j))^(2^j) (the halvings exact), each
  // squaring doubling Pow's few ulp.
  double h = -p.hi;
  long double power = Pow(y, h);
  int halvings = 0;
  while (!(power > 1e-300L && power < 1e300L) && halvings < 12) {
    h = 0.5 * h;
    ++halvings;
    power = Pow(y, h);
  }
  for (int j = 0; j < halvings; ++j) power = power * power;
  const double e = (40 + 8 * static_cast<double>(1 << halvings)) * MACH_EPS;
  if (p.lo != 0) power = power * (1 - static_cast<long double>(p.lo) * Log(y));
  if (x > 0) power = power * HyperGeoExp(y);
  *value = g * power * f;
  *err =
      e + static_cast<double>(largest / AbsL(f)) * 0x1p-60 + static_cast<double>(2 * shift * shift);
  return true;
}

}  // namespace sf
