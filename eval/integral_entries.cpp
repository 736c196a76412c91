// Function-table entries of the sine and cosine integrals: each computes its pair and keeps one.
#include "eval/registry.h"
#include "sfcalc.h"

namespace sf {

double Si(double x) {
  double si = 0;
  double ci = 0;
  SineCosineIntegrals(x, &si, &ci);
  return si;
}

double Ci(double x) {
  double si = 0;
  double ci = 0;
  SineCosineIntegrals(x, &si, &ci);
  return ci;
}

double Shi(double x) {
  double shi = 0;
  double chi = 0;
  if (HyperbolicSineCosineIntegrals(x, &shi, &chi) == OVERFLOW) MathError("shi", OVERFLOW);
  return shi;
}

double Chi(double x) {
  double shi = 0;
  double chi = 0;
  if (HyperbolicSineCosineIntegrals(x, &shi, &chi) == OVERFLOW) MathError("chi", OVERFLOW);
  return chi;
}

}  // namespace sf
