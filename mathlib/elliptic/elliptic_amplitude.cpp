// Amplitude reduction and the descending Landen iteration of the incomplete elliptic integrals.
#include "elliptic/elliptic_internal.h"

#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"

namespace sf {

bool EllipticQuarterPeriods(double phi, int* q) {
  const double quarters = Floor(phi / PI_2);
  if (!(Abs(quarters) < 2147483646.0)) return false;  // 2^31 - 2: q and q + 1 fit an int
  int n = static_cast<int>(quarters);
  if (n % 2 != 0) n = n + 1;  // odd, of either sign
  *q = n;
  return true;
}

double EllipticAmplitudeAgm(double phi, double t, double m, double* sigma) {
  double a = 1;
  double b = Sqrt(1 - m);
  double c = Sqrt(m);
  int d = 1;  // 2^n after n passes
  int h = 0;  // half turns of phi_n beyond the principal branch of atan
  double s = 0;
  // Each pass replaces (a, b) by their arithmetic and geometric means and phi by
  // phi + atan((b/a) tan phi), which roughly doubles it; t carries tan(phi) by the addition
  // formula so that no tangent of a large angle is ever taken.
  while (Abs(c / a) > MACH_EPS) {
    const double r = b / a;
    phi = (phi + ATan(t * r)) + h * PI;
    // The branch of atan that phi is on. A NaN (m outside [0, 1]) ends the loop on this pass.
    const double turns = (phi + PI_2) / PI;
    h = IsNan(turns) ? 0 : static_cast<int>(turns);
    t = t * (1 + r) / (1 - r * t * t);
    c = (a - b) * 0.5;
    const double g = Sqrt(a * b);
    a = (a + b) * 0.5;
    b = g;
    d = d + d;
    if (sigma != nullptr) s = s + c * Sin(phi);
  }
  if (sigma != nullptr) *sigma = s;
  return (ATan(t) + h * PI) / (d * a);
}

}  // namespace sf
