// Yn(n, x): the Bessel function of the second kind of integer order.
#include "bessel/bessel.h"
#include "bessel/bessel_int_order_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

namespace {

// Orders up to this one run the recurrence; higher orders use Debye's expansions.
constexpr long long RECURRENCE_MAX_ORDER = 1000;

double Overflow(bool negative, double sign) {
  MathError("yn", OVERFLOW);
  return negative ? -sign * NUM_MAX : sign * NUM_MAX;
}

// Y_n(x) for orders above RECURRENCE_MAX_ORDER, x > 0: Debye's expansions where x lies at least
// DEBYE_GAP widths n^(1/3) away from n; between, the forward recurrence in long double from the
// expansion at the orders m and m + 1 just below x - DEBYE_GAP x^(1/3), at most about
// 2 DEBYE_GAP n^(1/3) steps. Sets *overflow where the value leaves the double range.
double YnLargeOrder(long long n, double x, bool* overflow) {
  *overflow = false;
  const double nd = static_cast<double>(n);
  const double gap = DEBYE_GAP * Cbrt(nd);
  if (x <= nd - gap) {
    ExpScaled j;
    ExpScaled y;
    JnYnDebyeBelow(nd, x, &j, &y);
    const double v = FromExpScaled(y);
    *overflow = !IsFinite(v);
    return v;
  }
  if (x > 0x1p30) {
    // The phase is lost to rounding: the total-loss value and report of Y0 and Y1.
    const double a = Y0(x);
    const double b = Y1(x);
    if (a == 0 && b == 0) return 0.0;
  }
  double j;
  double y;
  if (x >= nd + gap) {
    JnYnDebyeAbove(nd, x, &j, &y);
    return y;
  }
  const long long m = static_cast<long long>(x - DEBYE_GAP * Cbrt(x));
  JnYnDebyeAbove(static_cast<double>(m), x, &j, &y);
  long double a = y;  // Y_(k-1)
  JnYnDebyeAbove(static_cast<double>(m + 1), x, &j, &y);
  long double b = y;  // Y_k
  for (long long k = m + 1; k < n; ++k) {
    const long double c = (2.0L * k / x) * b - a;  // divided each time, as in Jn
    a = b;
    b = c;
  }
  const double v = static_cast<double>(b);
  *overflow = !IsFinite(v);
  return v;
}

// Far enough past the double range that no later step of the recurrence can bring Y_k back.
constexpr long double BEYOND_DOUBLE = 0x1p1100L;

// The forward recurrence in long double from y0 = Y0(x) and y1 = Y1(x), for the orders whose
// double recurrence overflowed on the way: the products (2k) Y_k can pass the double range before
// the division by x. Once 2k/x >= 2 and |Y_k| >= |Y_(k-1)| with the same sign, every later step
// has |Y_(k+1)| >= 2|Y_k| - |Y_(k-1)| >= |Y_k| and the same sign, less the roundings (about 2^-61
// relative a step, under 2^-40 over the at most 1000 steps of this path): a Y_k beyond
// BEYOND_DOUBLE there makes Y_n the infinity of that sign, the result the loop would reach, and
// it stops there.
double LongDoubleRecurrence(long long n, double x, double y0, double y1) {
  long double a = y0;
  long double b = y1;
  const long double step = 2.0L / x;
  for (long long k = 1; k < n; ++k) {
    const long double c = (k * step) * b - a;
    a = b;
    b = c;
    if (b > BEYOND_DOUBLE || b < -BEYOND_DOUBLE) {
      if (b > 0x1p16000L || b < -0x1p16000L) break;  // far past the double range: no NaN later
      const bool growing = (b > 0) == (a > 0) && (b > 0 ? b >= a : b <= a);
      if (static_cast<double>(k + 1) >= x && growing) break;
    }
  }
  return static_cast<double>(b);
}

// True where Y_n(x), 2 <= n <= 1000, 0 < x <= 0.9 n, lies beyond e^(LOG_MAX + 1) in magnitude by
// the leading term of Debye's expansion, ln |Y_n(x)| ~ n ln((n + w)/x) - w + ln(2/(pi w))/2 with
// w = sqrt(n^2 - x^2). The estimate passes LOG_MAX only below x = 0.38 n (at order 1000; further
// below n at lower orders), where the terms after the leading one change the logarithm by at most
// 0.13/n (1/(12n), Stirling's correction, as x/n -> 0), and its rounding by far less. So a true
// result means that Y_n(x) is negative (x < n lies below its first zero) and at least e^0.9 times
// beyond the double range, where the long-double recurrence (its relative error there far below
// e^0.9 - 1) reaches -infinity.
bool CertainOverflow(long long n, double x) {
  const double nd = static_cast<double>(n);
  if (!(x <= 0.9 * nd)) return false;
  const double w = Sqrt(nd * nd - x * x);
  const double log_y = nd * (Log(nd + w) - Log(x)) - w + 0.5 * Log(TWO_OVER_PI / w);
  return log_y > LOG_MAX + 1;
}

}  // namespace

// Y_n(x) for every int n and x > 0, with Y_-n = (-1)^n Y_n. Up to order 1000 by the upward
// recurrence Y_(k+1) = (2k/x) Y_k - Y_(k-1) from Y0 and Y1, which is stable for the second kind;
// higher orders by Debye's expansions (bessel_int_order_internal.h), so that no call costs more
// than about 2 DEBYE_GAP n^(1/3) recurrence steps. When the value leaves the double range (high
// orders at small x) the result is reported as an overflow and +-NUM_MAX of the true sign returned.
// The error is in units of the modulus sqrt(J_n^2 + Y_n^2) where x > n (of the value elsewhere);
// the errors of Y0 and Y1 carry over to every order up to 1000. Accuracy: the report's figures
// (docs/accuracy/figures.tsv).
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
  if (n > RECURRENCE_MAX_ORDER) {
    bool overflow;
    const double v = YnLargeOrder(n, x, &overflow);
    return overflow ? Overflow(v < 0, sign) : sign * v;
  }

  const double y0 = Y0(x);
  const double y1 = Y1(x);
  double a = y0;
  double b = y1;
  if (a == 0 && b == 0) return sign * 0.0;  // both lost to TLOSS (x > 2^30): so is every Y_k
  double r = 2;
  double c = 0;
  for (long long i = 1; i < n; ++i) {
    c = r * b / x - a;
    a = b;
    b = c;
    r = r + 2;
    if (!IsFinite(c)) {  // an overflow: a NaN would need an infinity first, stopped here
      // Where the value is certain to be far beyond the range, the long-double recurrence's
      // -infinity is known without it; elsewhere it decides.
      if (CertainOverflow(n, x)) return Overflow(true, sign);
      const double v = LongDoubleRecurrence(n, x, y0, y1);
      return IsFinite(v) ? sign * v : Overflow(v < 0, sign);
    }
  }
  return sign * c;
}

}  // namespace sf
