// Modified Bessel function of the first kind I_v(x) of real order v.
//
// I_v(x) = (x/2)^v e^-x / Gamma(v + 1) 1F1(v + 1/2; 2v + 1; 2x). Negative integer orders are
// made positive (I_-k = I_k); for negative x with an integer order the signed x is kept in the
// prefactor and in 1F1, where Kummer's transformation gives I_v(|x|), and (-1)^v is applied.
// Measured against mpmath, as good as HyperGeo: for orders in [-20, 20] and x in (0, 100], 6280
// ulp (of I_v, or of I_|v| + |(2/pi) sin(v pi) K_|v|| for negative v); x in [1e-8, 1], 449 ulp;
// integer orders with x in [-100, 100], 6770 ulp, wherever HyperGeo does not report a partial
// loss of precision. It does for |v| above about 15 with |x| above about 50, and the value is
// then unreliable.
#include "bessel/bessel.h"

#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"
#include "gamma/gamma.h"
#include "hypergeometric/hypergeometric.h"

namespace sf {

double Iv(double v, double x) {
  int s = 1;
  double f = Floor(v);
  if (v < 0 && f == v) {
    v = -v;
    f = -f;
  }
  if (x < 0) {
    // I_v(x) is complex for x < 0 unless v is an integer.
    if (f != v) {
      MathError("iv", DOMAIN);
      return 0;
    }
    if (2 * Floor(0.5 * v) != v) s = -1;
  }
  if (x == 0) {
    if (v == 0) return 1;
    if (v < 0) {
      MathError("iv", OVERFLOW);
      return NUM_MAX;
    }
    return 0;
  }
  const double t = v * Log(0.5 * Abs(x)) - x;
  const double p = s * Exp(t) / Gamma(v + 1);
  return HyperGeo(v + 0.5, 2 * (v + 0.5), 2 * x) * p;
}

}  // namespace sf
