// The gamma function Γ(x) for real x, and the sign of Γ shared with its callers.
#include <cmath>

#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"
#include "foundations/series.h"
#include "gamma/gamma.h"
#include "gamma/gamma_internal.h"

namespace sf {

constinit thread_local int gamma_sign = 1;

namespace {

// Rational approximation of Γ(2 + t) = GP(t)/GQ(t) on 0 <= t < 1; Gamma through it on (0, 33]
// measured 5.0 ulp, mostly the rounding of up to 30 shift factors.
// Coefficients as given with the method, not generated here.
constexpr double GP[] = {
    0.00016011952247675185,
    0.0011913514700658638,
    0.010421379756176158,
    0.04763678004571372,
    0.20744822764843598,
    0.4942148268014971,
    1.0,
};
constexpr double GQ[] = {
    -2.3158187332412014e-05,
    0.0005396055804933034,
    -0.004456419138517973,
    0.011813978522206043,
    0.035823639860549865,
    -0.23459179571824335,
    0.0714304917030273,
    1.0,
};

// z Γ(x) for a shifted |x| < 1e-9 (near a pole, or near the origin): z / ((1 + γx) x) keeps the
// first two terms of 1/Γ(x) = x + γx² + O(x³), leaving a relative error of order x² < 1e-18.
double NearZero(double x, double z) {
  if (x == 0) {
    MathError("gamma", DOMAIN);
    return NAN_VALUE;
  }
  return z / ((1 + EULER_GAMMA * x) * x);
}

}  // namespace

// Γ(x). Above 33 by Stirling's formula, below -33 by the reflection
// Γ(x) = -π / (x sin(πx) Γ(-x)); elsewhere the argument is shifted into [2, 3) and the shift factors are kept exactly in z.
// gamma_sign is +1 on return unless x < -33, where it holds the sign of Γ(x).
// Accuracy: the report's figures (docs/accuracy/figures.tsv).
double Gamma(double x) {
  gamma_sign = 1;
  if (IsNan(x)) return x;
  if (x == INF_VALUE) return x;
  if (x == -INF_VALUE) return NAN_VALUE;

  const double q = std::fabs(x);
  if (q > 33) {
    if (x >= 0) return GammaStirling(x);
    if (std::floor(q) == q) {  // a negative integer: a pole
      MathError("gamma", DOMAIN);
      return NAN_VALUE;
    }
    bool floor_even = false;
    const double z = q * ReflectionSine(q, &floor_even);
    if (floor_even) gamma_sign = -1;
    if (z == 0) return gamma_sign * INF_VALUE;
    const double g = GammaStirling(q);
    const double r = PI / (z * g);
    // Between -171.62 and -170.6 the product z Gamma(q) overflows though Gamma(q) does not, and
    // the value, still a normal double, would come out 0: the quotients one after the other.
    if (r == 0 && g != INF_VALUE) return gamma_sign * ((PI / z) / g);
    return gamma_sign * r;
  }

  // Shift x into [2, 3), keeping the factors in z: Γ(x) = z Γ(x').
  double z = 1;
  while (x >= 3) {
    x = x - 1;
    z = z * x;
  }
  while (x < 0) {
    if (x > -1e-09) return NearZero(x, z);
    z = z / x;
    x = x + 1;
  }
  while (x < 2) {
    if (x < 1e-09) return NearZero(x, z);
    z = z / x;
    x = x + 1;
  }
  if (x == 2) return z;  // exact at the integers
  x = x - 2;
  return z * PolyEval(x, GP, 6) / PolyEval(x, GQ, 7);
}

}  // namespace sf
