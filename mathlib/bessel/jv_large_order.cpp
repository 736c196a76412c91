// J_v(x) and Y_v(x) for real orders beyond 500 in magnitude, by Debye's expansions (the kernels
// of the large integer orders, which hold for a real order as they stand).
//
// Below the turning point, x <= a - DEBYE_GAP a^(1/3), JnYnDebyeBelow; above it, x >= a + that
// gap, JnYnDebyeAbove while its phase stays below 2^33, then Hankel's expansion with the phase
// carried exactly where that converges (x >= a^2 / 16). Around the turning point, up to order
// 2^31, J comes from the backward recurrence started with Debye's values at the orders a + K + 1
// and a + K just above x + 21 x^(1/3), and Y from the forward recurrence started at the orders
// a - K and a - K + 1 just below x - 21 x^(1/3) (at most about 2 DEBYE_GAP a^(1/3) steps, 54000 at
// order 2^31). Far below the turning point (x < 2^-60 a, or a Debye exponent beyond 1500) J
// underflows and Y overflows, at every order up to infinity. Negative orders use
// J_-a = cos(a pi) J_a - sin(a pi) Y_a and Y_-a = sin(a pi) J_a + cos(a pi) Y_a, the terms formed
// apart so that the large one may overflow while the small one stays.
#include "bessel/bessel_int_order_internal.h"
#include "bessel/jv_kernels_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"

