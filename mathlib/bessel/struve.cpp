// Struve function H_v(x) of real order v.
//
// Integer orders up to 30 in magnitude at x from 2^-10 to 2^20 (up to 3x/4 for positive orders,
// from x = 3 below the order -10): H_0, H_1 and H_-1 from their expansions, the recurrence in the
// order from them (struve_integer_order.cpp). Other orders up to 500 in magnitude at x > 0: below
// x = 35 the ascending series
//   H_v(x) = (x/2)^(v+1) sum_k (-1)^k (x/2)^(2k) / (Gamma(k + 3/2) Gamma(k + v + 3/2))
// summed in double-double; from 35 on
//   H_v(x) ~ Y_v(x) + (x/2)^(v-1) / (sqrt(pi) Gamma(v + 1/2)) 3F0(1, 1/2, 1/2 - v; ; -4/x^2),
// and where the 3F0 sum's truncation is above the double precision the series as well, the
// smaller absolute error estimate deciding (the partial-loss report when neither reaches 2^-45
// of the result). Negative half-odd-integer orders reduce to H_(-k-1/2)(x) = (-1)^k J_(k+1/2)(x),
// integer orders at x < 0 to H_v(-x) = (-1)^(v+1) H_v(x). Other orders keep the two forms summed
// in double, each with an error estimate, the smaller estimate deciding. Wherever
// (x/2)^(v-1) or Gamma(v + 1/2) leaves the double range (negative orders below about -80 too),
// their quotient is formed through logarithms with the sign of Gamma; where Y_v would overflow
// below the order, the series alone. Where neither form's estimate reaches 1e-9 of the result
// (orders of some hundreds from x = 150 up to 0.9 v, and wherever a form gives a NaN), the
// total-loss report and NaN.
// Measured against mpmath (ulps of max(|H|, M/2), M the Bessel modulus) for v in [-10, 10]:
// x in [0, 100], 6.1; integer orders at 2^-10 <= |x| <= 2^20, 5.7 (orders 11 to 30, 3.4). For
// |v| <= 100, x <= 200: 8.
#include "bessel/bessel.h"

#include "bessel/jv_kernels_internal.h"
#include "bessel/struve_internal.h"
#include "bessel/struve_sums_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"
#include "gamma/gamma.h"
#include "sfcalc/errors.h"

