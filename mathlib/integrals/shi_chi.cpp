// Shi(x) and Chi(x) one at a time: each computes the pair and keeps one value. The pair's routine
// returns OVERFLOW where the values overflow (|x| above about 717.04); the report names the
// function the caller asked for.
#include "foundations/math_error.h"
#include "integrals/integrals.h"

namespace sf {

double Shi(double x) {
  double shi = 0;
  if (HyperbolicSineCosineIntegrals(x, &shi, nullptr) == OVERFLOW) MathError("shi", OVERFLOW);
  return shi;
}

double Chi(double x) {
  double shi = 0;
  double chi = 0;
  if (HyperbolicSineCosineIntegrals(x, &shi, &chi) == OVERFLOW) MathError("chi", OVERFLOW);
  return chi;
}

}  // namespace sf