namespace sf {

namespace {

// Orders up to this one reach the turning point by a recurrence.
constexpr double RECURRENCE_MAX_ORDER = 0x1p31;
// Debye's expansion above the turning point while its phase (about w - a atan(w/a)) stays
// below this, and w = sqrt(x^2 - a^2) below W_MAX, where the double-double phase and exponent
// keep an absolute error under 2^-58.
constexpr double PHASE_MAX = 0x1p33;
constexpr double W_MAX = 0x1p45;
// A Debye exponent E beyond this: e^-E underflows and e^E overflows whatever the factors.
constexpr double EXPONENT_DEEP = 1500;
// The recurrences start this many widths x^(1/3) from x.
constexpr double START_WIDTHS = 21;
// Hankel's expansion is tried from x = 100 on where x >= a^2 / 16.
constexpr double HANKEL_MIN = 100;
constexpr double HANKEL_ORDER = 0.0625;

constexpr ExpScaled ZERO_VALUE = {1.0, -INF_VALUE, 0.0};
constexpr ExpScaled MINUS_INFINITE = {-1.0, INF_VALUE, 0.0};

ExpScaled Plain(double v) {
  return {v, 0.0, 0.0};
}

// The Debye exponent a ln((a + w)/x) - w for x < a, in double with both scaled by a power of two
// so that nothing overflows (an estimate: used only against EXPONENT_DEEP).
double ExponentEstimate(double a, double x, double* w_out) {
  int e;
  Frexp(a, &e);
  const double as = Ldexp(a, -e);
  const double xs = Ldexp(x, -e);
  const double ws = Sqrt((as - xs) * (as + xs));
  *w_out = Ldexp(ws, e);
  return Ldexp(as * Log((as + ws) / xs) - ws, e);
}

// J_a and Y_a for a > 500, x > 0 finite. False where no method here reaches the value.
bool Kernel(double a, double x, bool need_j, bool need_y, ExpScaled* j, ExpScaled* y) {
  *j = ZERO_VALUE;
  *y = MINUS_INFINITE;
  // E > (a/2) (ln(2^61) - 1) > 10000 here.
  if (x < a * 0x1p-60) return true;
  const double gap = DEBYE_GAP * Cbrt(a);
  // x - a and a - x are exact where x lies within a factor 2 of a (Sterbenz).
  if (a - x >= gap) {
    double w;
    if (ExponentEstimate(a, x, &w) > EXPONENT_DEEP) return true;
    if (w > W_MAX) return false;
    JnYnDebyeBelow(a, x, j, y);
    return true;
  }
  if (x - a >= gap) {
    const double w = Sqrt((x - a) * (x + a));
    const double phase = w - a * ATan(w / a);
    if (w < W_MAX && phase < PHASE_MAX) {
      double jv;
      double yv;
      JnYnDebyeAbove(a, x, &jv, &yv);
      *j = Plain(jv);
      *y = Plain(yv);
      return true;
    }
    double jv;
    double yv;
    if (x >= HANKEL_MIN && x >= HANKEL_ORDER * a * a && JvYvLargeArgument(a, x, &jv, &yv) == 0) {
      *j = Plain(jv);
      *y = Plain(yv);
      return true;
    }
    return false;
  }
  if (a > RECURRENCE_MAX_ORDER) return false;
  const double width = Cbrt(x);
  if (need_j) {
    // J_(k-1) = (2k/x) J_k - J_(k+1) from the orders a + K + 1 and a + K. The order a + K may
    // round where it passes a power of two; the expansion at the rounded order m is moved by the
    // difference d times d ln J / dv = -ln((v + w)/x) (|d| is half an ulp of m at most, below
    // 2^-22 for orders under 2^31, so that the term in d^2 stays far below the rounding). Where
    // x + 21 x^(1/3) is already below a (orders under about 1800), the expansion at a itself.
    double k_top = Ceil(x + START_WIDTHS * width - a);
    if (k_top < 0) k_top = 0;
    const long double top = static_cast<long double>(a) + k_top;
    long double start[2];
    for (int i = 0; i < 2; ++i) {
      const long double order = top + (1 - i);
      const double m = static_cast<double>(order);
      ExpScaled ej;
      ExpScaled ey;
      JnYnDebyeBelow(m, x, &ej, &ey);
      long double value = FromExpScaled(ej);
      const double d = static_cast<double>(order - m);
      if (d != 0) {
        const double w = Sqrt((m - x) * (m + x));
        value = value * Exp(-d * Log((m + w) / x));
      }
      start[i] = value;
    }
    long double u = start[0];  // J_(k+1)
    long double v = start[1];  // J_k
    for (double k = k_top; k > 0; --k) {
      const long double order = static_cast<long double>(a) + k;
      const long double next = (2.0L * order / x) * v - u;  // divided afresh, as in Jn
      u = v;
      v = next;
    }
    *j = Plain(static_cast<double>(v));
  }
  if (need_y) {
    // Y_(k+1) = (2k/x) Y_k - Y_(k-1) from the orders a - K and a - K + 1 (exact: a < 2^52).
    const double k_low = Ceil(a - (x - START_WIDTHS * width));
    double jv;
    double yv;
    JnYnDebyeAbove(a - k_low, x, &jv, &yv);
    long double p = yv;  // Y_(k-1)
    JnYnDebyeAbove(a - k_low + 1, x, &jv, &yv);
    long double q = yv;  // Y_k
    for (double k = k_low - 1; k > 0; --k) {
      const long double order = static_cast<long double>(a) - k;
      const long double next = (2.0L * order / x) * q - p;
      p = q;
      q = next;
    }
    *y = Plain(static_cast<double>(q));
  }
  return true;
}

}  // namespace

int JvYvLargeOrder(double v, double x, bool need_j, bool need_y, double* jv, double* yv) {
  if (IsNan(x)) {
    *jv = x;
    *yv = x;
    return 0;
  }
  if (x == INF_VALUE) {
    *jv = 0;
    *yv = 0;
    return 0;
  }
  const double a = Abs(v);
  ExpScaled j;
  ExpScaled y;
  const bool negative = v < 0;
  if (!Kernel(a, x, need_j || negative, need_y || negative, &j, &y)) {
    *jv = NAN_VALUE;
    *yv = NAN_VALUE;
    return 1;
  }
  if (!negative) {
    *jv = FromExpScaled(j);
    *yv = FromExpScaled(y);
    return 0;
  }
  double s;
  double c;
  SinCosPi(a, &s, &c);
  const auto scaled = [](double f, ExpScaled e) {
    return FromExpScaled({f * e.mantissa, e.e_hi, e.e_lo});
  };
  *jv = scaled(c, j) - scaled(s, y);
  *yv = scaled(s, j) + scaled(c, y);
  return 0;
}

}  // namespace sf
