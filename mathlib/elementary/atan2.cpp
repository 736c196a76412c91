// Angle of the point (x, y), in radians.
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"

namespace sf {

// atan2(y, x) in [-pi, pi]: the signed zeros and infinities of either argument are settled
// first, then atan(y/x) is moved by pi into the half-plane of x < 0. Never reports.
// Accuracy: the report's figures (docs/accuracy/figures.tsv).
double ATan2(double y, double x) {
  if (IsNan(x)) return x;
  if (IsNan(y)) return y;
  if (y == 0) {
    if (Signbit(y)) {
      if (x > 0) return y;
      if (x < 0) return -PI;
      return Signbit(x) ? -PI : y;
    }
    if (x == 0) return Signbit(x) ? PI : 0.0;
    if (x > 0) return 0.0;
    return PI;
  }
  if (x == 0) return y > 0 ? PI_2 : -PI_2;
  if (x == INF_VALUE) {
    if (y == INF_VALUE) return 0.25 * PI;
    if (y == -INF_VALUE) return -0.25 * PI;
    return y < 0 ? NEG_ZERO : 0.0;
  }
  if (x == -INF_VALUE) {
    if (y == INF_VALUE) return 0.75 * PI;
    if (y == -INF_VALUE) return -0.75 * PI;
    return y >= 0 ? PI : -PI;
  }
  if (y == INF_VALUE) return PI_2;
  if (y == -INF_VALUE) return -PI_2;
  double offset = 0;
  if (x < 0) offset = (y >= 0) ? PI : -PI;
  const double z = offset + ATan(y / x);
  // y / x may underflow to a zero and lose its sign in the sum with a zero offset.
  if (z == 0 && y < 0) return NEG_ZERO;
  return z;
}

}  // namespace sf
