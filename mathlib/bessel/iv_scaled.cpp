// The scaled modified Bessel function of the first kind e^-|x| I_v(x) of real order v.
#include "bessel/bessel.h"
#include "bessel/bessel_int_order_internal.h"
#include "bessel/iv_internal.h"
#include "bessel/kv_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/double_double.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

namespace {

// From this order on, for x below the order squared, Debye's expansions of I_|v| and K_|v|: their
// cost does not grow with the order or x, where the recurrences and CF1 run over about v and x
// steps. Above the order squared Hankel's expansion settles at once.
constexpr double DEBYE_ORDER = 32;

// Orders beyond this have v^2 beyond the double range in Debye's expansion.
constexpr double MAX_ORDER = 1e150;

// m e^(e - shift) as a long double, the shift taken off in double-double.
long double Unscale(ExpScaled v, double shift) {
  // (v + W)/x beyond the double range (x tiny against a huge order) leaves an infinite exponent.
  if (!(v.e_hi > -INF_VALUE && v.e_hi < INF_VALUE)) return v.e_hi > 0 ? INF_VALUE : 0;
  const dd::DoubleDouble e = dd::Add(dd::TwoSum(v.e_hi, -shift), v.e_lo);
  return KvFromParts(v.mantissa, e.hi, e.lo);
}

double Overflow(double sign) {
  MathError("ivscaled", OVERFLOW);
  return sign < 0 ? -NUM_MAX : NUM_MAX;
}

}  // namespace

// e^-|x| I_v(x) for real v and x, the domain and reports of Iv: negative integer orders are made
// positive, an integer order at x < 0 gives (-1)^v e^-|x| I_v(|x|), a non-integer order at x < 0
// "ivscaled" domain and 0. For x <= 2 (|v| <= 60) the ascending series times e^-x; otherwise
// from order 32 with x below the order squared Debye's expansions, elsewhere Temme's method or
// Hankel's expansion (IvKvScaled; for v >= 0 with 2 < x < 30 IvScaledSteed, the same method with
// Kv's Temme series to 3.5 and the tail of Steed's fraction in double), which give e^-x I_v
// directly; negative non-integer orders by I_-v = I_v + (2/pi) sin(v pi) K_v with the K term
// scaled by e^-2x. The value falls like 1/sqrt(2 pi x) and never overflows for v >= 0; a negative
// order at small x: "ivscaled" overflow and +-NUM_MAX beyond the range, 0 (or the subnormal)
// below it.
double IvScaled(double v, double x) {
  if (IsNan(v) || IsNan(x)) return v + x;
  double s = 1;
  const double f = Floor(v);
  if (v < 0 && f == v) v = -v;
  if (x < 0) {
    if (Floor(v) != v) {
      MathError("ivscaled", DOMAIN);
      return 0;
    }
    if (2 * Floor(0.5 * v) != v) s = -1;
    x = -x;
  }
  if (x == 0) {
    if (v == 0) return 1;
    if (v < 0) return Overflow(1);
    return 0;
  }
  const bool negative = v < 0;
  const double a = Abs(v);
  if (x <= 2 && a <= 60) {
    long double value, e;
    long long scale, m;
    if (IvSeries(v, x, &value, &scale)) {
      IvExp(-x, &e, &m);
      const long double y = IvLdexp(value * e, scale + m);
      if (y > NUM_MAX || y < -NUM_MAX) return Overflow(s * static_cast<double>(y));
      return s * static_cast<double>(y);
    }
  }
  // sin(|v| pi) = (-1)^n sin(mu pi), |v| = n + mu with |mu| <= 1/2 exact.
  const double n = Floor(a + 0.5);
  const double mu = a - n;
  double sine = Sin(PI * mu);
  if (2 * Floor(0.5 * n) != n) sine = -sine;
  if (!IsFinite(x)) return 0.0;  // 1/sqrt(2 pi x) -> 0
  if (x > 1e300) {
    // Beyond 1e300 Hankel's 2 pi x leaves the double range; its first term, 1/sqrt(2 pi x), is
    // all there is while the next, (4v^2 - 1)/(8x), is below 2^-64 (the K term of a negative
    // order is e^-2x smaller).
    if (a * a > 1e-20 * x) {
      MathError("ivscaled", TLOSS);
      return NAN_VALUE;
    }
    return s * (static_cast<double>(1 / Sqrt(2 * PI)) / Sqrt(x));
  }
  if (a > MAX_ORDER) {
    MathError("ivscaled", TLOSS);
    return NAN_VALUE;
  }
  // A negative order's K term beyond the range (tiny x against the order), where Debye's
  // exponent may be lost: (2/pi) sin(v pi) e^-x K_|v|, estimated.
  if (negative && sine != 0 &&
      KvLogEstimate(a, x) - x + Log(TWO_OVER_PI * Abs(sine)) > LOG_MAX + 5) {
    return Overflow(s * sine);
  }
  if (a >= DEBYE_ORDER && x < a * a) {
    long double y = Unscale(InDebye(a, x), x);
    if (negative) {
      y = y + static_cast<long double>(TWO_OVER_PI) * sine * Unscale(KnDebye(a, x), x);
    }
    if (y > NUM_MAX || y < -NUM_MAX) return Overflow(s * static_cast<double>(y));
    return s * static_cast<double>(y);
  }
  long double i, k;
  long long i_scale, k_scale;
  if (!negative && x > 2 && x < 30) {
    // The same method with Kv's faster pieces for K_mu and K_(mu+1).
    if (!IvScaledSteed(a, x, &i, &i_scale)) {
      MathError("ivscaled", TLOSS);
      return NAN_VALUE;
    }
    return s * static_cast<double>(IvLdexp(i, i_scale));
  }
  if (!IvKvScaled(a, x, &i, &i_scale, negative ? &k : nullptr, &k_scale)) {
    MathError("ivscaled", TLOSS);
    return NAN_VALUE;
  }
  long double y = IvLdexp(i, i_scale);
  if (negative) {
    long double e;
    long long m;
    IvExp(-2 * x, &e, &m);
    y = y + static_cast<long double>(TWO_OVER_PI) * sine * IvLdexp(k * e, k_scale + m);
  }
  if (y > NUM_MAX || y < -NUM_MAX) return Overflow(s * static_cast<double>(y));
  return s * static_cast<double>(y);
}

}  // namespace sf
