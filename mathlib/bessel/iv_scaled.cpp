// The scaled modified Bessel function of the first kind e^-|x| I_v(x) of real order v.
#include "bessel/bessel.h"
#include "bessel/bessel_int_order_internal.h"
#include "bessel/iv_internal.h"
#include "bessel/kv_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/double_double.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

namespace {

// From this order on, for x below the order squared, Debye's expansions of I_|v| and K_|v|: their
// cost does not grow with the order or x, where the recurrences and CF1 run over about v and x
// steps. Above the order squared Hankel's expansion settles at once.
constexpr double DEBYE_ORDER = 32;

// Orders beyond this have v^2 beyond the double range in Debye's expansion.
constexpr double MAX_ORDER = 1e150;

// m e^(e - shift) as a long double, the shift taken off in double-double.
long double Unscale(ExpScaled v, double shift) {
  // (v + W)/x beyond the double range (x tiny against a huge order) leaves an infinite exponent.
  if (!(v.e_hi > -INF_VALUE && v.e_hi < INF_VALUE)) return v.e_hi > 0 ? INF_VALUE : 0;
  const dd::DoubleDouble e = dd::Add(dd::TwoSum(v.e_hi, -shift), v.e_lo);
  return KvFromParts(v.mantissa, e.hi, e.lo);
}

double Overflow(double sign) {
  MathError("ivscaled", OVERFLOW);
  return sign < 0 ? -NUM_MAX : NUM_MAX;
}

// Hankel's expansion from this x on, where v^2 <= HANKEL_RATIO x.
constexpr double HANKEL_FROM = 25;
constexpr double HANKEL_RATIO = 6;

// The most terms of HankelSum (at most about 30 are taken in its region), and 1/k for each.
constexpr int HANKEL_TERMS = 80;
struct Reciprocals {
  long double r[HANKEL_TERMS];
};
constexpr Reciprocals MakeReciprocals() {
  Reciprocals t{};
  for (int k = 1; k < HANKEL_TERMS; ++k) t.r[k] = 1.0L / k;
  return t;
}
constexpr Reciprocals RECIPROCALS = MakeReciprocals();
constexpr const long double* RECIPROCAL = RECIPROCALS.r;

// sqrt(2 pi x) e^-x I_v(x) for x >= HANKEL_FROM and v^2 <= HANKEL_RATIO x by Hankel's expansion
// in long double: sum (-1)^k a_k, a_0 = 1, a_k = a_(k-1) (4v^2 - (2k-1)^2) / (8 k x), without the
// part smaller by about e^(v^2/x - 2x) (below 2^-63 here), two terms at a time until the first
// of them is below 2^-59. The terms fall at least like rho^k / k! (rho = v^2/(2x) <= 3) until k
// passes v, and their smallest is below 2^-60 of the sum throughout the region (measured from
// x = 25 with v^2 up to 8x), so that the cancellation, at most e^(2 rho), leaves the sum within
// 2^-56.
long double HankelSum(double v, double x) {
  const long double m = 4 * static_cast<long double>(v) * v;
  const long double inverse = 0.125L / x;  // 1/(8x)
  long double term = 1, sum = 1;
  long double square = 1, step = 8;  // (2k - 1)^2 and (2k + 1)^2 - (2k - 1)^2 = 8k
  for (int k = 1; k + 1 < HANKEL_TERMS; k += 2) {
    const long double f1 = (m - square) * inverse * RECIPROCAL[k];
    square += step;
    step += 8;
    const long double f2 = (m - square) * inverse * RECIPROCAL[k + 1];
    square += step;
    step += 8;
    const long double odd_term = term * f1;
    term = odd_term * f2;
    sum = sum + (term - odd_term);
    // The sum is at least about e^-3 (e^-rho, measured): a fixed threshold below 2^-54 of it.
    if (odd_term < 0x1p-59L && odd_term > -0x1p-59L) break;
  }
  return sum;
}

// e^-x I_v(x) from HankelSum, about 2 units.
double HankelScaled(double v, double x) {
  const double root = Sqrt(2 * PI * x);
  return static_cast<double>(HankelSum(v, x) / root);
}

// An upper bound of sqrt(x) for 2 < x <= 128, within 6% of it: (x/c + c)/2 >= sqrt(x), c a power of
// 2 within a factor sqrt(2) of sqrt(x).
double RootBound(double x) {
  const double c = x <= 8 ? 2 : (x <= 32 ? 4 : 8);
  return 0.5 * (x / c + c);
}

// The largest order and argument of IntegerMiller.
constexpr double MILLER_ORDER = 60;
constexpr double MILLER_TO = 100;

// e^-x I_n(x) for an integer order 0 <= n <= MILLER_ORDER and 2 < x <= MILLER_TO by Miller's
// backward recurrence p_(j-1) = (2j/x) p_j + p_(j+1) from p_(N+1) = 0, p_N = 1, two steps at a
// time (p_(j-2) = ((2j-2)/x (2j/x) + 1) p_j + (2j-2)/x p_(j+1), so that the steps overlap), in
// long double, where every step adds positive terms (each value within 2N 2^-64 of its exact
// recurrence). Normalised below HANKEL_FROM by e^x = I_0 + 2 sum I_k, from
// N = max(n + 4.5 sqrt(x) + 2, 9.5 sqrt(x) + 6); above it by Hankel's expansion at the highest
// order m <= sqrt(HANKEL_RATIO x), from N = n + 4.5 sqrt(x) + 2 (n > m). The neglected tail of
// the sum and the error of p_n/p_0 or p_n/p_m are below 2^-62 (measured against mpmath over
// the range).
double IntegerMiller(double n, double x) {
  const double root = RootBound(x);
  const double by_order = n + 4.5 * root + 2;
  const bool hankel = x >= HANKEL_FROM;
  int m = 0;  // the order of the normalisation
  double top = by_order;
  if (hankel) {
    m = static_cast<int>(2.4494897427831781 * root);  // sqrt(6) root, at most 1.5 above sqrt(6x)
    while (static_cast<double>(m) * m > HANKEL_RATIO * x) --m;
  } else {
    const double by_tail = 9.5 * root + 6;
    if (by_tail > top) top = by_tail;
  }
  const int order = static_cast<int>(n);
  int j = static_cast<int>(top);
  j += (j - order) & 1;  // an even number of steps down to the order
  const long double t = 2.0L / x;
  const long double t2 = 2 * t;
  long double a1 = j * t, a2 = a1 - t;  // 2j/x and 2(j-1)/x, stepped down by 4/x
  long double upper = 0, lower = 1;     // p_(j+1), p_j
  if (hankel) {
    for (; j > order; j -= 2) {
      const long double next = a1 * lower + upper;
      lower = (a1 * a2 + 1) * lower + a2 * upper;
      upper = next;
      a1 -= t2;
      a2 -= t2;
    }
    const long double p_n = lower;
    for (; j > m + 1; j -= 2) {
      const long double next = a1 * lower + upper;
      lower = (a1 * a2 + 1) * lower + a2 * upper;
      upper = next;
      a1 -= t2;
      a2 -= t2;
    }
    if (j > m) lower = a1 * lower + upper;
    const double scale = Sqrt(2 * PI * x);
    return static_cast<double>(p_n / lower * HankelSum(m, x) / scale);
  }
  long double sum = 0;  // the sum of p_k for k > j
  for (; j > order; j -= 2) {
    const long double next = a1 * lower + upper;
    sum += lower + next;
    lower = (a1 * a2 + 1) * lower + a2 * upper;
    upper = next;
    a1 -= t2;
    a2 -= t2;
  }
  const long double p_n = lower;
  for (; j > 1; j -= 2) {
    const long double next = a1 * lower + upper;
    sum += lower + next;
    lower = (a1 * a2 + 1) * lower + a2 * upper;
    upper = next;
    a1 -= t2;
    a2 -= t2;
  }
  if (j > 0) {
    sum += lower;
    lower = a1 * lower + upper;
  }
  return static_cast<double>(p_n / (lower + 2 * sum));
}

}  // namespace

