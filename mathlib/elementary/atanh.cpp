// Inverse hyperbolic tangent.
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"
#include "foundations/series.h"

namespace sf {

namespace {

// (atanh x - x) / x^3 = ATANH_P(x^2) / ATANH_Q(x^2), |x| < 0.5; ATANH_Q is monic. atanh
// measured 0.62 ulp there.
// Coefficients as given with the method, not generated here.
constexpr double ATANH_P[] = {
    -0.8540743319296693,
    12.042686138407237,
    -46.12528841987327,
    65.45667286765443,
    -30.909253937986694,
};
constexpr double ATANH_Q[] = {
    -19.563884937691167,
    108.93809214714027,
    -249.8394013258936,
    252.00667569134455,
    -92.72776181396011,
};

}  // namespace

// atanh x for |x| <= 1: x itself below 1e-7, a rational form below |x| = 0.5, then log((1 + x)/(1 -
// x)) / 2; +-1 give the infinities without a report. Accuracy: the report's figures
// (docs/accuracy/figures.tsv).
double ATanh(double x) {
  if (x == 0 || IsNan(x)) return x;
  const double z = Abs(x);
  if (z >= 1) {
    if (x == 1) return INF_VALUE;
    if (x == -1) return -INF_VALUE;
    MathError("Atanh", DOMAIN);
    return NAN_VALUE;
  }
  if (z < 1e-07) return x;  // off by x^3/3 at most (25 ulp)
  if (z < 0.5) {
    const double s = x * x;
    return x + x * s * (PolyEval(s, ATANH_P, 4) / PolyEval1(s, ATANH_Q, 5));
  }
  return 0.5 * Log((1 + x) / (1 - x));
}

}  // namespace sf
