// Si(x) and Ci(x) one at a time: each computes the pair and keeps one value.
#include "integrals/integrals.h"

namespace sf {

double Si(double x) {
  double si = 0;
  SineCosineIntegrals(x, &si, nullptr);
  return si;
}

double Ci(double x) {
  double si = 0;
  double ci = 0;
  SineCosineIntegrals(x, &si, &ci);
  return ci;
}

}  // namespace sf
