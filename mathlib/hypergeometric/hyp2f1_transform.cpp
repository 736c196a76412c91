// Gauss hypergeometric function 2F1(a, b; c; x) for |x| <= 1 away from the special parameters:
// the power series where it converges fast, linear transformations where it does not.
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "gamma/gamma.h"
#include "hypergeometric/hypergeometric_internal.h"

namespace sf {

namespace {

// The most terms of the finite sum in the logarithmic limit, |c - a - b| at most.
constexpr double MAX_FINITE_SUM_TERMS = 10000;

bool IsNonPositiveInteger(double v) {
  return v <= 0 && Abs(v - Round(v)) < 1e-13;
}

// 2F1 for x > 0.9 and d = c - a - b within 1e-13 of the integer id: the limit of the
// transformation to 1 - x, where Gamma(d) and Gamma(-d) have poles and the two terms merge into
// a logarithmic series in s = 1 - x plus, for d != 0, a finite sum of |d| terms.
double Hyp2F1Logarithmic(double a, double b, double c, double s, double d, double id) {
  double e;   // |d|
  double d1;  // the shift of a and b in the logarithmic series
  double d2;  // the shift of a and b in the finite sum
  int m;      // |id|, the number of terms of the finite sum
  if (id >= 0) {
    e = d;
    d1 = d;
    d2 = 0;
    m = static_cast<int>(id);
  } else {
    e = -d;
    d1 = 0;
    d2 = d;
    m = static_cast<int>(-id);
  }

  const double log_s = Log(s);
  // The logarithmic series: sum over t of p_t (psi(1+t) + psi(1+t+e) - psi(a+t+d1)
  // - psi(b+t+d1) - log s), with p_t = (a+d1)_t (b+d1)_t s^t / (t! (t+e)!).
  double y = Psi(1.0);
  y = y + Psi(1 + e);
  y = y - Psi(a + d1);
  y = y - Psi(b + d1);
  y = (y - log_s) / Gamma(e + 1);
  double p = (a + d1) * (b + d1) * s / Gamma(e + 2);
  double t = 1;
  double q;
  do {
    double r = Psi(1 + t);
    r = r + Psi(1 + t + e);
    r = r - Psi(a + t + d1);
    r = r - Psi(b + t + d1);
    r = r - log_s;
    q = p * r;
    y = y + q;
    p = p * ((a + t + d1) * s / (t + 1)) * ((b + t + d1) / (t + 1 + e));
    t = t + 1;
  } while (Abs(q / y) > 1e-13);  // a NaN ends the loop too

  if (id == 0) {
    const double gc = Gamma(c);
    const double ga = Gamma(a);
    const double gb = Gamma(b);
    return y * gc / (ga * gb);
  }

  // The finite sum of m terms, (a+d2)_t (b+d2)_t s^t / ((1-e)_t t!).
  double y1 = 1;
  p = 1;
  t = 0;
  for (int i = 1; i < m; ++i) {
    p = p * ((a + t + d2) * s * (b + t + d2)) / (1 - e + t);
    t = t + 1;
    p = p / t;
    y1 = y1 + p;
  }

  double gc = Gamma(c);
  const double ge = Gamma(e);
  const double ga1 = Gamma(a + d1);
  const double gb1 = Gamma(b + d1);
  y1 = y1 * gc * ge / (ga1 * gb1);
  gc = Gamma(c);
  const double ga2 = Gamma(a + d2);
  const double gb2 = Gamma(b + d2);
  y = y * gc / (ga2 * gb2);
  if (m & 1) y = -y;

  // s^d multiplies the logarithmic series when d > 0, the finite sum when d < 0.
  const double power = Pow(s, id);
  if (id > 0) {
    y = y * power;
  } else {
    y1 = y1 * power;
  }
  return y1 + y;
}

}  // namespace

// x < -0.5: Pfaff's transformation to w = -x/(1-x), which lies in (1/3, 1) for -1 <= x < -0.5,
// carrying the smaller of a and b into the power of 1-x.
// -0.5 <= x <= 0.9: the power series.
// x > 0.9: the power series if its estimate is below 1e-12, else the transformation to 1 - x
// (for integer c - a - b, its logarithmic limit).
double Hyp2F1Transform(double a, double b, double c, double x, double* err) {
  *err = 0;
  const double s = 1 - x;
  if (x < -0.5) {
    const double w = -x / s;
    if (b > a) {
      const double power = Pow(s, -a);
      return power * Hyp2F1Series(a, c - b, c, w, err);
    }
    const double power = Pow(s, -b);
    return power * Hyp2F1Series(c - a, b, c, w, err);
  }
  if (x <= 0.9) return Hyp2F1Series(a, b, c, x, err);

  const double d = c - a - b;
  const double id = Round(d);
  // a or b a non-positive integer: 2F1 is a polynomial. The terms below with a factor 1/Gamma(a)
  // or 1/Gamma(b) vanish for it; dividing by Gamma at its pole would turn them into NaNs.
  const bool polynomial = IsNonPositiveInteger(a) || IsNonPositiveInteger(b);
  if (!(Abs(d - id) > 1e-13)) {
    // Every term of the logarithmic limit carries such a factor: the finite series is the value.
    if (polynomial) return Hyp2F1Series(a, b, c, x, err);
    if (Abs(id) <= MAX_FINITE_SUM_TERMS)
      return Hyp2F1Logarithmic(a, b, c, s, d, id);  // err stays 0
    // A finite sum of |d| terms is out of reach (and its count would not fit an int): the power
    // series stands, with its own estimate.
    return Hyp2F1Series(a, b, c, x, err);
  }

  const double y = Hyp2F1Series(a, b, c, x, err);
  if (*err < 1e-12) return y;

  // 2F1(a,b;c;x) / Gamma(c) = Gamma(d) / (Gamma(c-a) Gamma(c-b)) 2F1(a, b; 1-d; s)
  //                         + s^d Gamma(-d) / (Gamma(a) Gamma(b)) 2F1(c-a, c-b; d+1; s).
  double q = Hyp2F1Series(a, b, 1 - d, s, err);
  double g = Gamma(d);
  q = q * g;
  g = Gamma(c - a);
  double g2 = Gamma(c - b);
  q = q / (g * g2);
  if (polynomial) {
    // Only the first term remains, a polynomial in s; the estimate below with r = 0.
    *err = MACH_EPS + *err;
    return q * Gamma(c);
  }

  const double power = Pow(s, d);
  double err2;
  double r = power * Hyp2F1Series(c - a, c - b, d + 1, s, &err2);
  g = Gamma(-d);
  r = r * g;
  g = Gamma(a);
  g2 = Gamma(b);
  r = r / (g * g2);

  double y2 = q + r;
  const double larger = Abs(q) > Abs(r) ? Abs(q) : Abs(r);
  // Cancellation of q against r, then the two series.
  *err = MACH_EPS * larger / Abs(y2) + err2 + *err;
  y2 = y2 * Gamma(c);
  return y2;
}

}  // namespace sf