// e^-|x| I_v(x) for real v and x, the domain and reports of Iv: negative integer orders are made
// positive, an integer order at x < 0 gives (-1)^v e^-|x| I_v(|x|), a non-integer order at x < 0
// "ivscaled" domain and 0. For x >= 25 with v^2 <= 6x Hankel's expansion (HankelScaled); for
// integer orders up to 60 with 2 < x <= 100 Miller's recurrence (IntegerMiller); for x <= 2
// (|v| <= 60) the ascending series with e^-x in it (IvScaledSeries); otherwise from order 32
// with x below the order squared Debye's expansions (0 at once for a positive order far below
// the range), elsewhere Temme's method or Hankel's expansion (IvKvScaled; for v >= 0 with
// 2 < x < 30 IvScaledSteed, the same method with Kv's Temme series to 3.5 and the tail of
// Steed's fraction in double), which give e^-x I_v directly; negative non-integer orders by
// I_-v = I_v + (2/pi) sin(v pi) K_v with the K term scaled by e^-2x. The value falls like
// 1/sqrt(2 pi x) and never overflows for v >= 0; a negative order at small x: "ivscaled"
// overflow and +-NUM_MAX beyond the range, 0 (or the subnormal) below it.
double IvScaled(double v, double x) {
  if (IsNan(v) || IsNan(x)) return v + x;
  double s = 1;
  const double f = Floor(v);
  if (v < 0 && f == v) v = -v;
  if (x < 0) {
    if (Floor(v) != v) {
      MathError("ivscaled", DOMAIN);
      return 0;
    }
    if (2 * Floor(0.5 * v) != v) s = -1;
    x = -x;
  }
  if (x == 0) {
    if (v == 0) return 1;
    if (v < 0) return Overflow(1);
    return 0;
  }
  const bool negative = v < 0;
  const double a = Abs(v);
  // The K term of a negative order is about 2 e^(v^2/x - 2x) of the I term: below 2^-62 here.
  if (x >= HANKEL_FROM && a * a <= HANKEL_RATIO * x && x <= 1e300) return s * HankelScaled(a, x);
  if (x > 2 && x <= MILLER_TO && a <= MILLER_ORDER && a == Floor(a)) return s * IntegerMiller(a, x);
  if (x <= 2 && a <= 60) {
    long double value;
    long long scale;
    if (IvScaledSeries(v, x, &value, &scale)) {
      const long double y = IvLdexp(value, scale);
      if (y > NUM_MAX || y < -NUM_MAX) return Overflow(s * static_cast<double>(y));
      return s * static_cast<double>(y);
    }
  }
  // sin(|v| pi) = (-1)^n sin(mu pi), |v| = n + mu with |mu| <= 1/2 exact.
  const double n = Floor(a + 0.5);
  const double mu = a - n;
  double sine = Sin(PI * mu);
  if (2 * Floor(0.5 * n) != n) sine = -sine;
  if (!IsFinite(x)) return 0.0;  // 1/sqrt(2 pi x) -> 0
  if (x > 1e300) {
    // Beyond 1e300 Hankel's 2 pi x leaves the double range; its first term, 1/sqrt(2 pi x), is
    // all there is while the next, (4v^2 - 1)/(8x), is below 2^-64 (the K term of a negative
    // order is e^-2x smaller).
    if (a * a > 1e-20 * x) {
      MathError("ivscaled", TLOSS);
      return NAN_VALUE;
    }
    return s * (static_cast<double>(1 / Sqrt(2 * PI)) / Sqrt(x));
  }
  if (a > MAX_ORDER) {
    MathError("ivscaled", TLOSS);
    return NAN_VALUE;
  }
  // A negative order's K term beyond the range (tiny x against the order), where Debye's
  // exponent may be lost: (2/pi) sin(v pi) e^-x K_|v|, estimated.
  if (negative && sine != 0 &&
      KvLogEstimate(a, x) - x + Log(TWO_OVER_PI * Abs(sine)) > LOG_MAX + 5) {
    return Overflow(s * sine);
  }
  if (a >= DEBYE_ORDER && x < a * a) {
    // Far below the range for a positive order: ln(e^-x I_v) is at most (w - x) - v ln((v + w)/x),
    // w = sqrt(v^2 + x^2), the leading term of Debye's expansion without its negative
    // -ln(2 pi w)/2 (w >= 32); w - x = v^2/(w + x) without the cancellation.
    if (!negative) {
      const double w = Sqrt(a * a + x * x);
      if (a * a / (w + x) - a * Log((a + w) / x) < LOG_MIN - 5) return 0;
    }
    long double y = Unscale(InDebye(a, x), x);
    if (negative) {
      y = y + static_cast<long double>(TWO_OVER_PI) * sine * Unscale(KnDebye(a, x), x);
    }
    if (y > NUM_MAX || y < -NUM_MAX) return Overflow(s * static_cast<double>(y));
    return s * static_cast<double>(y);
  }
  long double i, k;
  long long i_scale, k_scale;
  if (!negative && x > 2 && x < 30) {
    // The same method with Kv's faster pieces for K_mu and K_(mu+1).
    if (!IvScaledSteed(a, x, &i, &i_scale)) {
      MathError("ivscaled", TLOSS);
      return NAN_VALUE;
    }
    return s * static_cast<double>(IvLdexp(i, i_scale));
  }
  if (!IvKvScaled(a, x, &i, &i_scale, negative ? &k : nullptr, &k_scale)) {
    MathError("ivscaled", TLOSS);
    return NAN_VALUE;
  }
  long double y = IvLdexp(i, i_scale);
  if (negative) {
    long double e;
    long long m;
    IvExp(-2 * x, &e, &m);
    y = y + static_cast<long double>(TWO_OVER_PI) * sine * IvLdexp(k * e, k_scale + m);
  }
  if (y > NUM_MAX || y < -NUM_MAX) return Overflow(s * static_cast<double>(y));
  return s * static_cast<double>(y);
}

}  // namespace sf
