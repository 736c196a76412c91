// The scaled modified Bessel function of the second kind e^x K_v(x) of real order v.
#include "bessel/bessel.h"
#include "bessel/kv_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

namespace {

constexpr double MAX_ORDER = 1e150;

double Overflow() {
  MathError("kvscaled", OVERFLOW);
  return NUM_MAX;
}

}  // namespace

// e^x K_v(x) for real v and x > 0 (K_-v = K_v), from the kernel shared with Kv. It never
// underflows: it falls like sqrt(pi/(2x)). Beyond the double range (small x against the order):
// "kvscaled" overflow and NUM_MAX. x < 0: "kvscaled" domain, x = 0: "kvscaled" singularity, both
// NUM_MAX. x = infinity: 0.
double KvScaled(double v, double x) {
  if (IsNan(v) || IsNan(x)) return v + x;
  if (x <= 0) {
    MathError("kvscaled", x < 0 ? DOMAIN : SING);
    return NUM_MAX;
  }
  if (!IsFinite(x)) return 0.0;
  const double a = Abs(v);
  if (a > MAX_ORDER) return Overflow();
  // Below order 32 the kernel's parts stay in range at every x (the result's exponent is kept
  // apart): only Debye's orders need the screen.
  if (a >= 32 && KvLogEstimate(a, x) + x > LOG_MAX + 5) return Overflow();
  long double m;
  double e_hi, e_lo;
  if (!KvScaledParts(a, x, &m, &e_hi, &e_lo)) {
    MathError("kvscaled", TLOSS);
    return NAN_VALUE;
  }
  const long double y = KvValueFromParts(m, e_hi, e_lo);
  if (y > NUM_MAX) return Overflow();
  return static_cast<double>(y);
}

}  // namespace sf
