// Arc cosine, in radians.
#include "elementary/circular_internal.h"
#include "elementary/elementary.h"
#include "foundations/bits.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

// acos x in [0, pi]: above 1/2 as 2 asin(sqrt((1 - x)/2)), which keeps the relative accuracy of
// the small results near x = 1; otherwise pi/2 - asin x with the part of pi/2 that PI_2 misses
// added back. Within 2e-14 of 1 the arc sine of sqrt((1 - x)/2) < 1e-7 is taken as its argument.
// Accuracy: the report's figures (docs/accuracy/figures.tsv).
double ACos(double x) {
  if (x < -1 || x > 1 || IsNan(x)) {
    MathError("Acos", DOMAIN);
    return NAN_VALUE;
  }
  if (x > 0.5) return 2 * ASin(Sqrt(0.5 - 0.5 * x));
  // ASin gives x itself below 1e-7: taken here without the call and its screens (|x| compared
  // through its bits, as in ATan and Exp).
  const bool tiny = (bits::ToBits(x) & ~bits::SIGN_MASK) < bits::ToBits(1e-07);
  double z = PI_4 - (tiny ? x : ASin(x));
  z = z + PI_2_LOW;
  z = z + PI_4;
  return z;
}

}  // namespace sf
