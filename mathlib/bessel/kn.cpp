// Kn(n, x): the modified Bessel function of the second kind of integer order.
#include "bessel/bessel.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

namespace {

// Above this point the asymptotic expansion is summed, at and below it the ascending series.
constexpr double SERIES_LIMIT = 9.55;

constexpr int MAX_ORDER = 31;

double Overflow() {
  MathError("kn", OVERFLOW);
  return NUM_MAX;
}

}  // namespace

// K_n(x) for |n| <= 31 and x > 0 (K_-n = K_n). Max error measured 19.4 ulp for x <= 2 (results
// below 1e300) and 4.9 ulp for x >= 20. In between both sums lose accuracy towards the switch
// at 9.55: the ascending series cancels (its terms grow like I_n(x) while K_n(x) decays like
// e^-x), and the asymptotic expansion cannot be summed closer than its smallest term, about
// e^-2x. Measured 8.3e7 ulp (9.2e-9 relative, for n = 0 near 9.5) on (2, 9.55] and 4.5e6 ulp
// (5.0e-10 relative) on (9.55, 20].
double Kn(int order, double x) {
  // |order| as 64 bits: -INT_MIN does not fit an int.
  const long long magnitude = order < 0 ? -static_cast<long long>(order) : order;
  if (magnitude > MAX_ORDER) return Overflow();
  const int n = static_cast<int>(magnitude);
  if (x <= 0) {
    MathError("kn", x < 0 ? DOMAIN : SING);
    return NUM_MAX;
  }

  if (x > SERIES_LIMIT) {
    // K_n(x) ~ sqrt(pi/(2x)) e^-x sum_k prod_(j<=k) (4n^2 - (2j-1)^2) / (8jx), summed while its
    // terms shrink (past the n-th) and stay above 2^-53 of the sum.
    if (x > LOG_MAX) {
      MathError("kn", UNDERFLOW);
      return 0.0;
    }
    const double mu = 4.0 * n * n;
    const double y = 8 * x;
    double o = 1;
    double j = 1;
    double t = 1;
    double s = 1;
    double prev = NUM_MAX;
    int i = 0;
    do {
      t = t * (mu - o * o) / (j * y);
      const double cur = Abs(t);
      if (i >= n && cur > prev) break;  // the divergent tail begins: this term is not added
      prev = cur;
      s = s + t;
      j = j + 1;
      o = o + 2;
      i = i + 1;
    } while (Abs(t / s) > MACH_EPS);
    return Exp(-x) * Sqrt(PI / (2 * x)) * s;
  }

  // Ascending series:
  // K_n(x) = (1/2)(x/2)^-n sum_(k<n) (n-k-1)!/k! (-x^2/4)^k
  //        + (-1)^n (1/2)(x/2)^n sum_k (psi(k+1) + psi(n+k+1) - 2 ln(x/2)) (x^2/4)^k / (k! (n+k)!).
  double ans = 0;
  const double q = 0.25 * x * x;
  double factorial = 1;  // n!
  double h = 0;          // psi(n), then psi(n+k+1)
  double power = 1;      // (2/x)^n
  const double r = 2 / x;
  if (n > 0) {
    h = -EULER_GAMMA;
    double k = 1;
    for (int i = 1; i < n; ++i) {
      h = h + 1 / k;
      k = k + 1;
      factorial = factorial * k;
    }
    power = r;
    if (n == 1) {
      ans = 1 / x;
    } else {
      // The finite sum, with (2/x)^n built beside it; both are guarded against overflow.
      double c = factorial / n;  // (n-1-i)!
      double m = 1;              // i!
      double s = c;
      double w = 1;  // (-x^2/4)^i
      for (int i = 1; i < n; ++i) {
        c = c / (n - i);
        m = m * i;
        w = w * -q;
        const double t = c * w / m;
        s = s + t;
        if (Abs(s) > NUM_MAX - Abs(t)) return Overflow();
        if (r > 1 && NUM_MAX / r < power) return Overflow();
        power = power * r;
      }
      s = 0.5 * s;
      const double t = Abs(s);
      if (power > 1 && NUM_MAX / power < t) return Overflow();
      if (t > 1 && NUM_MAX / t < power) return Overflow();
      ans = s * power;
    }
  }

  // The logarithmic series, summed until a term falls below 2^-53 of the sum.
  const double log_term = 2 * Log(0.5 * x);
  double g = -EULER_GAMMA;  // psi(k+1)
  double t;
  if (n == 0) {
    h = -EULER_GAMMA;
    t = 1;
  } else {
    h = h + 1.0 / n;
    t = 1 / factorial;
  }
  double s = (g + h - log_term) * t;
  double k = 1;
  do {
    t = t * (q / ((k + n) * k));
    g = g + 1 / k;
    h = h + 1 / (k + n);
    s = s + (g + h - log_term) * t;
    k = k + 1;
  } while (Abs(t / s) > MACH_EPS);
  s = 0.5 * s / power;
  if (n & 1) s = -s;
  return ans + s;
}

}  // namespace sf
