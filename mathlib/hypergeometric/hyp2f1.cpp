// Gauss hypergeometric function 2F1(a, b; c; x).
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/double_double.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"
#include "gamma/gamma.h"
#include "hypergeometric/hyp2f1_internal.h"
#include "hypergeometric/hypergeometric.h"
#include "hypergeometric/hypergeometric_internal.h"

namespace sf {

namespace {

using dd::DoubleDouble;

// Parameters within this distance of an integer count as that integer.
constexpr double INTEGER_TOLERANCE = 1e-13;

// The double-precision series (and its form after Pfaff's transformation) stands where its sum
// settled and its largest term is below this many times the sum: measured, its error there
// stays under 100 units of the scale.
constexpr double SERIES_TRUSTED = 64;
// ... and, after Pfaff's transformation, where the rounding of c - b (or c - a) is below this
// many units of the smallest factor c - b + k of its terms.
constexpr double SERIES_TRUSTED_ROUNDING = 256;

// The largest |a|, |b|, |c| for the double-double methods (the gamma-function products of the
// connection formula stay finite).
constexpr double MAX_PARAMETER = 150;

// Beyond this |a|, |b| or |c|, for |x| < 1, the wide sum (Hyp2F1Wide) where the double series
// is not trusted ...
constexpr double WIDE_PARAMETER = 10;
// ... and where its estimate is below this (it settled within its terms).
constexpr double WIDE_TRUSTED = 1e-15;
// Up to this |a|, |b|, |c| (a + k stays exact in the wide format, and the powers of 1 - x in
// reach).
constexpr double WIDE_MAX_PARAMETER = 0x1p20;

double Larger(double u, double v) {
  return u > v ? u : v;
}

bool IsNonPositiveInteger(double v) {
  return v <= 0 && Abs(v - Round(v)) < INTEGER_TOLERANCE;
}

// The last step of every evaluation: the reports. An estimate past 1e-9 leaves no digit worth
// giving (total loss, NAN_VALUE); past 1e-12, the partial loss. A value beyond the doubles is
// the overflow.
double Finish(double y, double err) {
  if (!(err <= 1e-9) || IsNan(y)) {
    MathError("hyp2f1", TLOSS);
    return NAN_VALUE;
  }
  if (err > 1e-12) MathError("hyp2f1", PLOSS);
  if (Abs(y) > NUM_MAX) {
    MathError("hyp2f1", OVERFLOW);
    return y > 0 ? NUM_MAX : -NUM_MAX;
  }
  return y;
}

// A pole of 2F1, or a series that diverges.
double Overflow() {
  MathError("hyp2f1", OVERFLOW);
  return NUM_MAX;
}

DoubleDouble Pair(double v) {
  return DoubleDouble{v, 0};
}

// v^p for v = hi + lo: the low part as a first-order correction, or, where p lo/hi is beyond
// 2^-30 (a huge p), as the factor e^(p lo/hi), whose neglected terms (p (lo/hi)^2) stay below
// 2^-53 while |p| < 2^52.
double PowPair(DoubleDouble v, double p) {
  const double t = p * (v.lo / v.hi);
  if (Abs(t) > 0x1p-30) return Pow(v.hi, p) * Exp(t);
  return Pow(v.hi, p) * (1 + t);
}

// v is exactly a non-positive integer.
bool ExactNonPositiveInteger(double v) {
  return v <= 0 && v == Round(v);
}

// The most terms of a polynomial summed in double-double (about 0.1 ms).
constexpr double MAX_POLYNOMIAL_DEGREE = 1000;

// The terminating series of a polynomial (a or b a non-positive integer that ends it before any
// (c)_k reaches zero), summed in double-double at any x. Of higher degree, for |x| <= 1 the
// general evaluation in double precision with its own estimate; beyond, out of reach.
double Polynomial(double a, double b, double c, double x) {
  double err = 0;
  // The degree: the smaller of -a and -b among those that are non-positive integers.
  double degree = INF_VALUE;
  if (ExactNonPositiveInteger(a)) degree = -a;
  if (ExactNonPositiveInteger(b) && -b < degree) degree = -b;
  if (degree > MAX_POLYNOMIAL_DEGREE) {
    if (Abs(x) <= 1) {
      const double y = Hyp2F1Transform(a, b, c, x, &err);
      return Finish(y, err);
    }
    MathError("hyp2f1", TLOSS);
    return NAN_VALUE;
  }
  const DoubleDouble y = Hyp2F1SeriesDD(Pair(a), Pair(b), Pair(c), Pair(x), &err);
  return Finish(dd::ToDouble(y), err);
}

// The double-double series, rounded.
double Series(DoubleDouble a, DoubleDouble b, DoubleDouble c, DoubleDouble z, double* err) {
  return dd::ToDouble(Hyp2F1SeriesDD(a, b, c, z, err));
}

// The connection formula is ill-conditioned where its two parts are much larger than their sum
// (large c against a and b, where the power series converges fast instead). Past this estimate
// the series in the other argument is tried as well, and the better estimate wins.
constexpr double CONNECTION_TRUSTED = 1e-14;

// 2F1 for 1/2 < x < 1 in double-double: the connection formula to 1 - x, or where it cancels
// (x <= 0.97) the series in x if its estimate is better.
double AboveHalf(double a, double b, double c, double x, double* err) {
  double y = Hyp2F1OneMinus(Pair(a), Pair(b), c, Pair(1 - x), err);
  if (*err > CONNECTION_TRUSTED && x <= 0.97) {
    double err2 = 0;
    const double y2 = Series(Pair(a), Pair(b), Pair(c), Pair(x), &err2);
    if (err2 < *err) {
      y = y2;
      *err = err2;
    }
  }
  return y;
}

// The larger part of the connection formula to 1 - x, Gamma(c) Gamma(d) / (Gamma(c-a) Gamma(c-b))
// or (1-x)^d Gamma(c) Gamma(-d) / (Gamma(a) Gamma(b)) with d = c - a - b, beyond 2^1030 and 2^20
// above the other (so that the series beside them, near 1, cannot bring the value back).
bool BeyondTheDoubles(double a, double b, double c, double x) {
  const double d = c - a - b;
  const double first = LogGamma(c) + LogGamma(d) - LogGamma(c - a) - LogGamma(c - b);
  const double second = LogGamma(c) + LogGamma(-d) - LogGamma(a) - LogGamma(b) + d * Log(1 - x);
  if (!IsFinite(first) || !IsFinite(second)) return false;
  const double larger = Larger(first, second);
  const double smaller = first + second - larger;
  return larger > 1030 * LN_2 && larger - smaller > 20 * LN_2;
}

// AboveHalf for large parameters, where its estimate can miss by far (the rounding of the
// gamma-function products in the connection formula): the value also with a and b exchanged,
// whose arithmetic differs, and their difference joins the estimate.
double AboveHalfChecked(double a, double b, double c, double x) {
  double err = 0, err2 = 0;
  const double y = AboveHalf(a, b, c, x, &err);
  const double y2 = AboveHalf(b, a, c, x, &err2);
  // (A NaN gap, from infinite values, makes the total loss; but the same infinity twice is the
  // overflow where the larger part of the connection formula, by its gamma-function factors and
  // power of 1 - x, lies beyond 2^1030 and 2^20 above the other part.)
  double gap = Abs(y - y2) / Abs(y);
  if (y == y2 && !IsFinite(y) && BeyondTheDoubles(a, b, c, x)) gap = 0;
  // (A NaN estimate, from parts beyond the doubles, is the total loss: Larger would drop it.)
  if (IsNan(err) || IsNan(err2)) return Finish(y, 1);
  return Finish(y, Larger(Larger(err, err2), gap <= 0x1p-46 ? 0 : gap));
}

// 2F1 for x < 1 away from the poles in c, in double-double: the series in the
// argument of least modulus among x (0 <= x <= 1/2), x/(x-1) (-1 <= x < 0, Pfaff's
// transformation), 1 - x (x > 1/2) and 1/(1-x) (x < -1: Pfaff's transformation, then the
// connection formula to 1 - y).
// Where the connection formula cancels, the series in x (x <= 0.97) or in x/(x-1)
// (x >= -20) takes over if its estimate is better.
double Accurate(double a, double b, double c, double x) {
  // Below -1 the value is (1-x)^(-a) times a sum whose leading part is of order 1 when a is the
  // smaller of a and b (2F1 is symmetric in them). Where (1-x)^(-a) would leave the double range
  // with the larger a, the smaller is taken, so that the prefactor leaves it only where the value
  // does.
  if (x < -1 && a > b && Abs(a * Log(1 - x)) > 700) {
    const double t = a;
    a = b;
    b = t;
  }
  // A parameter below 2^-40 in magnitude goes first, where Pfaff's transformation keeps it as a
  // factor of every term after the first: in the other place it enters only through c - b and
  // the gamma-function ratios of the connection formula, which lose its share of the value.
  if (x < -1 && Abs(b) < Abs(a) && Abs(b) < 0x1p-40) {
    const double t = a;
    a = b;
    b = t;
  }
  double err = 0;
  double y = 0;
  if (x > 0.5) {
    y = AboveHalf(a, b, c, x, &err);
  } else if (x >= 0) {
    y = Series(Pair(a), Pair(b), Pair(c), Pair(x), &err);
  } else {
    // (1-x)^-a 2F1(a, c-b; c; w) with w = x/(x-1) in (0, 1/2] for -1 <= x < 0; below x = -1,
    // 1 - w = 1/(1-x) and the connection formula.
    const DoubleDouble s = dd::TwoSum(1, -x);
    const DoubleDouble w = dd::Div(Pair(x), dd::TwoSum(x, -1));
    const DoubleDouble cb = dd::TwoSum(c, -b);
    if (x >= -1) {
      y = Series(Pair(a), cb, Pair(c), w, &err);
    } else {
      // Down to -20 the series in w (at most 0.952) first, whose estimate can be trusted; the
      // connection formula where it falls short (its own estimate misses where large c against
      // a and b makes its parts wrong rather than cancelling: 2F1(2, -0.5; 101.7; -2)).
      bool done = false;
      if (x >= -20) {
        y = Series(Pair(a), cb, Pair(c), w, &err);
        done = err <= CONNECTION_TRUSTED;
      }
      if (!done) {
        double err2 = 0;
        const double y2 = Hyp2F1OneMinus(Pair(a), cb, c, dd::Div(Pair(1), s), &err2);
        if (x < -20 || err2 < err) {
          y = y2;
          err = err2;
        }
      }
    }
    // Far below -1 the connection formula's second part carries (1-x)^(a-b) and the prefactor
    // (1-x)^(-a): each can leave the double range where their product, (1-x)^(-b), does not.
    // No value can be given then.
    if (!IsFinite(y)) {
      MathError("hyp2f1", TLOSS);
      return NAN_VALUE;
    }
    y = PowPair(s, -a) * y;
  }
  return Finish(y, err);
}

// A nonzero parameter below 2^-900, whose products in the double-double sums can pass into the
// subnormals, where the pairs lose their low parts (and with them the parameter's effect, of
// its own size, on the value).
bool TinyParameter(double a, double b, double c) {
  auto tiny = [](double v) { return v != 0 && Abs(v) < 0x1p-900; };
  return tiny(a) || tiny(b) || tiny(c);
}

// Accurate's double-double series for -1 <= x <= 1/2 (in x, or in x/(x-1) after Pfaff's
// transformation below 0), the same arithmetic, with its estimate.
double UnitSeries(double a, double b, double c, double x, double* err) {
  if (x >= 0) return Series(Pair(a), Pair(b), Pair(c), Pair(x), err);
  const DoubleDouble s = dd::TwoSum(1, -x);
  const DoubleDouble w = dd::Div(Pair(x), dd::TwoSum(x, -1));
  const DoubleDouble cb = dd::TwoSum(c, -b);
  const double y = Series(Pair(a), cb, Pair(c), w, err);
  return PowPair(s, -a) * y;
}

// Euler's transformation 2F1(a,b;c;x) = (1-x)^(c-a-b) 2F1(c-a, c-b; c; x), used when c - a or
// c - b is a non-positive integer, which makes the series on the right a polynomial.
double Euler(double a, double b, double c, double x) {
  double err = 0;
  const double power = Pow(1 - x, c - a - b);
  const double y = power * Hyp2F1Series(c - a, c - b, c, x, &err);
  return Finish(y, err);
}

// c - a exactly a non-positive integer (no rounding in the difference).
bool ExactNonPositiveDifference(double c, double a) {
  const DoubleDouble d = dd::TwoSum(c, -a);
  return d.lo == 0 && ExactNonPositiveInteger(d.hi);
}

// The double-precision series, in x for -1/2 <= x <= 0.9 and after Pfaff's transformation for
// -1 <= x < -1/2 (as Hyp2F1Transform computes them), where it is trusted: its sum settled and
// its largest term below SERIES_TRUSTED times the sum. Returns false elsewhere.
// *measured (where given): the largest term over the sum of the series summed, where it settled
// (0 elsewhere).
bool TrustedSeries(double a, double b, double c, double x, double* y, double* measured = nullptr) {
  double err = 0;
  double growth = 0;
  double rounding = 0;
  bool settled = false;
  double v;
  if (x < -0.5) {
    const double s = 1 - x;
    const double w = -x / s;
    // The rounding of c - b (or c - a) moves every factor p + k of the series by up to
    // 2^-53 |p|, that many units of the smallest |p + k|.
    double p;
    if (b > a) {
      p = c - b;
      const double power = Pow(s, -a);
      v = power * Hyp2F1SeriesChecked(a, p, c, w, &err, &settled, &growth);
    } else {
      p = c - a;
      const double power = Pow(s, -b);
      v = power * Hyp2F1SeriesChecked(p, b, c, w, &err, &settled, &growth);
    }
    if (dd::TwoSum(c, b > a ? -b : -a).lo != 0) {
      const double nearest = p > 0 ? p : Abs(p - Round(p));
      rounding = Abs(p) / nearest;
    }
  } else {
    v = Hyp2F1SeriesChecked(a, b, c, x, &err, &settled, &growth);
  }
  if (measured != nullptr) *measured = settled ? growth : 0;
  if (!settled || !(growth < SERIES_TRUSTED) || !(rounding < SERIES_TRUSTED_ROUNDING)) return false;
  *y = v;
  return true;
}

// Pfaff's transformation (1-x)^-p 2F1(p, c-q; c; x/(x-1)) for -1 <= x < 0, {p, q} = {a, b} in
// the order given, summed in double precision where trusted as in TrustedSeries: a quick try
// before the double-double sum.
bool TrustedPfaff(double p, double q, double c, double x, double* y, double* measured = nullptr) {
  const double s = 1 - x;
  const double w = -x / s;
  const double cq = c - q;
  double err = 0, growth = 0;
  bool settled = false;
  const double v = Hyp2F1SeriesChecked(p, cq, c, w, &err, &settled, &growth);
  double rounding = 0;
  if (dd::TwoSum(c, -q).lo != 0) rounding = Abs(cq) / (cq > 0 ? cq : Abs(cq - Round(cq)));
  if (measured != nullptr) *measured = settled ? growth : 0;
  if (!settled || !(growth < SERIES_TRUSTED) || !(rounding < SERIES_TRUSTED_ROUNDING)) return false;
  *y = Pow(s, -p) * v;
  return true;
}

// Below x = -1 with one parameter t so small that 2F1 = 1 + t g(p, c, x) (p the other one,
// g = sum over k >= 1 of (p)_k x^k / ((c)_k k), continued) rounds to 1: t times the bound
// 2^8 (1+|x|)^(max(0,-p)+1/4) (2+|p|+|c|)^(|p|+2) / min(1, distance of c from the non-positive
// integers) on |g| below 2^-60. (By Pfaff's transformation g = -log(1-x) + sum over k >= 1 of
// (c-p)_k w^k / ((c)_k k) with w = x/(x-1), whose terms go as k^(-p-1) w^k: |g| grows as
// (1-x)^max(0,-p) times a logarithm, which the power 1/4 covers; measured with mpmath on 2,000
// points with p, c in [-12, 12] and -x up to 1e300, the bound without its 2^8 is at least 2^4.3
// above |g|.) The transformations would carry t through gamma-function ratios at their poles,
// and lose it.
bool NegligibleParameter(double a, double b, double c, double x) {
  const double t = Abs(a) < Abs(b) ? Abs(a) : Abs(b);
  const double p = Abs(a) < Abs(b) ? b : a;
  if (!(t < 0x1p-60)) return false;
  const double pole = c > 0.5 ? 1 : Abs(c - Round(c));
  const double distance = pole < 1 ? pole : 1;
  const double log2_bound = 8 + ((p < 0 ? -p : 0) + 0.25) * Log(1 - x) * LOG2_E +
                            (Abs(p) + 2) * Log(2 + Abs(p) + Abs(c)) * LOG2_E -
                            Log(distance) * LOG2_E;
  return Log(t) * LOG2_E + log2_bound < -60;
}

// e^y - 1 without the cancellation of Exp(y) - 1 for small y (its series to y^17/18!, below
// 2^-70 of the sum for |y| < 1/2).
double ExpMinusOne(double y) {
  if (Abs(y) >= 0.5) return Exp(y) - 1;
  double sum = 0;
  double term = 1;
  for (int k = 1; k <= 18; ++k) {
    term = term * y / k;
    sum = sum + term;
  }
  return sum;
}

// One of a and b, t, and c both nonzero and below 2^-900 in magnitude: (t)_k / (c)_k =
// (t/c) (1+t)_(k-1) / (1+c)_(k-1) is t/c to a relative 2^-890 k, so that
// 2F1 = 1 + (t/c) sum_(k>=1) (p)_k x^k / k! = 1 + (t/c) ((1-x)^-p - 1) with p the other
// parameter, for any x < 1 (continued analytically below -1). The sums would carry t and c
// through products that pass into the subnormals. False where (1-x)^-p leaves the doubles.
bool TinyParameterAndC(double a, double b, double c, double x, double* y) {
  auto tiny = [](double v) { return v != 0 && Abs(v) < 0x1p-900; };
  if (!tiny(c) || !(tiny(a) || tiny(b))) return false;
  const double t = tiny(a) && (!tiny(b) || Abs(a) <= Abs(b)) ? a : b;
  const double p = t == a ? b : a;
  const DoubleDouble s = dd::TwoSum(1, -x);
  const double log_s = Log(s.hi) + s.lo / s.hi;
  const double e = ExpMinusOne(-p * log_s);
  const double ratio = t / c;
  if (!IsFinite(e) || !IsFinite(ratio * e)) return false;
  *y = 1 + ratio * e;
  return true;
}

// Above x = 0.9 with large parameters the connection formula to 1 - x (Hyp2F1OneMinus, its
// series in 1 - x below 0.1 short beside the wide sums in x) stands where its estimate, with a and
// b in either order, is below CONNECTION_CHECKED, and the two values (whose arithmetic differs)
// agree to CONNECTION_AGREE: measured on the large-parameter sample and 4,300 more points with
// a, b, c in [-100, 100] above 0.9, no value so taken was beyond 23 units of the scale (the
// rounding of its gamma-function products, some hundred factors each).
constexpr double CONNECTION_CHECKED = 0x1p-50;
constexpr double CONNECTION_AGREE = 0x1p-53;

// The general case for x < 1.
double General(double a, double b, double c, double x) {
  {
    double y;
    if (TinyParameterAndC(a, b, c, x, &y)) return Finish(y, 0);
  }
  if (x < -1 && NegligibleParameter(a, b, c, x)) return 1;
  // The cancellation these double sums measured in the form of UnitSeries (the series in x at
  // x >= 0, Pfaff's with (1-x)^-a below 0), where one of them summed it; 0 elsewhere.
  double measured = 0;
  if (x >= -1 && x <= 0.9) {
    double y;
    if (TrustedSeries(a, b, c, x, &y, (x >= 0 || (x < -0.5 && b > a)) ? &measured : nullptr))
      return y;
    // The other order of Pfaff's transformation (and below -1/2 both orders): the new region.
    if (x < 0 && Abs(a) <= MAX_PARAMETER && Abs(b) <= MAX_PARAMETER && Abs(c) <= MAX_PARAMETER) {
      if (x < -0.5) {
        if (TrustedPfaff(b > a ? b : a, b > a ? a : b, c, x, &y, a >= b ? &measured : nullptr))
          return y;
      } else if (TrustedPfaff(a, b, c, x, &y, &measured) || TrustedPfaff(b, a, c, x, &y)) {
        return y;
      }
    }
  }
  // For c > 0 every term ratio of the series is below r = |x| (|a| + 1) (|b| + 1) / c. Where r
  // is below 2^-30, or below 1/2 with a first term under 2^-60 (huge parameters with a tiny one
  // beside them), the first two terms hold the value to rounding, where the transformations'
  // powers of 1 - x would round.
  if (c > 0) {
    const double r = Abs(x) * (Abs(a) + 1) * (Abs(b) + 1) / c;
    const double t1 = a * (b * (x / c));  // in this order no product overflows first
    if (r < 0x1p-30 || (r < 0.5 && Abs(t1) < 0x1p-60)) {
      const double t2 = ((t1 * x) * ((a + 1) / (2 * (c + 1)))) * (b + 1);
      return 1 + (t1 + t2);
    }
  }
  // Beyond the box |a|, |b|, |c| <= 10 the terms of the series can exceed the value by far more
  // than the double-double methods hold (and their estimates miss): the wide sum of the best
  // form, where it settles.
  const double largest = Larger(Abs(a), Larger(Abs(b), Abs(c)));
  // Not for c below -MAX_PARAMETER: there c + k changes sign only after hundreds of terms, and
  // the cancellation at that late turn escapes the sum's estimate.
  if (x > -1 && x < 1 && largest > WIDE_PARAMETER && largest <= WIDE_MAX_PARAMETER &&
      c >= -MAX_PARAMETER) {
    // Up to x = 1/2 the double-double series stands where its estimate (of the rounding of its
    // terms and their sum) is below 1e-15: the values Accurate gives there.
    // (Its estimate, handed on, measures the cancellation of the same form in the wide sum.)
    int pair_form = -1;
    double pair_err = 1;
    // (Not where the double sum of the same form measured a cancellation beyond 2^50, which
    // the double-double sum cannot hold (2^-104 times it and its terms): that measure is handed
    // on instead.)
    if (x <= 0.5 && largest <= MAX_PARAMETER && !TinyParameter(a, b, c)) {
      pair_form = x >= 0 ? 0 : 2;
      if (measured > 0x1p50 && measured < 0x1p100) {
        pair_err = measured * 0x1p-104;
      } else {
        double err = 0;
        const double y = UnitSeries(a, b, c, x, &err);
        if (err <= 1e-15 && IsFinite(y)) return Finish(y, err);
        pair_err = IsFinite(y) ? err : 1;
      }
    }
    // Above 0.9 the connection formula, checked, first.
    if (x > 0.9 && largest <= MAX_PARAMETER && !TinyParameter(a, b, c)) {
      double err1 = 1, err2 = 1;
      const DoubleDouble w = dd::TwoSum(1, -x);
      const double y1 = Hyp2F1OneMinus(Pair(a), Pair(b), c, w, &err1);
      if (err1 <= CONNECTION_CHECKED && IsFinite(y1)) {
        const double y2 = Hyp2F1OneMinus(Pair(b), Pair(a), c, w, &err2);
        if (err2 <= CONNECTION_CHECKED && Abs(y1 - y2) <= CONNECTION_AGREE * Abs(y1))
          return Finish(y1, 0);
      }
    }
    double err = 0;
    const double y = Hyp2F1Wide(a, b, c, x, &err, pair_form, pair_err);
    if (err <= WIDE_TRUSTED) return Finish(y, 0);
    if (x > 0.5 && Abs(a) <= MAX_PARAMETER && Abs(b) <= MAX_PARAMETER && Abs(c) <= MAX_PARAMETER)
      return AboveHalfChecked(a, b, c, x);
  }
  if (Abs(a) > MAX_PARAMETER || Abs(b) > MAX_PARAMETER || Abs(c) > MAX_PARAMETER) {
    if (x >= -1) {
      double err = 0;
      const double y = Hyp2F1Transform(a, b, c, x, &err);
      return Finish(y, err);
    }
    MathError("hyp2f1", TLOSS);
    return NAN_VALUE;
  }
  return Accurate(a, b, c, x);
}

}  // namespace

// 2F1(a, b; c; x) = sum (a)_k (b)_k x^k / ((c)_k k!) for x < 1 (continued analytically below
// x = -1), at x = 1 where c - a - b > 0, and for any x when a or b is a non-positive integer (a
// polynomial, summed as it stands in double-double). Settled first: a = 0 or b = 0 (1), c = b
// or c = a ((1-x)^-a, (1-x)^-b), c a non-positive integer, x = 1 (Gauss's sum), and c - a or
// c - b exactly a non-positive integer (Euler's transformation, where its series is trusted).
// Then the double-precision power series where it is trusted (-1 <= x <= 0.9, below -1/2 after
// Pfaff's transformation: it settled, and its largest term is below 64 times its sum), and
// everywhere else the double-double methods: the series in the argument of least modulus
// (x, x/(x-1)), and for x > 1/2 and x < -1 the connection formula to 1 - x or to 1/(1-x), with
// its limit forms at and near integer c - a - b (or a - b) built from the Taylor series of
// 1/Gamma, so that no step divides by a small difference; where that formula cancels (large c
// against a and b), the series in x or x/(x-1) instead. For |x| < 1 with a parameter beyond 10
// in magnitude (up to 2^20), the series of least cancellation among x, Euler's and Pfaff's forms
// summed in 106, 192, 256 or 320 bits (Hyp2F1Wide) takes the place of the double-double
// methods; above x = 0.9 the connection formula first, where it holds with a and b in either
// order and the two agree; where the wide sum does not settle (x near 1), the connection formula
// computed with a and b in both orders, whose difference joins its estimate. One of a and b
// together with c below 2^-900 in magnitude: 1 + (t/c) ((1-x)^-p - 1), t the tiny one.
// Reports: "hyp2f1" overflow (returns NUM_MAX) at the poles in c, at x = 1 where the series
// diverges, for x > 1 (the function is complex there) unless it is a polynomial, and where the
// value is beyond the doubles (-NUM_MAX for a negative one); partial loss of precision when
// the error estimate exceeds 1e-12; total loss (NAN_VALUE) past 1e-9, and at once for x < -1
// with a parameter beyond 150 in magnitude or a polynomial of degree above 1000 beyond |x| = 1.
// The error counts against the scale max(|f|, |x f'(x)|); with a, b, c in [-100, 100] and
// -1 < x < 1 the results that would pass the bound are reported (near x = 1). Accuracy: the
// report's figures (docs/accuracy/figures.tsv).
double Hyp2F1(double a, double b, double c, double x) {
  // A NaN parameter has no value to give, and would reach the integer tests below.
  if (IsNan(a) || IsNan(b) || IsNan(c) || IsNan(x)) return NAN_VALUE;
  if (a == 0 || b == 0 || x == 0) return 1;  // every term after the first has the factor a b x
  // An infinite c (finite a, b and x): every term after the first vanishes in the limit.
  if (!IsFinite(c)) {
    if (IsFinite(a) && IsFinite(b) && IsFinite(x)) return 1;
    MathError("hyp2f1", TLOSS);
    return NAN_VALUE;
  }
  const double s = 1 - x;
  const bool na = IsNonPositiveInteger(a);
  const bool nb = IsNonPositiveInteger(b);

  // c = b or c = a: a binomial series. Only where they are equal: a difference of 1e-14 near a
  // pole in c changes every later term.
  if (x < 1) {
    if (b == c) return Finish(Pow(s, -a), 0);
    if (a == c) return Finish(Pow(s, -b), 0);
  }

  if (IsNonPositiveInteger(c)) {
    // Only a polynomial that ends before (c)_k reaches zero has a value.
    const double ic = Round(c);
    if ((na && Round(a) > ic) || (nb && Round(b) > ic)) {
      if (ExactNonPositiveInteger(a) || ExactNonPositiveInteger(b)) return Polynomial(a, b, c, x);
      double err = 0;
      const double y = Hyp2F1Transform(a, b, c, x, &err);
      return Finish(y, err);
    }
    return Overflow();
  }
  if (na || nb) {
    // A polynomial: any x. The double-precision series stands where it is trusted.
    if (ExactNonPositiveInteger(a) || ExactNonPositiveInteger(b)) {
      double y;
      if (x >= -0.5 && x <= 0.9 && TrustedSeries(a, b, c, x, &y)) return y;
      return Polynomial(a, b, c, x);
    }
    if (x >= 1) {
      double err = 0;
      const double y = Hyp2F1Transform(a, b, c, x, &err);
      return Finish(y, err);
    }
    return General(a, b, c, x);  // within the tolerance of an integer, but not on it
  }
  if (x > 1) return Overflow();

  const double d = c - a - b;
  if (x == 1) {
    const bool nca = Round(c - a) <= 0 && Abs((c - a) - Round(c - a)) < INTEGER_TOLERANCE;
    const bool ncb = Round(c - b) <= 0 && Abs((c - b) - Round(c - b)) < INTEGER_TOLERANCE;
    if (nca || ncb) return d >= 0 ? Euler(a, b, c, x) : Overflow();
    if (d <= 0) return Overflow();
    // Gauss's sum.
    const double g1 = Gamma(c);
    const double g2 = Gamma(d);
    const double g3 = Gamma(c - a);
    const double g4 = Gamma(c - b);
    return Finish(g1 * g2 / (g3 * g4), 0);
  }

  // c - a or c - b exactly a non-positive integer: Euler's form, a polynomial times (1-x)^d,
  // where its estimate vouches for it.
  if (x >= -1 && (ExactNonPositiveDifference(c, a) || ExactNonPositiveDifference(c, b))) {
    double err = 0;
    double growth = 0;
    bool settled = false;
    // (1-x)^d from the rounded 1 - x is off by |d| of its rounding: past |d| = 1024 (a huge
    // polynomial degree) 1 - x is carried exactly.
    double power = Abs(d) > 1024 ? PowPair(dd::TwoSum(1, -x), d) : Pow(s, d);
    // Where the roundings of d = c - a - b and of 1 - x move the power by more than 2^-45 (large
    // parameters of unequal sizes), both come back as the factor e^t.
    // (PowPair has the rounding of 1 - x already.)
    {
      const DoubleDouble exact_d = dd::Sub(dd::TwoSum(c, -a), Pair(b));
      const DoubleDouble exact_s = dd::TwoSum(1, -x);
      const double from_s = Abs(d) > 1024 ? 0 : d * (exact_s.lo / exact_s.hi);
      const double t = from_s + ((exact_d.hi - d) + exact_d.lo) * Log(s);
      if (Abs(t) > 0x1p-45) power = power * Exp(t);
    }
    const double y = power * Hyp2F1SeriesChecked(c - a, c - b, c, x, &err, &settled, &growth);
    if (settled && growth < SERIES_TRUSTED && err < 1e-12 && !IsNan(y)) return y;
  }
  return General(a, b, c, x);
}

}  // namespace sf
