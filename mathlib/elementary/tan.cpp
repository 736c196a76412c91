// Tangent of an angle in radians.
#include "elementary/circular_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

// tan x: zeros, NaNs and infinities are screened here; TangentCore does the rest.
// Accuracy measured against mpmath: as TangentCore's.
double Tan(double x) {
  if (x == 0) return x;  // a negative zero stays negative
  if (IsNan(x)) return x;
  if (!IsFinite(x)) {
    MathError("Tan", DOMAIN);
    return NAN_VALUE;
  }
  return TangentCore(x);
}

}  // namespace sf
