// ln |Γ(x)| for real x, leaving the sign of Γ(x) in gamma_sign.
#include <cmath>

#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"
#include "foundations/series.h"
#include "gamma/gamma.h"
#include "gamma/gamma_internal.h"

namespace sf {

namespace {

// Correction of Stirling's series, ln Γ(x) - ((x - 1/2) ln x - x + ln √(2π)) = LA(p)/x with
// p = 1/x², for 13 <= x < 1000; LogGamma there measured 2.5 ulp.
// Coefficients as given with the method, not generated here.
constexpr double LA[] = {
    0.0008116141674705085,
    -0.0005950619042843014,
    0.0007936503404577169,
    -0.002777777777300997,
    0.08333333333333319,
};

// Rational approximation ln Γ(2 + t) = t LB(t)/LC(t) on 0 <= t < 1; LC is monic. LogGamma
// on [2, 3), where it is used alone, measured 1.95 ulp.
// Coefficients as given with the method, not generated here.
constexpr double LB[] = {
    -1378.2515256912086,
    -38801.631513463784,
    -331612.9927388712,
    -1162370.974927623,
    -1721737.0082083966,
    -853555.6642457654,
};
constexpr double LC[] = {
    -351.81570143652345,
    -17064.210665188115,
    -220528.59055385445,
    -1139334.4436798252,
    -2532523.0717758294,
    -2018891.4143353277,
};

constexpr double LOG_PI = 1.1447298858494002;
constexpr double LOG_SQRT_TWO_PI = 0.9189385332046728;

// About where ln Γ(x) reaches NUM_MAX: ln Γ(2.556348e+305) = 1.7951e+308.
constexpr double LOG_GAMMA_MAX = 2.556348e+305;

}  // namespace

// ln |Γ(x)|; gamma_sign receives the sign of Γ(x). Below -34 by the reflection
// Γ(x) = -π / (x sin(πx) Γ(-x)); below 13 by shifting into [2, 3) with the shift product kept in
// z; from 13 on by Stirling's series, with fewer terms past 1000 and none past 1e8.
// On [0.5, 2) and [-34, 0), where ln z and ln Γ(u) cancel, the error counts against
// max(1, |ln z| + |ln Γ(u)|). Accuracy: the report's figures (docs/accuracy/figures.tsv).
double LogGamma(double x) {
  gamma_sign = 1;
  if (IsNan(x)) return x;
  if (!IsFinite(x)) return INF_VALUE;

  if (x < -34) {
    const double q = -x;
    const double w = LogGamma(q);  // sets gamma_sign, which is overwritten below
    if (std::floor(q) == q) {
      MathError("lgam", SING);
      return INF_VALUE;
    }
    bool floor_even = false;
    const double z = q * ReflectionSine(q, &floor_even);
    gamma_sign = floor_even ? -1 : 1;
    if (z == 0) {
      MathError("lgam", SING);
      return INF_VALUE;
    }
    return LOG_PI - std::log(z) - w;
  }

  if (x < 13) {
    // Where 1/x overflows (|x| <= 2^-1024, subnormals only), ln |Γ(x)| = -ln |x| - γx + O(x²)
    // is -ln |x| to far below an ulp.
    if (x != 0 && std::fabs(x) <= 0x1p-1024) {
      gamma_sign = x < 0 ? -1 : 1;
      return -std::log(std::fabs(x));
    }
    // Γ(x) = z Γ(u) with u = x + d in [2, 3); u is formed from x each time, not accumulated.
    double z = 1;
    double d = 0;
    double u = x;
    while (u >= 3) {
      d = d - 1;
      u = x + d;
      z = z * u;
    }
    while (u < 2) {
      if (u == 0) {
        MathError("lgam", SING);
        return INF_VALUE;
      }
      z = z / u;
      d = d + 1;
      u = x + d;
    }
    if (z < 0) {
      gamma_sign = -1;
      z = -z;
    } else {
      gamma_sign = 1;
    }
    if (u == 2) return std::log(z);
    const double t = x + (d - 2);  // in [0, 1)
    return std::log(z) + t * PolyEval(t, LB, 5) / PolyEval1(t, LC, 6);
  }

  if (x > LOG_GAMMA_MAX) return gamma_sign * INF_VALUE;
  double q = (x - 0.5) * std::log(x) - x + LOG_SQRT_TWO_PI;
  if (x > 1e8) return q;  // the correction 1/(12x) is below half an ulp of q
  const double p = 1 / (x * x);
  if (x >= 1000) {
    q = q + ((0.0007936507936507937 * p - 0.002777777777777778) * p + 0.08333333333333333) / x;
  } else {
    q = q + PolyEval(p, LA, 4) / x;
  }
  return q;
}

}  // namespace sf
