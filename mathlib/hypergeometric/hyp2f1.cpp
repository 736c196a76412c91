// Gauss hypergeometric function 2F1(a, b; c; x).
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"
#include "gamma/gamma.h"
#include "hypergeometric/hypergeometric.h"
#include "hypergeometric/hypergeometric_internal.h"

namespace sf {

namespace {

// Parameters within this distance of an integer count as that integer.
constexpr double INTEGER_TOLERANCE = 1e-13;

// The most steps of the recurrence in c that rebuild a poorly converged value.
constexpr double MAX_REBUILD_STEPS = 10000;

bool IsNonPositiveInteger(double v) {
  return v <= 0 && Abs(v - Round(v)) < INTEGER_TOLERANCE;
}

// The last step of every evaluation: the precision report.
double Finish(double y, double err) {
  if (err > 1e-12) MathError("hyp2f1", PLOSS);
  return y;
}

// A pole of 2F1, or a series that diverges.
double Overflow() {
  MathError("hyp2f1", OVERFLOW);
  return NUM_MAX;
}

double General(double a, double b, double c, double x) {
  double err = 0;
  const double y = Hyp2F1Transform(a, b, c, x, &err);
  return Finish(y, err);
}

// Euler's transformation 2F1(a,b;c;x) = (1-x)^(c-a-b) 2F1(c-a, c-b; c; x), used when c - a or
// c - b is a non-positive integer, which makes the series on the right a polynomial.
double Euler(double a, double b, double c, double x) {
  double err = 0;
  const double power = Pow(1 - x, c - a - b);
  const double y = power * Hyp2F1Series(c - a, c - b, c, x, &err);
  return Finish(y, err);
}

}  // namespace

// 2F1(a, b; c; x) = sum (a)_k (b)_k x^k / ((c)_k k!), for |x| <= 1, and for any x when a or b
// is a non-positive integer (a polynomial). Settled here: c = b or c = a ((1-x)^-a, (1-x)^-b),
// c a non-positive integer, the points x = 1 (Gauss's sum) and x = -1, and c - a or c - b a
// non-positive integer (Euler's transformation). Everything else goes to Hyp2F1Transform;
// where c - a - b < 0 and its estimate is poor, the value is rebuilt from c + n and c + n + 1
// by the three-term recurrence in c.
// Reports: "hyp2f1" overflow (returns NUM_MAX) at the poles and where the series diverges;
// partial loss of precision when the error estimate exceeds 1e-12.
// Measured against mpmath, a, b in (0, 5], c in [0.5, 10]: 0 <= x <= 0.9: 17.5 ulp;
// -0.5 <= x < 0: 2.9e3 ulp (the alternating series cancels); -1 <= x < -0.5: 387 ulp;
// 0.9 < x < 1: 297 ulp, 215 ulp for integer c - a - b; x = 1: 47 ulp; x = -1: 6.8e3 ulp.
// a, b, c in [-10, 10], |x| <= 1: results without the report within 1.3e-12 relative, except
// those rebuilt by the recurrence in c (4.7e-11). Polynomials: 3 ulp of sum |u_k| for x >= -0.5,
// 6.9e3 ulp of it below, where the transformation may make an infinite series of them.
double Hyp2F1(double a, double b, double c, double x) {
  // A NaN parameter has no value to give, and would reach the integer tests below.
  if (IsNan(a) || IsNan(b) || IsNan(c) || IsNan(x)) return NAN_VALUE;
  const double s = 1 - x;
  const bool na = IsNonPositiveInteger(a);
  const bool nb = IsNonPositiveInteger(b);

  if (Abs(x) < 1) {
    if (Abs(b - c) < INTEGER_TOLERANCE) return Finish(Pow(s, -a), 0);
    if (Abs(a - c) < INTEGER_TOLERANCE) return Finish(Pow(s, -b), 0);
  }

  if (IsNonPositiveInteger(c)) {
    // Only a polynomial that ends before (c)_k reaches zero has a value.
    const double ic = Round(c);
    if ((na && Round(a) > ic) || (nb && Round(b) > ic)) return General(a, b, c, x);
    return Overflow();
  }
  if (na || nb) return General(a, b, c, x);  // a polynomial: any x
  if (Abs(x) > 1) return Overflow();

  // c - a or c - b a non-positive integer (the sign tested on the rounded value).
  const bool nca = Round(c - a) <= 0 && Abs((c - a) - Round(c - a)) < INTEGER_TOLERANCE;
  const bool ncb = Round(c - b) <= 0 && Abs((c - b) - Round(c - b)) < INTEGER_TOLERANCE;
  const double d = c - a - b;
  const double id = Round(d);

  if (Abs(Abs(x) - 1) < INTEGER_TOLERANCE) {
    if (x > 0) {
      if (nca || ncb) return d >= 0 ? Euler(a, b, c, x) : Overflow();
      if (d <= 0) return Overflow();
      // Gauss's sum.
      const double g1 = Gamma(c);
      const double g2 = Gamma(d);
      const double g3 = Gamma(c - a);
      const double g4 = Gamma(c - b);
      return Finish(g1 * g2 / (g3 * g4), 0);
    }
    if (d <= -1) return Overflow();
  }

  if (d < 0) {
    // c - a or c - b a non-positive integer above x = 0.9: the transformation to 1 - x divides
    // by Gamma at its pole (Hyp2F1(1, 3, 2, 0.95) came out NaN for 210), while Euler's form is
    // a polynomial times (1-x)^d.
    if ((nca || ncb) && x > 0.9) return Euler(a, b, c, x);
    double err = 0;
    const double y = Hyp2F1Transform(a, b, c, x, &err);
    // Past MAX_REBUILD_STEPS the rebuild would take too long (and its count would not fit an
    // int): the transformation's value stands, with its precision report.
    if (err < 1e-12 || d < -MAX_REBUILD_STEPS) return Finish(y, err);
    // Rebuild from c + n and c + n + 1, where c - a - b >= 1.5, stepping c down n times with
    // c (c-1) (1-x) F(c-1) = c (c-1 - (2c-a-b-1) x) F(c) + (c-a) (c-b) x F(c+1).
    // The two full evaluations make their own reports; this level makes none.
    const int n = 2 - static_cast<int>(id);
    double c1 = c + n;
    double f1 = Hyp2F1(a, b, c1, x);
    double f0 = Hyp2F1(a, b, c1 + 1, x);
    double f = f1;
    for (int i = 0; i < n; ++i) {
      const double c0 = c1 - 1;
      f = (c1 * (c0 - (2 * c1 - (a + b + 1)) * x) * f1 + (c1 - a) * (c1 - b) * x * f0) /
          (c1 * c0 * s);
      c1 = c0;
      f0 = f1;
      f1 = f;
    }
    return Finish(f, 0);
  }
  if (nca || ncb) return Euler(a, b, c, x);
  return General(a, b, c, x);
}

}  // namespace sf
