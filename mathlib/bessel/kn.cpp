// Kn(n, x): the modified Bessel function of the second kind of integer order.
#include "bessel/bessel.h"
#include "bessel/bessel_int_order_internal.h"
#include "bessel/k01_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

namespace {

// Orders up to 31 keep their own sums where those are accurate: the ascending series for
// x <= 2, the asymptotic expansion for 20 <= x <= 700.
constexpr int SUMS_MAX_ORDER = 31;
constexpr double SERIES_LIMIT = 2;
constexpr double ASYMPTOTIC_FROM = 20;
constexpr double ASYMPTOTIC_TO = 700;

// From this order on Debye's expansion, below it the forward recurrence.
constexpr long long DEBYE_ORDER = 128;

// Above this point the recurrence starts from the asymptotic sums scaled by e^x sqrt(2x/pi), as
// K0 and K1 near the underflow threshold have lost digits.
constexpr double SCALED_FROM = 700;

constexpr double SMALLEST_NORMAL = 0x1p-1022;

double Overflow() {
  MathError("kn", OVERFLOW);
  return NUM_MAX;
}

// A result below the normal range (a subnormal, or zero) carries the underflow report.
double Checked(double v) {
  if (v > NUM_MAX) return Overflow();
  if (v < SMALLEST_NORMAL) MathError("kn", UNDERFLOW);
  return v;
}

// Abs(t / s) > MACH_EPS, to the bit, without the division, for finite t and 2^-916 <= |s| <=
// NUM_MAX. The rounded quotient exceeds 2^-53 exactly when |t|/|s| exceeds the midpoint
// 2^-53 (1 + 2^-53) to the next double (the midpoint itself rounds to the even 2^-53): when
// |t| - m > 2^-53 m with m = 2^-53 |s|. m and 2^-53 m are exact (normal, as |s| >= 2^-916), and
// the difference is exact where |t| lies in [m/2, 2m]; above it the difference is at least m and
// below it negative, as the exact difference is.
bool AboveEpsilonOfSum(double t, double s) {
  const double m = Abs(s) * MACH_EPS;
  return Abs(t) - m > m * MACH_EPS;
}

// e^x sqrt(2x/pi) K_n(x) ~ sum_k prod_(j<=k) (4n^2 - (2j-1)^2) / (8jx), summed while its terms
// shrink (past the n-th) and stay above 2^-53 of the sum. The sum stays above 1/2 (it starts at
// 1, its terms are positive up to the n-th and alternate with falling size after it, and x >= 20
// keeps the first one below 1/160 for n = 0), so its test needs no division.
double AsymptoticSum(int n, double x) {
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
  } while (AboveEpsilonOfSum(t, s));
  return s;
}

// The quantities of the ascending series that depend on the order alone, each formed once by the
// operations, in the order, that the series would otherwise repeat at every call: psi(n+1) as
// -gamma + 1 + 1/2 + ... + 1/n, 1/n! from the product 2 3 ... n, the coefficients (n-1-i)! of
// the finite sum by successive divisions of n!/n, i! and the reciprocals 1/k. Read from here,
// they have the bits they had when recomputed, and each step of the series keeps only the
// operations that involve x (the divisions by the order's integers took most of its time).
struct SeriesTables {
  static constexpr int RECIPROCALS = 128;  // 1/k for k < this; beyond it the series divides
  double psi_next[SUMS_MAX_ORDER + 1];     // h before the logarithmic series
  double first_term[SUMS_MAX_ORDER + 1];   // t before the logarithmic series
  double falling[SUMS_MAX_ORDER + 1][SUMS_MAX_ORDER];  // c at step i of order n's finite sum
  double falling_start[SUMS_MAX_ORDER + 1];            // c before the finite sum
  double factorial_i[SUMS_MAX_ORDER];                  // m at step i: i! as 1 2 ... i
  double reciprocal[RECIPROCALS];                      // 1/k

  SeriesTables() {
    for (int k = 1; k < RECIPROCALS; ++k) reciprocal[k] = 1 / static_cast<double>(k);
    reciprocal[0] = 0;
    factorial_i[0] = 1;
    for (int i = 1; i < SUMS_MAX_ORDER; ++i) factorial_i[i] = factorial_i[i - 1] * i;
    for (int n = 0; n <= SUMS_MAX_ORDER; ++n) {
      double f = 1;
      double h = 0;
      if (n > 0) {
        h = -EULER_GAMMA;
        double k = 1;
        for (int i = 1; i < n; ++i) {
          h = h + 1 / k;
          k = k + 1;
          f = f * k;
        }
      }
      psi_next[n] = n == 0 ? -EULER_GAMMA : h + 1.0 / n;
      first_term[n] = n == 0 ? 1 : 1 / f;
      double c = n > 0 ? f / n : 0;
      falling_start[n] = c;
      for (int i = 1; i < n; ++i) {
        c = c / (n - i);
        falling[n][i] = c;
      }
    }
  }
};

const SeriesTables& Tables() {
  static const SeriesTables tables;
  return tables;
}

