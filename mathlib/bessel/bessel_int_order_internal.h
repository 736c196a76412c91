// Kernels of the Bessel functions of large integer order: Debye's expansions of J_n, Y_n and K_n.
// The order is a double, and the expansions hold for real orders as they stand (JvYvLargeOrder
// calls them at non-integer orders too).
#pragma once

namespace sf {

// A value m * e^(e_hi + e_lo), for results whose exponential factor may leave the double range.
struct ExpScaled {
  double mantissa;
  double e_hi;
  double e_lo;
};

// m * e^e rounded once to double (0 or a subnormal below the normal range, infinity above it).
double FromExpScaled(ExpScaled v);

// K_n(x) for n >= 32, x > 0 and x < 2^60, by Debye's expansion
// K_n(x) = sqrt(pi/(2W)) e^(n ln((n+W)/x) - W) sum_k (-1)^k u_k(n/W) / n^k, W = sqrt(n^2 + x^2),
// with the exponent in double-double.
ExpScaled KnDebye(double n, double x);

// I_n(x) for n >= 32, x > 0 and x < 2^60 by the same expansion,
// I_n(x) = e^(W - n ln((n+W)/x)) / sqrt(2 pi W) sum_k u_k(n/W) / n^k.
ExpScaled InDebye(double n, double x);

// J_n(x) and Y_n(x) for 0 < x < n, by Debye's expansions
// J_n(x) = e^(-E) / sqrt(2 pi w) sum_k u_k(n/w) / n^k and
// Y_n(x) = -e^E sqrt(2/(pi w)) sum_k (-1)^k u_k(n/w) / n^k,
// w = sqrt(n^2 - x^2), E = n ln((n+w)/x) - w in double-double. Valid while x lies below the
// turning point by many widths n^(1/3) (see DEBYE_GAP).
void JnYnDebyeBelow(double n, double x, ExpScaled* j, ExpScaled* y);

// J_n(x) and Y_n(x) for n < x <= 2^31, by Debye's expansions
// J_n(x) = sqrt(2/(pi w)) (P cos xi + Q sin xi), Y_n(x) = sqrt(2/(pi w)) (P sin xi - Q cos xi),
// w = sqrt(x^2 - n^2), with the phase xi = w - n atan(w/n) - pi/4 in double-double.
void JnYnDebyeAbove(double n, double x, double* j, double* y);

// Debye's expansions hold to double precision where x differs from n by at least this many
// n^(1/3): J_n and Y_n at |x - n| >= DEBYE_GAP * n^(1/3) for n >= DEBYE_MIN_ORDER.
inline constexpr double DEBYE_GAP = 20;
inline constexpr double DEBYE_MIN_ORDER = 1000;

}  // namespace sf
