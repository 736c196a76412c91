// Internal routines of the real-order Bessel functions J_v and Y_v: the series, recurrence and
// continued-fraction kernels and the asymptotic expansions.
#pragma once

namespace sf {

// J_v(x) and Y_v(x) from the Hankel expansion, with the phase x - (v/2 + 1/4) pi carried to full
// accuracy (x exact, (v/2 + 1/4) reduced exactly). Returns 0 when the series reached the double
// precision, 1 when its smallest term stayed above it (the values are still those at that term).
int JvYvLargeArgument(double v, double x, double* jv, double* yv);

// J_n(x) from the ascending power series (x > 0). May negate gamma_sign.
double JvSeries(double n, double x);

// J_v(x) and Y_v(x) for v >= 0 and x > 0 from Steed's continued fractions and Temme's series,
// normalised through the Wronskian. Y_v may be infinite (negative) where it overflows; J_v
// underflows to 0 or a subnormal. Below x = 2^-1000, v must be at most 1/2.
int JvYvSteed(double v, double x, double* jv, double* yv);
// J_v(x) and Y_v(x) for real v and x > 0 (jv_yv_real.cpp): the leading terms of the series at tiny
// x, Hankel's expansion where it converges, Steed's method elsewhere, and for v < 0 the reflection
// J_-a = cos(a pi) J_a - sin(a pi) Y_a, Y_-a = sin(a pi) J_a + cos(a pi) Y_a.
int JvYvReal(double v, double x, double* jv, double* yv);
// J_v(x) and Y_v(x) for real |v| > 500 and x > 0 (jv_large_order.cpp): Debye's expansions, a short
// recurrence from them around the turning point up to order 2^31, Hankel's expansion at large x,
// and the reflection for v < 0. J underflows to 0 and Y overflows to -infinity far below the
// turning point, at any order up to infinity. need_j and need_y say which values are wanted (the
// other may be skipped). Returns 1 with NaN values where no method reaches the value, else 0.
int JvYvLargeOrder(double v, double x, bool need_j, bool need_y, double* jv, double* yv);
// sin(pi t) and cos(pi t), each accurate to an ulp of its own size (t exact, |t| < 2^52).
void SinCosPi(double t, double* s, double* c);

}  // namespace sf
