// The Lorentzian 1/(x^2 + 1).
#include "elementary/elementary.h"
#include "foundations/fp.h"

namespace sf {

double Lorentzian(double x) {
  // Beyond sqrt(NUM_MAX) x^2 overflows where 1/x^2 is still a subnormal: 1/x/x there.
  if (Abs(x) > 1.3407807929942596e154) return (1 / x) / x;
  return 1 / (x * x + 1);
}

}  // namespace sf
