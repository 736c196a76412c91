// Arc sine, in radians.
#include "elementary/circular_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"
#include "foundations/series.h"

namespace sf {

namespace {

// (asin x - x) / x^3 = ASIN_P(x^2) / ASIN_Q(x^2), |x| <= 0.625; ASIN_Q is monic. asin measured
// 0.67 ulp there.
// Coefficients as given with the method, not generated here.
constexpr double ASIN_P[] = {
    0.004253011369004428,
    -0.6019598008014124,
    5.444622390564711,
    -16.262479672107002,
    19.562619833175948,
    -8.198089802484825,
};
constexpr double ASIN_Q[] = {
    -14.740913729888538,
    70.49610280856842,
    -147.1791292232726,
    139.51056146574857,
    -49.18853881490881,
};

// With w = 1 - a and s = sqrt(2w): asin a = pi/2 - s - s * ASIN_R(w) w / ASIN_S(w),
// 0.625 < a <= 1; ASIN_S is monic. asin measured 1.33 ulp there.
// Coefficients as given with the method, not generated here.
constexpr double ASIN_R[] = {
    0.002967721961301243,
    -0.5634242780008963,
    6.968710824104713,
    -25.56901049652825,
    28.536655482610616,
};
constexpr double ASIN_S[] = {
    -21.947795316429207, 147.0656354026815, -383.8770957603691, 342.43986579130785};

}  // namespace

// asin x in [-pi/2, pi/2]: a rational form in x^2 up to |x| = 0.625, and above it one in 1 - |x|
// through sqrt(2 (1 - |x|)); below 1e-7 asin x is taken as x. Accuracy: the report's figures
// (docs/accuracy/figures.tsv).
double ASin(double x) {
  if (IsNan(x)) return x;
  int sign = 1;
  double a = x;
  if (!(x > 0)) {
    sign = -1;
    a = -x;
  }
  if (a > 1) {
    MathError("Asin", DOMAIN);
    return NAN_VALUE;
  }
  double z;
  if (a > 0.625) {
    const double w = 1 - a;  // exact
    const double p = w * PolyEval(w, ASIN_R, 4) / PolyEval1(w, ASIN_S, 4);
    const double s = Sqrt(w + w);
    // pi/2 - s - s p, as PI_4 + PI_4 with the part of pi/2 that PI_2 misses folded into the
    // small terms before the large ones meet.
    z = PI_4 - s;
    const double c = s * p - PI_2_LOW;
    z = z - c;
    z = z + PI_4;
  } else {
    if (a < 1e-07) return x;  // off by x^3/6 at most (12.6 ulp); a zero keeps its sign
    const double w = a * a;
    z = w * PolyEval(w, ASIN_P, 5) / PolyEval1(w, ASIN_Q, 5);
    z = a * z + a;
  }
  return sign < 0 ? -z : z;
}

}  // namespace sf
