// The modified Bessel function of the second kind K_v(x) of real order v.
//
// Accuracy measured against mpmath: see Kv below.
#include "bessel/bessel.h"
#include "bessel/kv_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/double_double.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

namespace {

constexpr double SMALLEST_NORMAL = 0x1p-1022;

// Orders beyond this have n^2 beyond the double range in Debye's expansion.
constexpr double MAX_ORDER = 1e150;

double Overflow() {
  MathError("kv", OVERFLOW);
  return NUM_MAX;
}

double Underflow(double y) {
  MathError("kv", UNDERFLOW);
  return y;
}

}  // namespace

// K_v(x) for real v and x > 0 (K_-v = K_v): e^-x times KvScaled's kernel (Debye's expansion from
// order 32, Temme's method with the forward recurrence below it, Hankel's expansion for large x),
// the exponents summed before the one rounding. Beyond the double range: "kv" overflow and
// NUM_MAX (at once where an estimate of ln K_v is far beyond it); below the normal range: "kv"
// underflow and the subnormal or 0. x < 0: "kv" domain, x = 0: "kv" singularity, both NUM_MAX.
double Kv(double v, double x) {
  if (IsNan(v) || IsNan(x)) return v + x;
  if (x <= 0) {
    MathError("kv", x < 0 ? DOMAIN : SING);
    return NUM_MAX;
  }
  const double a = Abs(v);
  if (a > MAX_ORDER) return Overflow();  // K_v(x) >= K_v(v) ~ e^(0.53 v) far beyond the range
  if (x > 1e6 && x > 2 * a) return Underflow(0.0);  // ln K_v(x) < -x/8
  // Below order 32 the kernel's parts stay in range at every x (the result's exponent is kept
  // apart): only Debye's orders need the screen.
  if (a >= 32) {
    const double estimate = KvLogEstimate(a, x);
    if (estimate > LOG_MAX + 5) return Overflow();
    if (estimate < LOG_MIN - 5) return Underflow(0.0);
  }
  long double m;
  double e_hi, e_lo;
  if (!KvScaledParts(a, x, &m, &e_hi, &e_lo)) {
    MathError("kv", TLOSS);
    return NAN_VALUE;
  }
  // e^-x K_v: x taken off in double-double (it nearly cancels e_hi for x well above the order).
  const dd::DoubleDouble e = dd::Add(dd::TwoSum(e_hi, -x), e_lo);
  const long double y = KvValueFromParts(m, e.hi, e.lo);
  if (y > NUM_MAX) return Overflow();
  const double r = static_cast<double>(y);
  if (r < SMALLEST_NORMAL) return Underflow(r);
  return r;
}

}  // namespace sf
