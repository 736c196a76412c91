// The standard normal distribution function Φ(x) = (1 + erf(x/√2))/2.
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "gamma/gamma.h"

namespace sf {

// Φ(a) from erf near the centre and from erfc in both tails, so that the small tail value is
// never formed as a difference. The rounding of a √½ (and √½'s own) grows the error as a² ulp:
// measured 11 ulp on [-3, 3], 1550 ulp on [-37.67, -3], 0.5 ulp on [3, 40].
double NormDist(double a) {
  const double x = a * SQRT_1_2;
  const double z = Abs(x);
  if (z < SQRT_1_2) return 0.5 + 0.5 * Erf(x);
  double y = 0.5 * Erfc(z);
  if (x > 0) y = 1 - y;
  return y;
}

}  // namespace sf
