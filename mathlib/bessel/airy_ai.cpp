// The Airy function of the first kind Ai(x).
#include "bessel/airy_kernel_internal.h"
#include "bessel/bessel.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

// The Airy function of the first kind Ai(x) for real x, from the public Airy kernel (the oscillatory asymptotic form below -11, the
// Maclaurin series in double-double up to 2.1, the Bessel functions of orders 1/3 and 2/3
// beyond). For x > 103.892 or so, where Ai(x) falls below 2^-1022: "airyai" underflow and the subnormal or 0. x < -1e10 (or -infinity), where the phase
// (2/3)|x|^(3/2) is beyond reach: "airyai" total loss, NaN.
double AiryAi(double x) {
  if (IsNan(x)) return x;
  long double y;
  if (!AiryValue(AIRY_AI, x, &y)) {
    MathError("airyai", TLOSS);
    return NAN_VALUE;
  }
  if (y > NUM_MAX || y < -NUM_MAX) {
    MathError("airyai", OVERFLOW);
    return y > 0 ? NUM_MAX : -NUM_MAX;
  }
  const double r = static_cast<double>(y);
  if (Abs(r) < 0x1p-1022 && x > 0) MathError("airyai", UNDERFLOW);
  return r;
}

}  // namespace sf
