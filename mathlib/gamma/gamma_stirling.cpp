// Γ(x) for x > 33 by Stirling's formula with a fitted correction series.
#include <cmath>

#include "foundations/constants.h"
#include "foundations/series.h"
#include "gamma/gamma.h"

namespace sf {

namespace {

// Stirling correction: Γ(x) = √(2π) x^(x-1/2) e^-x (1 + w GS(w)), w = 1/x, for x > 33;
// measured 3.2 ulp with the powers and the exponential up to 171.6.
// Coefficients as given with the method, not generated here.
constexpr double GS[] = {
    0.0007873113957930937,
    -0.00022954996161337813,
    -0.0026813261780578124,
    0.0034722222160545866,
    0.08333333333334822,
};

}  // namespace

// Γ(x) for x > 33 (measured 3.2 ulp up to 171.6). Beyond 143.01608 the power is taken as
// x^(x/2 - 1/4) squared around the division by e^x, since x^(x - 1/2) alone would overflow.
double GammaStirling(double x) {
  double w = 1 / x;
  w = 1 + w * PolyEval(w, GS, 4);
  double y = std::exp(x);
  // Past LOG_MAX e^x is infinite and so is the power: Γ(x) lies far above the double range, and
  // the formula below would give inf/inf.
  if (y == INF_VALUE) return INF_VALUE;
  if (x > 143.01608) {
    const double v = std::pow(x, 0.5 * x - 0.25);
    y = v * (v / y);
  } else {
    y = std::pow(x, x - 0.5) / y;
  }
  return SQRT_TWO_PI * y * w;
}

}  // namespace sf
