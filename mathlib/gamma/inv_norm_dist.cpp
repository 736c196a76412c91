// The inverse of the standard normal distribution function: the x with Φ(x) = y.
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/math_error.h"
#include "foundations/series.h"
#include "gamma/gamma.h"

namespace sf {

namespace {

// Central range, e^-2 < y0 <= 1 - e^-2: with y = y0 - 1/2, x/√(2π) = y + y y² NP0(y²)/NQ0(y²);
// measured 2.5 ulp.
// Coefficients as given with the method, not generated here.
constexpr double NP0[] = {
    -59.96335010141079,
    98.00107541859997,
    -56.67628574690703,
    13.931260938727968,
    -1.2391658386738125,
};
constexpr double NQ0[] = {
    1.9544885833814176,
    4.676279128988815,
    86.36024213908905,
    -225.46268785411937,
    200.26021238006066,
    -82.03722561683334,
    15.90562251262117,
    -1.1833162112133,
};

// Tails, with x = √(-2 ln y) and z = 1/x: the result is x - ln(x)/x - z NP(z)/NQ(z).
// For 2 <= x < 8 (y down to e^-32), measured 3.4 ulp:
// Coefficients as given with the method, not generated here.
constexpr double NP1[] = {
    4.0554489230596245,
    31.525109459989388,
    57.16281922464213,
    44.08050738932008,
    14.684956192885803,
    2.1866330685079025,
    -0.1402560791713545,
    -0.03504246268278482,
    -0.0008574567851546854,
};
constexpr double NQ1[] = {
    15.779988325646675,
    45.39076351288792,
    41.3172038254672,
    15.04253856929075,
    2.504649462083094,
    -0.14218292285478779,
    -0.03808064076915783,
    -0.0009332594808954574,
};
// For x >= 8, measured 2.6 ulp:
// Coefficients as given with the method, not generated here.
constexpr double NP2[] = {
    3.2377489177694603,
    6.915228890689842,
    3.9388102529247444,
    1.3330346081580755,
    0.20148538954917908,
    0.012371663481782003,
    0.00030158155350823543,
    2.6580697468673755e-06,
    6.239745391849833e-09,
};
constexpr double NQ2[] = {
    6.02427039364742,
    3.6798356385616087,
    1.3770209948908132,
    0.21623699359449663,
    0.013420400608854318,
    0.00032801446468212774,
    2.8924786474538068e-06,
    6.790194080099813e-09,
};

constexpr double ONE_MINUS_EXP_MINUS_2 = 0.8646647167633873;  // 1 - e^-2
constexpr double EXP_MINUS_2 = 0.1353352832366127;            // e^-2

}  // namespace

// Φ⁻¹(y0) for 0 < y0 < 1. The upper tail is computed from 1 - y0 (exact there) and negated
// back. Accuracy: the report's figures (docs/accuracy/figures.tsv).
double InvNormDist(double y0) {
  if (y0 <= 0) {
    MathError("ndtri", DOMAIN);
    return -NUM_MAX;
  }
  if (y0 >= 1) {
    MathError("ndtri", DOMAIN);
    return NUM_MAX;
  }
  bool negate = true;
  double y = y0;
  if (y > ONE_MINUS_EXP_MINUS_2) {
    y = 1 - y;
    negate = false;
  }

  if (y > EXP_MINUS_2) {
    y = y - 0.5;
    const double y2 = y * y;
    const double x = y + y * (y2 * PolyEval(y2, NP0, 4) / PolyEval1(y2, NQ0, 8));
    return x * SQRT_TWO_PI;
  }

  double x = Sqrt(-2 * Log(y));
  const double g = x - Log(x) / x;
  const double z = 1 / x;
  double h;
  if (x < 8) {
    h = z * PolyEval(z, NP1, 8) / PolyEval1(z, NQ1, 8);
  } else {
    h = z * PolyEval(z, NP2, 8) / PolyEval1(z, NQ2, 8);
  }
  x = g - h;
  if (negate) x = -x;
  return x;
}

}  // namespace sf
