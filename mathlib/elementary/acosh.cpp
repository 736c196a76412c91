// Inverse hyperbolic cosine.
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"
#include "foundations/series.h"

namespace sf {

namespace {

// acosh(1 + z) / sqrt(z) = ACOSH_P(z) / ACOSH_Q(z), 0 <= z < 0.5; ACOSH_Q is monic. acosh
// measured 3.01 ulp there.
// Coefficients as given with the method, not generated here.
constexpr double ACOSH_P[] = {
    118.8011305335445,
    3947.266565713344,
    34398.93759261954,
    108102.87483469986,
    110855.9472701613,
};
constexpr double ACOSH_Q[] = {
    186.1453808379034,
    4153.526772277199,
    29768.343036328937,
    82972.52519884262,
    78386.99204958939,
};

}  // namespace

// acosh x for x >= 1: sqrt(x - 1) times a rational form in x - 1 below x = 1.5, which keeps
// the relative accuracy near 1; then log(x + sqrt(x^2 - 1)), and above 1e8 log x + ln 2.
// Accuracy: the report's figures (docs/accuracy/figures.tsv).
double ACosh(double x) {
  if (x < 1 || IsNan(x)) {
    MathError("Acosh", DOMAIN);
    return NAN_VALUE;
  }
  if (x > 100000000) {
    if (x == INF_VALUE) return INF_VALUE;
    return Log(x) + LN_2;
  }
  const double z = x - 1;  // exact
  if (z < 0.5) return Sqrt(z) * (PolyEval(z, ACOSH_P, 4) / PolyEval1(z, ACOSH_Q, 5));
  return Log(x + Sqrt(z * (x + 1)));
}

}  // namespace sf
