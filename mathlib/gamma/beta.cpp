// The beta function B(a, b) = Γ(a) Γ(b) / Γ(a + b).
#include <cmath>
#include <utility>

#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/double_double.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"
#include "foundations/series.h"
#include "gamma/gamma.h"
#include "gamma/gamma_internal.h"

namespace sf {

namespace {

// The quotient of three gamma values is kept while |a + b| < 128 and |a|, |b| <= 160: there the
// rounding of a + b costs at most (a + b) ψ(a + b) / 2 ulp of Γ(a + b), under 320, and no gamma
// value leaves the normal range.
constexpr double DIRECT_SUM_MAX = 128;
constexpr double DIRECT_ARGUMENT_MAX = 160;

// Stirling's correction μ(x) = ln Γ(x) - ((x - 1/2) ln x - x + ln √(2π)) for x >= 10, by its
// asymptotic series sum B(2k) / (2k (2k - 1) x^(2k-1)), k = 10 down to 1, in w = 1/x²: the
// first omitted term is below 1.4e-20 at 10. In double, μ (at most 1/120) is within 2e-18.
constexpr double STIRLING_SERIES[] = {
    -174611.0 / 125400,
    43867.0 / 244188,
    -3617.0 / 122400,
    1.0 / 156,
    -691.0 / 360360,
    1.0 / 1188,
    -1.0 / 1680,
    1.0 / 1260,
    -1.0 / 360,
    1.0 / 12,
};

constexpr long double LN_SQRT_TWO_PI_EXT = 0.918938533204672741780329736405617639861L;
constexpr long double PI_EXT = 3.14159265358979323846264338327950288420L;

double StirlingCorrection(double x) {
  const double w = 1 / (x * x);
  // From 100 on the terms k = 1 to 5 suffice: the sixth is below 2e-25.
  if (x >= 100) return PolyEval(w, STIRLING_SERIES + 5, 4) / x;
  return PolyEval(w, STIRLING_SERIES, 9) / x;
}

// B(x, y) for x, y > 0 in extended precision (the C library's logl, log1pl and expl; this
// libstdc++ has no std:: forms of them), Stirling's correction in double (it is below 1/120).
// With x >= y and s = x + y:
//  - y >= 10: ln B = ln √(2π) - (x - 1/2) ln(1 + y/x) - y ln(1 + x/y) - ln(y)/2
//                    + μ(x) + μ(y) - μ(s), whose terms are no larger than ln B itself;
//  - y < 10: B = Γ(x)/Γ(s) Γ(y), with Γ(y) = Γ(t)/(y (y + 1) ... (t - 1)) shifted to t >= 10 and
//    ln(Γ(x)/Γ(s)) = -(x - 1/2) ln(1 + y/x) - y ln s + y + μ(x) - μ(s), which stays accurate for
//    x up to the double range (y ln s at most 6900, in 64 bits).
// The result has the extended range: it overflows or underflows only far beyond the doubles.
long double PositiveBeta(long double x, long double y) {
  if (x < y) std::swap(x, y);
  long double factor = 1;  // B(x, y) = B(x + 1, y) (x + y)/x lifts x to 10 first
  while (x < 10) {
    factor = factor * ((x + y) / x);
    x = x + 1;
  }
  if (factor != 1) return factor * PositiveBeta(x, y);
  const long double s = x + y;
  if (y >= 10) {
    const long double l =
        LN_SQRT_TWO_PI_EXT - (x - 0.5L) * ::log1pl(y / x) - y * ::log1pl(x / y) - 0.5L * ::logl(y) +
        (StirlingCorrection(static_cast<double>(x)) + StirlingCorrection(static_cast<double>(y)) -
         StirlingCorrection(static_cast<double>(s)));
    return ::expl(l);
  }
  long double t = y;
  long double shift = 1;
  while (t < 10) {
    shift = shift * t;
    t = t + 1;
  }
  const long double log_gamma_t =
      (t - 0.5L) * ::logl(t) - t + LN_SQRT_TWO_PI_EXT + StirlingCorrection(static_cast<double>(t));
  const long double log_ratio =
      -(x - 0.5L) * ::log1pl(y / x) + y - y * ::logl(s) +
      (StirlingCorrection(static_cast<double>(x)) - StirlingCorrection(static_cast<double>(s)));
  return ::expl(log_gamma_t + log_ratio) / shift;
}

// sin(πv) for v not an integer, from the distance to the nearer integer.
long double SinPi(double v) {
  bool floor_even = false;
  const double s = ReflectionSine(Abs(v), &floor_even);
  return (v < 0) == floor_even ? -s : s;
}

// v = n + r with n the integer nearest v (either one at a tie) and r = v - n in [-1/2, 1/2],
// exact (taken on |v|, whose fraction is exact); returns r and sets *odd to the parity of n
// (beyond 2^53 every double is even).
double NearestIntegerRemainder(double v, bool* odd) {
  const double q = Abs(v);
  double n = Floor(q);
  double r = q - n;
  if (r > 0.5) {
    n = n + 1;
    r = r - 1;
  }
  *odd = n < 0x1p53 && (static_cast<long long>(n) & 1) != 0;
  return v < 0 ? -r : r;
}

// sin(π(u + v)) for the exact sum of two doubles, whatever the rounding of u + v: the
// remainders of u and v next to their nearer integers are added exactly (TwoSum) and reduced
// once more, so that the sine keeps its relative accuracy where u + v nears an integer.
long double SinPiOfSum(double u, double v) {
  bool odd_u = false;
  bool odd_v = false;
  const dd::DoubleDouble sum =
      dd::TwoSum(NearestIntegerRemainder(u, &odd_u), NearestIntegerRemainder(v, &odd_v));
  bool odd = odd_u != odd_v;
  double h = sum.hi;  // in [-1, 1]
  if (h > 0.5) {
    h = h - 1;
    odd = !odd;
  } else if (h < -0.5) {
    h = h + 1;
    odd = !odd;
  }
  const double sine = std::sin(PI * (h + sum.lo));
  return odd ? -sine : sine;
}

double Overflow(int sign) {
  MathError("beta", OVERFLOW);
  return sign * NUM_MAX;
}

// B(a, b) for finite a, b, neither zero nor a negative integer, outside the direct quotient's
// range: the positive beta function in extended precision, with Γ(v) = π / (sin(πv) Γ(1 - v))
// for each negative argument; each reflected form again has a positive beta function of
// positive arguments:
//   b < 0 < a, s > 0:  B = π / (sin(πb) a B(s, 1 - b));
//   b < 0 < a, s < 0:  B = sin(πs) / sin(πb) B(a, 1 - s);
//   a, b < 0:          B = π sin(πs) / (sin(πa) sin(πb) (1 - s) B(1 - a, 1 - b)).
// sin(πs) is formed from a and b, not from their rounded sum; it vanishes, and so does B,
// where s is zero or a negative integer.
double ExtendedBeta(double a, double b) {
  if (a > 0 && b > 0) {
    const long double v = PositiveBeta(a, b);
    if (v > NUM_MAX) return Overflow(1);
    return static_cast<double>(v);
  }
  const double s = a + b;
  const long double s_ext = static_cast<long double>(a) + b;
  long double v;
  if (a < 0 && b < 0) {
    v = PI_EXT * SinPiOfSum(a, b) /
        (SinPi(a) * SinPi(b) * (1 - s_ext) * PositiveBeta(1.0L - a, 1.0L - b));
  } else {
    const double p = a > 0 ? a : b;  // the positive argument
    const double n = a > 0 ? b : a;  // the negative one
    if (s > 0) {
      v = PI_EXT / (SinPi(n) * p * PositiveBeta(s_ext, 1.0L - n));
    } else {
      v = SinPiOfSum(p, n) / SinPi(n) * PositiveBeta(p, 1 - s_ext);
    }
  }
  if (v > NUM_MAX) return Overflow(1);
  if (v < -NUM_MAX) return Overflow(-1);
  return static_cast<double>(v);
}

// Whether, for s = a + b < 0, the rounding e of the sum could cost the quotient of gamma values
// more than 100 units of the scale max(|B|, |a ∂B/∂a|, |b ∂B/∂b|): it moves ln |Γ(s)| by e ψ(s),
// which near a pole of Γ(s) no term of the scale matches when one argument is tiny (at
// (-18.00000015, 1.1e-15) the quotient itself is 5e7 units off). |ψ(s)| is below 1/d + 7 for s in
// (-128, 0) at a distance d from the nearest integer; only past that screen are the digamma
// values taken.
bool SumRoundingMatters(double a, double b, double s) {
  const double e = dd::TwoSum(a, b).lo;
  if (e == 0) return false;
  constexpr double UNITS = 0x1p52 / 100;
  if (!(Abs(e) * (1 / Abs(s - Round(s)) + 7) * UNITS > 1)) return false;
  const double ps = Psi(s);
  const double by_a = Abs(a * (Psi(a) - ps));
  const double by_b = Abs(b * (Psi(b) - ps));
  const double scale = by_a > by_b ? (by_a > 1 ? by_a : 1) : (by_b > 1 ? by_b : 1);
  return Abs(e * ps) * UNITS > scale;
}

}  // namespace

// B(a, b). While |a + b| < 128 and |a|, |b| <= 160, from three gamma values, the larger argument's
// divided first; beyond, where a gamma value next to 0 leaves the double range, and where the
// rounding of a negative a + b next to a pole would show, by the extended-precision forms of
// ExtendedBeta. Zero where a + b is zero or a negative integer. On the direct path the rounding of
// a + b enters as (a + b) ψ(a + b) / 2 ulp; with negative arguments the error is in units of
// max(|B|, |a ∂B/∂a|, |b ∂B/∂b|). Accuracy: the report's figures (docs/accuracy/figures.tsv). A NaN
// argument gives a NaN; B(a, +inf) = B(+inf, a) = 0 for a > 0 (and +inf), the limit, and any other
// infinite argument reports a domain error with NAN_VALUE.
double Beta(double a, double b) {
  if (IsNan(a) || IsNan(b)) return a + b;
  if (!IsFinite(a) || !IsFinite(b)) {
    if (a > 0 && b > 0) return 0.0;
    MathError("beta", DOMAIN);
    return NAN_VALUE;
  }
  int sign = 1;
  if (a <= 0 && Floor(a) == a) return Overflow(sign);
  if (b <= 0 && Floor(b) == b) return Overflow(sign);

  double y = a + b;
  if (y <= 0 && Floor(y) == y) return 0;  // Γ(a + b) has a pole, Γ(a) and Γ(b) none
  if (Abs(y) >= DIRECT_SUM_MAX || Abs(a) > DIRECT_ARGUMENT_MAX || Abs(b) > DIRECT_ARGUMENT_MAX) {
    if (!IsFinite(a) || !IsFinite(b)) return NAN_VALUE;
    return ExtendedBeta(a, b);
  }

  if (y < 0 && SumRoundingMatters(a, b, y)) return ExtendedBeta(a, b);

  y = Gamma(y);
  if (y == 0) return Overflow(sign);
  if (a > b) {
    y = Gamma(a) / y;
    y = y * Gamma(b);
  } else {
    y = Gamma(b) / y;
    y = y * Gamma(a);
  }
  // Next to 0 a gamma value can exceed the double range, or the first quotient can, where B
  // does not.
  if (!IsFinite(y) && !IsNan(a) && !IsNan(b)) return ExtendedBeta(a, b);
  return y;
}

}  // namespace sf
