// Arc tangent, in radians.
#include "elementary/circular_internal.h"
#include "elementary/elementary.h"
#include "foundations/bits.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/series.h"

namespace sf {

namespace {

// (atan t - t) / t^3 = ATAN_P(t^2) / ATAN_Q(t^2), |t| <= 0.66; ATAN_Q is monic. atan measured
// 0.77 ulp.
// Coefficients as given with the method, not generated here.
constexpr double ATAN_P[] = {
    -0.8750608600031904,
    -16.157537187333652,
    -75.00855792314705,
    -122.88666844901361,
    -64.85021904942025,
};
constexpr double ATAN_Q[] = {
    24.858464901423062,
    165.02700983169885,
    432.88106049129027,
    485.3903996359137,
    194.5506571482614,
};

}  // namespace

// atan x in [-pi/2, pi/2]: beyond 0.66 the magnitude a is brought to at most tan(pi/8) with atan a
// = pi/4 + atan((a - 1)/(a + 1)), and beyond tan(3 pi/8) with atan a = pi/2 + atan(-1/a), before
// one rational form. Never reports. Accuracy: the report's figures (docs/accuracy/figures.tsv).
double ATan(double x) {
  if (x == 0 || IsNan(x)) return x;  // either zero, and a NaN, come back unchanged
  if (x == INF_VALUE) return PI_2;
  if (x == -INF_VALUE) return -PI_2;
  if ((bits::ToBits(x) & ~bits::SIGN_MASK) < bits::ToBits(0x1p-27)) {
    // |x| < 2^-27, compared through the bits. t = x, and w = x^2 is below 2^-54, so that t z is
    // below 2^-55 t and t z + t rounds to t: the result is x, without the rational form on the
    // square (subnormal below 1e-154).
    return x;
  }
  int sign = 1;
  double a = x;
  if (x < 0) {
    sign = -1;
    a = -x;
  }
  double base = 0;
  double t = a;
  double correction = 0;
  if (a > 2.414213562373095) {  // tan(3 pi/8)
    base = PI_2;
    t = -1 / a;
    correction = PI_2_LOW;
  } else if (a > 0.66) {
    base = PI_4;
    t = (a - 1) / (a + 1);
    correction = PI_4_LOW;
  }
  const double w = t * t;
  double z = w * PolyEval(w, ATAN_P, 4) / PolyEval1(w, ATAN_Q, 5);
  z = t * z + t;
  z = z + correction;
  const double y = base + z;
  return sign < 0 ? -y : y;
}

}  // namespace sf
