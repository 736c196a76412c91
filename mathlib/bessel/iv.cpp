// Modified Bessel function of the first kind I_v(x) of real order v.
//
// Accuracy measured against mpmath (units of I_v, or for negative non-integer v of
// I_|v| + (2/pi)|sin(v pi)| K_|v|), orders in [-10, 50] with x in [0, 700]: 5.3 ulp, and 33 ulp
// where orders in [0, 4.5] with x in [0.5, 20] go through 1F1; orders in [50, 2000]: 2.4 ulp.
// Beyond the double range: the overflow report and +-NUM_MAX; below it 0. Orders or arguments
// above 3e4 whose value is in range: total loss (NAN_VALUE).
#include "bessel/bessel.h"

#include "bessel/iv_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"
#include "gamma/gamma.h"
#include "hypergeometric/hypergeometric.h"

namespace sf {

namespace {

// The most order and argument for which the recurrences run (about 0.15 ms at the top).
constexpr double MAX_ORDER = 3e4;
constexpr double MAX_ARGUMENT = 3e4;

// The overflow report, and NUM_MAX with the sign of the true value.
double Overflow(double sign = 1) {
  MathError("iv", OVERFLOW);
  return sign < 0 ? -NUM_MAX : NUM_MAX;
}

// ln I_v(x) to within a few units for v >= 0, x > 0: the leading term of the uniform expansion,
// v eta - ln(2 pi r)/2 with r = sqrt(v^2 + x^2) and v eta = r + v ln(x / (v + r)).
double LogMagnitude(double v, double x) {
  const double r = Sqrt(v * v + x * x);
  const double t = v == 0 ? 0 : v * Log(x / (v + r));
  return r + t - 0.5 * Log(2 * PI * r);
}

}  // namespace

// Negative integer orders are made positive (I_-k = I_k); for x < 0 an integer order gives
// (-1)^v I_v(|x|). Orders in [0, 4.5] with x in [0.5, 20] through 1F1; for x <= 2 the ascending
// series (either sign of the order); otherwise Temme's method (IvKvScaled), negative
// non-integer orders by I_-v = I_v + (2/pi) sin(v pi) K_v, both from the same evaluation. A
// value beyond the double range: "iv" overflow and +-NUM_MAX; below it: 0 (or the subnormal).
double Iv(double v, double x) {
  if (IsNan(v) || IsNan(x)) return v + x;
  int s = 1;
  double f = Floor(v);
  if (v < 0 && f == v) {
    v = -v;
    f = -f;
  }
  // Orders in [0, 4.5] with x in [0.5, 20]: (x/2)^v e^-x / Gamma(v+1) 1F1(v+1/2; 2v+1; 2x),
  // measured 33 ulp there.
  if (v >= 0 && v <= 4.5 && x >= 0.5 && x <= 20) {
    const double t = v * Log(0.5 * x) - x;
    const double p = Exp(t) / Gamma(v + 1);
    return HyperGeo(v + 0.5, 2 * (v + 0.5), 2 * x) * p;
  }
  if (x < 0) {
    // I_v(x) is complex for x < 0 unless v is an integer.
    if (f != v) {
      MathError("iv", DOMAIN);
      return 0;
    }
    if (2 * Floor(0.5 * v) != v) s = -1;
    x = -x;
  }
  if (x == 0) {
    if (v == 0) return 1;
    if (v < 0) return Overflow();
    return 0;
  }

  const bool negative = v < 0;
  const double a = Abs(v);
  // Small x: the ascending series, for either sign of the order (its exponent kept apart, so
  // that values beyond the range come out as 0 or the overflow).
  if (x <= 2 && a <= 60) {
    long double value;
    long long scale;
    if (IvSeries(v, x, &value, &scale)) {
      const long double y = IvLdexp(value, scale);
      if (y > NUM_MAX || y < -NUM_MAX) return Overflow(s * static_cast<double>(y));
      return s * static_cast<double>(y);
    }
  }
  // sin(|v| pi) = (-1)^n sin(mu pi) with |v| = n + mu, |mu| <= 1/2 exact: the factor of K_|v|
  // for a negative order.
  const double n = Floor(a + 0.5);
  const double mu = a - n;
  double sine = Sin(PI * mu);
  if (2 * Floor(0.5 * n) != n) sine = -sine;
  // Screens: far beyond the double range either way, or beyond the recurrences' reach. For a
  // negative order the K_|v| term, of size about e^-L, is what may overflow.
  const double log_i = LogMagnitude(a, x);
  if (log_i > LOG_MAX + 5) return Overflow(s);
  if (negative && -log_i > LOG_MAX + 5) return Overflow(sine);
  if (!negative && log_i < -745.2 - 5) return 0;
  if (a > MAX_ORDER || x > MAX_ARGUMENT || !IsFinite(x)) {
    MathError("iv", TLOSS);
    return NAN_VALUE;
  }

  // I_v = i 2^scale e^x, and for a negative order K_|v| = k e^-x, with e^x = e 2^m.
  long double i, k;
  long long i_scale, k_scale, m;
  if (!IvKvScaled(a, x, &i, &i_scale, negative ? &k : nullptr, &k_scale)) {
    MathError("iv", TLOSS);
    return NAN_VALUE;
  }
  long double e;
  IvExp(x, &e, &m);
  long double y = IvLdexp(i * e, i_scale + m);
  if (negative) {
    y = y + static_cast<long double>(TWO_OVER_PI) * sine * IvLdexp(k / e, k_scale - m);
  }
  if (y > NUM_MAX || y < -NUM_MAX) return Overflow(s * static_cast<double>(y));
  return s * static_cast<double>(y);
}

}  // namespace sf