// The ascending series
// K_n(x) = (1/2)(x/2)^-n sum_(k<n) (n-k-1)!/k! (-x^2/4)^k
//        + (-1)^n (1/2)(x/2)^n sum_k (psi(k+1) + psi(n+k+1) - 2 ln(x/2)) (x^2/4)^k / (k! (n+k)!),
// for n <= 31. False where a guard against overflow trips. The terms that depend on n alone come
// from SeriesTables; what is left per step is a product or two, one division and the sums.
bool AscendingSeries(int n, double x, double* result) {
  const SeriesTables& tab = Tables();
  double ans = 0;
  const double q = 0.25 * x * x;
  double power = 1;  // (2/x)^n
  const double r = 2 / x;
  if (n > 0) {
    power = r;
    if (n == 1) {
      ans = 1 / x;
    } else {
      // The finite sum, with (2/x)^n built beside it; both are guarded against overflow.
      const double* c = tab.falling[n];  // (n-1-i)!
      double s = tab.falling_start[n];
      double w = 1;  // (-x^2/4)^i
      const double power_limit = NUM_MAX / r;
      for (int i = 1; i < n; ++i) {
        w = w * -q;
        const double t = c[i] * w / tab.factorial_i[i];
        s = s + t;
        if (Abs(s) > NUM_MAX - Abs(t)) return false;
        if (r > 1 && power_limit < power) return false;
        power = power * r;
      }
      s = 0.5 * s;
      const double t = Abs(s);
      if (power > 1 && NUM_MAX / power < t) return false;
      if (t > 1 && NUM_MAX / t < power) return false;
      ans = s * power;
    }
  }

  // The logarithmic series, summed until a term falls below 2^-53 of the sum.
  const double log_term = 2 * Log(0.5 * x);
  double g = -EULER_GAMMA;     // psi(k+1)
  double h = tab.psi_next[n];  // psi(n+k+1)
  double t = tab.first_term[n];
  double s = (g + h - log_term) * t;
  int k = 1;
  double kd = 1;  // k as a double
  do {
    t = t * (q / ((kd + n) * kd));
    g = g + (k < SeriesTables::RECIPROCALS ? tab.reciprocal[k] : 1 / kd);
    h = h + (k + n < SeriesTables::RECIPROCALS ? tab.reciprocal[k + n] : 1 / (kd + n));
    s = s + (g + h - log_term) * t;
    k = k + 1;
    kd = kd + 1;
  } while (Abs(t / s) > MACH_EPS);
  s = 0.5 * s / power;
  if (n & 1) s = -s;
  *result = ans + s;
  return IsFinite(*result);
}

// K_n(x) for n < DEBYE_ORDER by the forward recurrence K_(k+1) = K_(k-1) + (2k/x) K_k in long
// double from K0 and K1 (or, above SCALED_FROM, from e^x sqrt(2x/pi) K0 and K1), which is stable:
// K_n grows with n and the recurrence's other solution, I_n, decays backwards.
double Recurrence(int n, double x) {
  const bool scaled = x > SCALED_FROM;
  long double a;
  long double b;
  if (scaled) {
    a = AsymptoticSum(0, x);
    b = AsymptoticSum(1, x);
  } else if (x > 2) {
    const K0K1Values k = K0K1Large(x);  // K0(x) and K1(x) in one pass
    a = k.k0;
    b = k.k1;
  } else {
    a = K0(x);
    b = K1(x);
  }
  if (n == 0) b = a;
  const long double step = 2.0L / x;
  for (int k = 1; k < n; ++k) {
    const long double c = a + (k * step) * b;
    a = b;
    b = c;
  }
  if (!scaled) return Checked(static_cast<double>(b));
  // e^-x in two halves, so that neither leaves the normal range; one rounding at the end.
  const double half = Exp(-0.5 * x);
  return Checked(static_cast<double>(b * Sqrt(PI / (2 * x)) * half * half));
}

}  // namespace

// K_n(x) for every int n and x > 0 (K_-n = K_n). Orders up to 31 sum the ascending series for x <=
// 2 and the asymptotic expansion for 20 <= x <= 700; elsewhere orders below 128 run the forward
// recurrence from K0 and K1 in long double and higher orders use Debye's expansion with its
// exponent in double-double, so that the cost does not grow with the order. Accuracy: the report's
// figures (docs/accuracy/figures.tsv). Results above the double range report an overflow (at once,
// from an estimate of the exponent, where they are far above it); results below the normal range
// report an underflow and are returned as the nearest subnormal, or 0.
double Kn(int order, double x) {
  // |order| as 64 bits: -INT_MIN does not fit an int.
  const long long n = order < 0 ? -static_cast<long long>(order) : order;
  if (x <= 0) {
    MathError("kn", x < 0 ? DOMAIN : SING);
    return NUM_MAX;
  }
  if (IsNan(x)) return x;
  if (x > 0x1p60) {  // e^-x far below the subnormals, for every int order
    MathError("kn", UNDERFLOW);
    return 0.0;
  }
  if (n <= SUMS_MAX_ORDER) {
    const int m = static_cast<int>(n);
    double v;
    if (x <= SERIES_LIMIT && AscendingSeries(m, x, &v)) return v;
    if (x >= ASYMPTOTIC_FROM && x <= ASYMPTOTIC_TO)
      return Exp(-x) * Sqrt(PI / (2 * x)) * AsymptoticSum(m, x);
  }
  const double order_d = static_cast<double>(n);
  // The overflow screen below is skipped where K_n(x) is far inside the range: for x >= 2 below
  // order 128 (K_n(x) <= K_127(2), about e^486), and for x >= n (K_n(x) <= K_n(n) < 1).
  const bool in_range = (x >= SERIES_LIMIT && n < DEBYE_ORDER) || x >= order_d;
  if (n >= 2 && !in_range) {
    // log K_n(x) ~ n ln((n + W)/x) - W + ln(pi/(2W))/2, W = sqrt(n^2 + x^2), to within 0.1
    // (and to 2^-40 n of it for the rounding at the largest orders).
    const double w = Sqrt(order_d * order_d + x * x);
    const double log_k = order_d * Log((order_d + w) / x) - w + 0.5 * Log(PI / (2 * w));
    if (log_k > LOG_MAX + 0.5) return Overflow();
  }
  if (n >= DEBYE_ORDER) return Checked(FromExpScaled(KnDebye(order_d, x)));
  return Recurrence(static_cast<int>(n), x);
}

}  // namespace sf
