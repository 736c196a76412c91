// The derivative Ai'(x) of the Airy function of the first kind.
#include "bessel/airy_kernel_internal.h"
#include "bessel/bessel.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

// The derivative Ai'(x) of the Airy function of the first kind for real x, from the public Airy kernel (the oscillatory asymptotic form below -11, the
// Maclaurin series in double-double up to 2.1, the Bessel functions of orders 1/3 and 2/3
// beyond). For x where -Ai'(x) falls below 2^-1022 (about 104): "airyaiprime" underflow and the subnormal or (-)0. x < -1e10 (or -infinity), where the phase
// (2/3)|x|^(3/2) is beyond reach: "airyaiprime" total loss, NaN.
double AiryAiPrime(double x) {
  if (IsNan(x)) return x;
  long double y;
  if (!AiryValue(AIRY_AI_PRIME, x, &y)) {
    MathError("airyaiprime", TLOSS);
    return NAN_VALUE;
  }
  if (y > NUM_MAX || y < -NUM_MAX) {
    MathError("airyaiprime", OVERFLOW);
    return y > 0 ? NUM_MAX : -NUM_MAX;
  }
  const double r = static_cast<double>(y);
  if (Abs(r) < 0x1p-1022 && x > 0) MathError("airyaiprime", UNDERFLOW);
  return r;
}

}  // namespace sf
