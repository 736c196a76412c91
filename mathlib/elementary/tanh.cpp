// Hyperbolic tangent.
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/series.h"

namespace sf {

namespace {

// (tanh x - x) / x^3 = TANH_P(x^2) / TANH_Q(x^2), |x| < 0.625; TANH_Q is monic. tanh measured
// 0.64 ulp there.
// Coefficients as given with the method, not generated here.
constexpr double TANH_P[] = {-0.9643991794250523, -99.28772310019185, -1614.6876844170845};
constexpr double TANH_Q[] = {112.81167849163293, 2235.4883906010045, 4844.063053251255};

}  // namespace

// tanh x: a rational form below |x| = 0.625, then 1 - 2/(e^2|x| + 1), and exactly +-1 beyond
// LOG_MAX / 2, where the difference from 1 is far below an ulp. Never reports. Accuracy: the
// report's figures (docs/accuracy/figures.tsv).
double Tanh(double x) {
  if (x == 0 || IsNan(x)) return x;
  const double z = Abs(x);
  if (z > 0.5 * LOG_MAX) return x > 0 ? 1 : -1;
  if (z >= 0.625) {
    const double s = Exp(2 * z);
    const double r = 1 - 2 / (s + 1);
    return x < 0 ? -r : r;
  }
  const double s = x * x;
  return x + x * s * (PolyEval(s, TANH_P, 2) / PolyEval1(s, TANH_Q, 3));
}

}  // namespace sf
