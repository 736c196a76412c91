// Inverse hyperbolic sine.
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/series.h"

namespace sf {

namespace {

// (asinh x - x) / x^3 = ASINH_P(x^2) / ASINH_Q(x^2), |x| < 0.5; ASINH_Q is monic. asinh
// measured 0.54 ulp there.
// Coefficients as given with the method, not generated here.
constexpr double ASINH_P[] = {
    -0.004332316837523421,
    -0.5917502120563871,
    -4.373902261943567,
    -9.090305333083773,
    -5.566822272308596,
};
constexpr double ASINH_Q[] = {
    12.875700206742644, 48.60424838052918, 69.57225213372575, 33.400933633851636};

}  // namespace

// asinh x: a rational form below |x| = 0.5, then log(a + sqrt(a^2 + 1)), and above 1e8, where the
// square root is a to double precision, log a + ln 2. Never reports. Accuracy: the report's figures
// (docs/accuracy/figures.tsv).
double ASinh(double x) {
  if (x == 0 || IsNan(x)) return x;
  int sign = 1;
  double a = x;
  if (x < 0) {
    sign = -1;
    a = -x;
  }
  if (a > 100000000) {
    if (a == INF_VALUE) return x;  // either infinity comes back unchanged
    return sign * (Log(a) + LN_2);
  }
  const double z = a * a;
  if (a < 0.5) {
    const double w = z * (PolyEval(z, ASINH_P, 4) / PolyEval1(z, ASINH_Q, 4));
    const double r = a * w + a;
    return sign < 0 ? -r : r;
  }
  return sign * Log(a + Sqrt(z + 1));
}

}  // namespace sf
