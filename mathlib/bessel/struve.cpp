// Struve function H_v(x) of real order v.
//
// Orders up to 500 in magnitude at x > 0: below x = 35 the ascending series
//   H_v(x) = (x/2)^(v+1) sum_k (-1)^k (x/2)^(2k) / (Gamma(k + 3/2) Gamma(k + v + 3/2))
// summed in double-double; from 35 on
//   H_v(x) ~ Y_v(x) + (x/2)^(v-1) / (sqrt(pi) Gamma(v + 1/2)) 3F0(1, 1/2, 1/2 - v; ; -4/x^2),
// and where the 3F0 sum's truncation is above the double precision the series as well, the
// smaller absolute error estimate deciding (the partial-loss report when neither reaches 2^-45
// of the result). Negative half-odd-integer orders reduce to H_(-k-1/2)(x) = (-1)^k J_(k+1/2)(x),
// integer orders at x < 0 to H_v(-x) = (-1)^(v+1) H_v(x). Other orders keep the two forms summed
// in double, each with an error estimate, the smaller estimate deciding.
// Measured against mpmath (ulps of max(|H|, M/2), M the Bessel modulus) for v in [-10, 10]:
// x in [0, 100], 6.1; integer orders at x in [-100, 0), 81 (the Y_1 of Yn at large x). For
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
      if (e1 > 0x1p-45 * (Abs(h1) > envelope ? Abs(h1) : envelope)) MathError("struve", PLOSS);
      return h1;
    }
    double e2;
    const double q2 = 0.25 * x * x;
    const double sum = StruveAsymptotic(1, 0.5, 0.5 - v, -1 / q2, &e2);
    double k = sum * Pow(0.5 * x, v - 1) / (Sqrt(PI) * Gamma(v + 0.5));
    if (!IsFinite(k) && v > 0.5) {
      // (x/2)^(v-1) and Gamma(v + 1/2) both beyond the doubles (orders of some hundreds): their
      // quotient through logarithms, whose difference of large terms leaves about 1e-13.
      k = sum * Exp((v - 1) * Log(0.5 * x) - LogGamma(v + 0.5)) / Sqrt(PI);
      MathError("struve", PLOSS);
    }
    const double y = Yv(v, x);
    const double h2 = k + y;
    if (!IsFinite(h2) && !IsNan(h2)) {
      // (x/2)^(v-1) / Gamma(v + 1/2) beyond the double range.
      MathError("struve", OVERFLOW);
      return (h2 < 0) ? -NUM_MAX : NUM_MAX;
    }
    // Absolute error: the 3F0 sum's estimate, and a few ulps of each part (Y_v's at least of
    // half its envelope), which counts where the two parts cancel (x below the order).
    const double ay = Abs(y);
    const double err2 = e2 * Abs(k) + 0x1p-50 * (Abs(k) + (ay > envelope ? ay : envelope));
    const double scale = (Abs(h2) > envelope) ? Abs(h2) : envelope;
    // Within a few ulps of the result: nothing to gain from the series. Not below 1.5 |v|, where
    // the 3F0 sum diverges from its first terms and its estimate says nothing.
    if (x > 1.5 * Abs(v) && err2 <= 0x1p-48 * scale) return h2;
    // The series only while its terms (up to e^x / x times the sum) stay within the pairs' reach.
    const double h1 = (x < 150) ? StruveSeriesDD(v, x, &e1) : 0;
    if (x >= 150) e1 = INF_VALUE;
    const double best = (e1 < err2) ? e1 : err2;
    const double h = (e1 < err2) ? h1 : h2;
    if (best > 0x1p-45 * (Abs(h) > envelope ? Abs(h) : envelope)) MathError("struve", PLOSS);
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
