// The logarithm of the modified Bessel function of the second kind, ln K_v(x), of real order v.
#include "bessel/bessel.h"
#include "bessel/kv_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/double_double.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"
#include "gamma/gamma.h"

namespace sf {

namespace {

constexpr double MAX_ORDER = 1e150;

// From this order, where x^2 < 2^-62 v, the leading term of the small-argument form
// ln K_v(x) = ln Gamma(v) + (v-1) ln 2 - v ln x holds to 2^-64 (the next term is
// x^2/(4(v-1))); it covers every x where Debye's (v + W)/x would leave the double range.
constexpr double TINY_FROM_ORDER = 32;

}  // namespace

// ln K_v(x) for real v and x > 0 (K_-v = K_v), from the kernel shared with Kv: finite wherever
// K_v(x) is positive, whether or not K_v itself is in the double range. x < 0: "logkv" domain,
// x = 0: "logkv" singularity, both NUM_MAX; x = infinity: -NUM_MAX with "logkv" overflow; orders
// beyond 1e150: "logkv" total loss, NaN.
double LogKv(double v, double x) {
  if (IsNan(v) || IsNan(x)) return v + x;
  if (x <= 0) {
    MathError("logkv", x < 0 ? DOMAIN : SING);
    return NUM_MAX;
  }
  if (!IsFinite(x)) {
    MathError("logkv", OVERFLOW);
    return -NUM_MAX;
  }
  const double a = Abs(v);
  if (a > MAX_ORDER) {
    MathError("logkv", TLOSS);
    return NAN_VALUE;
  }
  // Where K_v(x) = Gamma(v)/2 (2/x)^v within 2^-64 (below order 32 the kernel's test, from it
  // x^2 < 2^-62 v), its logarithm: ln Gamma(v) + (v-1) ln 2 > -0.82 while -v ln x > 23, so that
  // nothing cancels, and each term is within an ulp or two of itself.
  if (a < TINY_FROM_ORDER ? KvLeadingTermHolds(a, x) : x * x < 0x1p-62 * a) {
    return (LogGamma(a) + (a - 1) * LN_2) - a * Log(x);
  }
  long double m;
  double e_hi, e_lo;
  if (!KvScaledParts(a, x, &m, &e_hi, &e_lo)) {
    MathError("logkv", TLOSS);
    return NAN_VALUE;
  }
  const dd::DoubleDouble e = dd::Add(dd::TwoSum(e_hi, -x), e_lo);
  return KvLogFromParts(m, e.hi, e.lo);
}

}  // namespace sf
