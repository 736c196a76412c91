// Shi(x) and Chi(x) one at a time: each computes the pair and keeps one value.
#include "integrals/integrals.h"

namespace sf {

double Shi(double x) {
  double shi = 0;
  double chi = 0;
  HyperbolicSineCosineIntegrals(x, &shi, &chi);
  return shi;
}

double Chi(double x) {
  double shi = 0;
  double chi = 0;
  HyperbolicSineCosineIntegrals(x, &shi, &chi);
  return chi;
}

}  // namespace sf