namespace sf {

double Struve(double v, double x) {
  // An infinite argument: H_v(x) grows like (x/2)^(v-1) / (sqrt(pi) Gamma(v + 1/2)), with Y_v
  // vanishing beside it: 0 below the order 1, 2/pi at 1, beyond the doubles above (the overflow
  // report and NUM_MAX). At -infinity the integer orders follow by parity; other orders have no
  // real value.
  if (!IsFinite(x) && !IsNan(x) && !IsNan(v) && IsFinite(v)) {
    if (x < 0 && Floor(v) != v) {
      MathError("struve", DOMAIN);
      return NAN_VALUE;
    }
    double h = v < 1 ? 0.0 : (v == 1 ? 2 / PI : NUM_MAX);
    if (v > 1) MathError("struve", OVERFLOW);
    if (x < 0 && 2 * Floor(0.5 * v) == v) h = -h;
    return h;
  }
  // An infinite order: H_v(x) tends to 0 as v grows, and has no limit as v falls.
  if (!IsFinite(v) && !IsNan(v)) {
    if (v > 0 && IsFinite(x)) return 0.0;
    MathError("struve", DOMAIN);
    return NAN_VALUE;
  }
  // At a negative x, where a non-integer order has no real value, an order below 2^-56 in
  // magnitude is taken as the order 0: the imaginary part it brings, about pi v times the value,
  // is below the rounding of the real part, which is H_0's to double precision.
  if (x < 0 && Abs(v) < 0x1p-56) v = 0;
  const double f = Floor(v);
  if (v < 0 && v - f == 0.5) {
    double y = Jv(-v, x);
    const double g = 1 - f;
    if (2 * Floor(0.5 * g) != g) y = -y;
    return y;
  }

  // H_v(-x) = (-1)^(v+1) H_v(x) for an integer order: the asymptotic form, which needs x > 0,
  // then serves negative x as well (without it, x < -30 would have neither form).
  if (x < 0 && f == v) {
    const double y = Struve(v, -x);
    return (2 * Floor(0.5 * v) == v) ? -y : y;
  }
  // Small integer orders: H_0 and H_1 from their expansions, the recurrence in the order from
  // them (up only while the order is at most 3x/4, where it carries no growing error; down beyond
  // the order -10 only from x = 3, below which its rounding grows to 10 units at the order -30).
  if (f == v && Abs(v) <= 30 && x >= 0x1p-10 && x <= 0x1p20 &&
      (v > 1 ? 4 * v <= 3 * x : (v >= -10 || x >= 3))) {
    return StruveIntegerOrder(static_cast<int>(v), x);
  }

  // Orders beyond 500 below x = v: H_v(x) < (x/2)^(v+1) / (Gamma(3/2) Gamma(v + 3/2)), and once
  // that bound underflows the value is 0. (Neither form is summed there: the asymptotic one would
  // need Y_v, whose integer-order recurrence runs v steps.)
  if (v > 500 && Abs(x) <= v && x != 0) {
    const double bound = (v + 1) * Log(0.5 * Abs(x)) - LogGamma(v + 1.5) + 0.12078223763524522;
    if (!(bound >= -745.2)) return 0;  // a NaN too: (v + 1) ln(x/2) and ln Gamma both infinite
  }
  if (Abs(v) > 500 && x > 0 && x < 150) {
    // The series alone: the asymptotic form would need Y_v at an order beyond Yv's methods.
    double e1;
    const double h1 = StruveSeriesDD(v, x, &e1);
    const double a = Abs(h1);
    if (a == INF_VALUE) {
      MathError("struve", OVERFLOW);
      return (h1 < 0) ? -NUM_MAX : NUM_MAX;
    }
    if (e1 <= 0x1p-45 * a) return h1;
    if (e1 <= 1e-9 * a) {
      MathError("struve", PLOSS);
      return h1;
    }
  }
  // A non-integer order beyond 500 at a negative x: no real value, and no form that would report
  // it on the way (v - 1 may round to an integer there).
  if (Abs(v) > 500 && x < 0 && f != v) {
    MathError("struve", DOMAIN);
    return NAN_VALUE;
  }
  if (Abs(v) > 500 && Abs(x) >= 18) {
    MathError("struve", TLOSS);
    return NAN_VALUE;
  }

  // The ascending series in double-double below x = 35, for orders up to 500. Beyond, the
  // asymptotic form first; where its error estimate (absolute, as the series') is not below the
  // double precision of the result, the series too, and the smaller estimate decides.
  if (x > 0 && Abs(v) <= 500) {
    double e1;
    // The bound on an estimate: 2^-45 (128 ulps) of the result or of half the Bessel envelope.
    const double envelope = 0.5 * Sqrt(2 / (PI * x));
    if (x < 35) {
      const double h1 = StruveSeriesDD(v, x, &e1);
      if (Abs(h1) == INF_VALUE) {
        MathError("struve", OVERFLOW);
        return (h1 < 0) ? -NUM_MAX : NUM_MAX;
      }
      // Large negative orders: the terms pass near the poles of Gamma(k + v + 3/2) and can
      // outgrow even the pairs' precision.
      // The envelope counts only where H_v oscillates, x above the order.
      const double bound = (x > Abs(v) && envelope > Abs(h1)) ? envelope : Abs(h1);
      if (!(e1 <= 1e-9 * bound)) {
        MathError("struve", TLOSS);
        return NAN_VALUE;
      }
      if (e1 > 0x1p-45 * bound) MathError("struve", PLOSS);
      return h1;
    }
    double e2;
    const double q2 = 0.25 * x * x;
    const double sum = StruveAsymptotic(1, 0.5, 0.5 - v, -1 / q2, &e2);
    const double power = Pow(0.5 * x, v - 1);
    const double gamma = Gamma(v + 0.5);
    double k = sum * power / (Sqrt(PI) * gamma);
    // The relative error of k from forming it through logarithms (0 when formed directly).
    double exponent_error = 0;
    if (!IsFinite(k) && v > 0.5) {
      // (x/2)^(v-1) and Gamma(v + 1/2) both beyond the doubles (orders of some hundreds): their
      // quotient through logarithms, whose difference of large terms leaves about 1e-13.
      k = sum * Exp((v - 1) * Log(0.5 * x) - LogGamma(v + 0.5)) / Sqrt(PI);
      MathError("struve", PLOSS);
    } else if (v <= 0.5 &&
               !(IsFinite(k) && power >= 0x1p-1022 && Abs(gamma) >= 0x1p-1022 && IsFinite(gamma))) {
      // Negative orders: (x/2)^(v-1) and Gamma(v + 1/2) underflow (below about -80 and -170),
      // or lose bits as subnormals, while their quotient need not. Through logarithms, with the
      // sign of Gamma; each logarithm's rounding (a few ulps of it) is an error of k relative.
      int sign;
      const double lg = LogGamma(v + 0.5, &sign);
      const double lp = (v - 1) * Log(0.5 * x);
      constexpr double LOG_SQRT_PI = 0.57236494292470008;  // ln(pi) / 2
      const double t = lp - lg - LOG_SQRT_PI;
      k = (t < -745.2) ? 0.0 : sign * (sum * Exp(t));
      exponent_error = 0x1p-51 * (Abs(lp) + Abs(lg));
    }
    if (x < 150 && x < Abs(v) && LogGamma(Abs(v)) - Abs(v) * Log(0.5 * x) > 700) {
      // Y_v at or beyond the edge of the doubles below the order, and the asymptotic form the
      // difference of two such numbers: the series alone (without Y_v's overflow report).
      const double h1 = StruveSeriesDD(v, x, &e1);
      if (Abs(h1) == INF_VALUE) {
        MathError("struve", OVERFLOW);
        return (h1 < 0) ? -NUM_MAX : NUM_MAX;
      }
      if (!(e1 <= 1e-9 * Abs(h1))) {
        MathError("struve", TLOSS);
        return NAN_VALUE;
      }
      if (e1 > 0x1p-45 * Abs(h1)) MathError("struve", PLOSS);
      return h1;
    }
    const unsigned reports = math_error_count;
    const double y = Yv(v, x);
    if (math_error_count != reports && LastMathError().kind == MathErrorKind::kTotalLoss &&
        !(Abs(k) > 0x1p50 * (0.5 * Sqrt(2 / PI) / Sqrt(x)))) {
      // Y_v out of reach (its phase at x beyond 2^60 or so), and not below the rounding of the
      // other part (|Y_v| < sqrt(2 / (pi x)) there): so is H_v.
      MathError("struve", TLOSS);
      return NAN_VALUE;
    }
    if (Abs(y) == NUM_MAX && Abs(k) > 0x1p1000 && (k < 0) != (y < 0)) {
      // Y_v beyond the doubles, and the other part near or beyond them with the other sign: the
      // sum's size and sign are out of reach.
      MathError("struve", TLOSS);
      return NAN_VALUE;
    }
    const double h2 = k + y;
    // Not where the 3F0 sum failed or stopped far from the precision (its terms grew from the
    // first ones): the series, or the total-loss report, decides there.
    if (!IsFinite(h2) && !IsNan(h2) && e2 <= 0x1p-20) {
      // (x/2)^(v-1) / Gamma(v + 1/2) beyond the double range.
      MathError("struve", OVERFLOW);
      return (h2 < 0) ? -NUM_MAX : NUM_MAX;
    }
    // Absolute error: the 3F0 sum's estimate, and a few ulps of each part (Y_v's at least of
    // half its envelope), which counts where the two parts cancel (x below the order).
    const double ay = Abs(y);
    double err2 =
        (e2 + exponent_error) * Abs(k) + 0x1p-50 * (Abs(k) + (ay > envelope ? ay : envelope));
    if (v - f != 0.5 && x < 0.9 * v) {
      // Below 0.9 v the 3F0 terms grow again after their first minimum, and the last term added
      // bounds nothing (unless the sum ends, at the half-odd orders): measured against mpmath,
      // errors to 1e-6 under an estimate of 1e-15.
      err2 = INF_VALUE;
    } else if (v - f != 0.5 && (v > 0 ? x < 1.5 * v : x < 0.6 * -v)) {
      // Up to 1.5 v, and for negative orders between 0.3 |v| and 0.6 |v|, the estimate falls
      // short of the error (by a factor of 4 to 100, measured for orders of 100 to 500, the
      // errors within 2^-40 of the sum's part): at least 2^-44 of that part is counted.
      err2 = 16 * err2;
      if (err2 < 0x1p-44 * Abs(k)) err2 = 0x1p-44 * Abs(k);
    }
    const double scale = (Abs(h2) > envelope) ? Abs(h2) : envelope;
    // Within a few ulps of the result: nothing to gain from the series. Not below 1.5 |v|, where
    // the 3F0 sum diverges from its first terms and its estimate says nothing.
    if (x > 1.5 * Abs(v) && err2 <= 0x1p-48 * scale) return h2;
    // The series only while its terms (up to e^x / x times the sum) stay within the pairs' reach.
    if (x >= 150 && err2 == INF_VALUE) {
      // Neither form: the series would cancel beyond the pairs' reach. No value is known.
      MathError("struve", TLOSS);
      return NAN_VALUE;
    }
    const double h1 = (x < 150) ? StruveSeriesDD(v, x, &e1) : 0;
    if (x >= 150) e1 = INF_VALUE;
    const double best = (e1 < err2) ? e1 : err2;
    const double h = (e1 < err2) ? h1 : h2;
    if (IsNan(h)) {
      // No form gave a value (a NaN passes every test above): none is known.
      MathError("struve", TLOSS);
      return NAN_VALUE;
    }
    // The envelope counts only where H_v oscillates, x above the order.
    const double size = (x > Abs(v) && envelope > Abs(h)) ? envelope : Abs(h);
    if (!(best <= 1e-9 * size)) {
      // Not even the partial-loss precision: the two parts of the asymptotic form cancel, or its
      // sum diverges from the first terms (x below 1.5 |v| beyond the series' range).
      MathError("struve", TLOSS);
      return NAN_VALUE;
    }
    if (best > 0x1p-45 * size) MathError("struve", PLOSS);
    return h;
  }

  const double q = 0.25 * x * x;
  const double ax = Abs(x);
  const double w = 1.5 * Abs(v);

  // The series cancels badly once x is large against the order.
  double y1 = 0;
  double e1 = STRUVE_SUM_FAILED;  // until the series is summed
  if (!(ax > 30 && ax > w)) y1 = StruveSeries(1, 1.5, v + 1.5, -q, &e1);

  // The asymptotic form needs Y_v(x), real only for x > 0.
  double y2 = 0;
  double e2 = STRUVE_SUM_FAILED;
  if (!(ax < 18 || x < 0)) y2 = StruveAsymptotic(1, 0.5, 0.5 - v, -1 / q, &e2);

  const double s = Sqrt(PI);
  const double h = Pow(0.5 * x, v - 1);
  // Neither form reaches a negative x beyond the series range. A non-integer order gives a
  // complex value there, which Pow reports; an order that rounds to an integer in v - 1 (such as
  // 1e-300) gets past it, with no value to give.
  if (e1 == STRUVE_SUM_FAILED && e2 == STRUVE_SUM_FAILED && !IsNan(h)) {
    MathError("struve", TLOSS);
    return NAN_VALUE;
  }
  if (e1 <= e2) {
    // At x = 0 (or so near it that (x/2)^(v-1) overflows) with v < 1, h is infinite while q is 0:
    // their product (x/2)^(v+1) is taken as one power there.
    if (!IsFinite(h)) return y1 * Pow(0.5 * x, v + 1) / (0.5 * s * Gamma(v + 1.5));
    return y1 * h * q / (0.5 * s * Gamma(v + 1.5));
  }
  return y2 * h / (s * Gamma(v + 0.5)) + Yv(v, x);
}

}  // namespace sf
