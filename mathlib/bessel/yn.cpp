// Yn(n, x): the Bessel function of the second kind of integer order.
#include "bessel/bessel.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

// Y_n(x) for every int n and x > 0, with Y_-n = (-1)^n Y_n, by the upward recurrence
// Y_(k+1) = (2k/x) Y_k - Y_(k-1) from Y0 and Y1, which is stable for the second kind. When the
// recurrence leaves the double range (high orders at small x) the result is reported as an
// overflow and +-NUM_MAX of the true sign returned. Max error measured, away from the zeros: 293
// ulp for orders 2 to 100 and x <= 200, 9.5e3 ulp for orders 101 to 1000 and x <= 5000; near the
// zeros 272 ulp of the envelope sqrt(2/(pi x)) for x < 1e3. For large x the rounding of x - pi/4
// inside Y0 and Y1 dominates, as it does there: 2.0e4 ulp up to x = 1e4.
double Yn(int order, double x) {
  // The order as a 64-bit magnitude: -INT_MIN is 2^31.
  long long n = order;
  double sign = 1;
  if (n < 0) {
    n = -n;
    if (n & 1) sign = -1;
  }
  if (n == 0) return sign * Y0(x);
  if (n == 1) return sign * Y1(x);
  if (x <= 0) {
    MathError("yn", SING);
    return -NUM_MAX;
  }
  if (!IsFinite(x)) return sign * Y0(x);  // a NaN, or the NaN and report of Y0 at infinity

  double a = Y0(x);
  double b = Y1(x);
  if (a == 0 && b == 0) return sign * 0.0;  // both lost to TLOSS (x > 2^30): so is every Y_k
  double r = 2;
  double c = 0;
  for (long long i = 1; i < n; ++i) {
    c = r * b / x - a;
    a = b;
    b = c;
    r = r + 2;
    if (!IsFinite(c)) {  // an overflow: a NaN would need an infinity first, stopped here
      MathError("yn", OVERFLOW);
      return c < 0 ? -sign * NUM_MAX : sign * NUM_MAX;
    }
  }
  return sign * c;
}

}  // namespace sf
