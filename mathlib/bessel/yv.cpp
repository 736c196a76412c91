// Bessel function of the second kind Y_n(x) of real order n.
//
// Integer orders go to Yn; other orders use Y_n = (J_n cos(n pi) - J_(-n)) / sin(n pi), which
// loses accuracy by cancellation as n approaches an integer.
// Measured against mpmath (ulps of |Y| for x <= |n|, else of max(|Y|, M/2), M the modulus), for
// orders in [-50, 50] at least 0.05 from an integer: 3860 for x in (0, 200], 3700 for x in
// [1.2e-16, 1], 3.5e5 where Jv(n, x) or Jv(-n, x) lies in Jv's weak region; closer to integers,
// 1710 ulp of that scale magnified by 1/|sin(n pi)|.
#include "bessel/bessel.h"

#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"

namespace sf {

double Yv(double n, double x) {
  if (Floor(n) == n) {
    // Orders beyond the int range are clamped to it (such orders overflow Yn anyway).
    int order;
    if (n >= 2147483647.0) {
      order = 2147483647;
    } else if (n <= -2147483647.0) {
      order = -2147483647;
    } else {
      order = static_cast<int>(n);
    }
    return Yn(order, x);
  }
  const double t = PI * n;
  return (Jv(n, x) * Cos(t) - Jv(-n, x)) / Sin(t);
}

}  // namespace sf
