// The Airy function of the second kind Bi(x).
#include "bessel/airy_kernel_internal.h"
#include "bessel/bessel.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

// The Airy function of the second kind Bi(x) for real x, from the public Airy kernel (the oscillatory asymptotic form below -11, the
// Maclaurin series in double-double up to 2.1, the Bessel functions of orders 1/3 and 2/3
// beyond). For x above about 104.8, where Bi(x) exceeds the double range: "airybi" overflow and NUM_MAX. x < -1e10 (or -infinity), where the phase
// (2/3)|x|^(3/2) is beyond reach: "airybi" total loss, NaN.
double AiryBi(double x) {
  if (IsNan(x)) return x;
  long double y;
  if (!AiryValue(AIRY_BI, x, &y)) {
    MathError("airybi", TLOSS);
    return NAN_VALUE;
  }
  if (y > NUM_MAX || y < -NUM_MAX) {
    MathError("airybi", OVERFLOW);
    return y > 0 ? NUM_MAX : -NUM_MAX;
  }
  const double r = static_cast<double>(y);
  if (Abs(r) < 0x1p-1022 && x > 0) MathError("airybi", UNDERFLOW);
  return r;
}

}  // namespace sf
