// sfcalc: elementary and special functions of real arguments in IEEE double precision.
//
// Every routine takes doubles by value (an int order for Jn, Yn and Kn) and returns a double. No
// routine stops the program or throws: on a domain error, a pole, an overflow, an underflow or a
// loss of precision it makes a report (see sfcalc/errors.h; reports are per thread) and returns
// the value its comment gives. Reports are written below as "name" kKind: the routine name the
// report carries and its MathErrorKind. A NaN argument gives a NaN, in some routines with the
// report of an inner one (a "Sqrt" kDomain); the comments note the routines that give a number.
// The routines keep no state between calls that another thread could see: they may be called
// from any number of threads at once.
//
// Accuracy is the largest error measured against mpmath, in ulps of the true value; where a
// function has zeros, in ulps of the scale named (the amplitude, the Bessel modulus M, ...).
// Nothing here is inline, so the caller's floating-point flags (contraction into fused
// multiply-adds, -ffast-math) never reach the library's arithmetic.
#pragma once

#include <sfcalc/errors.h>

namespace sf {

// ---- Exponential and logarithms ----

// e^x; 1.18 ulp (1.37 ulp for subnormal results). Above 709.78 +infinity, below -745.13 0, no
// report.
double Exp(double x);
// ln x; 0.75 ulp. x = 0: "log" kSingularity, -infinity; x < 0: "log" kDomain, NaN.
double Log(double x);
// log10 x; 1.11 ulp. x = 0: "Log10" kSingularity, -infinity; x < 0: "Log10" kDomain, NaN.
double Log10(double x);

// ---- Roots and powers ----

// Square root; 0.75 ulp (not always correctly rounded). x < 0 or NaN: "Sqrt" kDomain, NaN.
double Sqrt(double x);
// Real cube root; 0.72 ulp. Never reports.
double Cbrt(double x);
// x^y; 2.0 ulp for x in (0, 4] and |y| <= 20, 7.4 ulp for x in [1e-3, 1e3] and |y| <= 100, at
// most 350 ulp while |y log2 x| < 256 and 1.8 ulp from there on (log2 x carried as a
// double-double); integer powers of integers below 2^15 within 108 ulp. x < 0 with y not an
// integer, or x = +-1 with y infinite: "Pow" kDomain, NaN. Overflow gives +-infinity and underflow
// +-0 without a report. Pow(NaN, 0) = 1.
double Pow(double x, double y);

// ---- Circular functions, radians ----
// Sin, Cos and Tan: an infinity gives "Sin"/"Cos"/"Tan" kDomain and NaN; |x| > 2^30 gives
// kTotalLoss and 0. Near their zeros the error is absolute (below 6e-23).

// sin x; 1.36 ulp for |x| <= 2^30.
double Sin(double x);
// cos x; 1.29 ulp for |x| <= 2^30.
double Cos(double x);
// tan x; 1.90 ulp for 1e-7 <= |x| <= 2^30 (2.33 ulp next to the poles), 25 ulp below; within
// 2^-19 of the poles (k + 1/2) pi 0.50 ulp of the huge value (the remainder refined there).
double Tan(double x);
// 1/cos x, 1/sin x, 1/tan x over the platform's cos, sin and tan (not over Cos, Sin, Tan), so
// their accuracy is the platform's plus half an ulp. When the platform's value is exactly 0 or
// a NaN (x = 0 for Csc and Cot, infinities): "sec"/"csc"/"cot" kOverflow, 1.7976931348623157e308.
double Sec(double x);
double Csc(double x);
double Cot(double x);

// ---- Circular functions, degrees ----
// Reduced exactly by multiples of 45 degrees, so multiples of 90 give exact values. |x| > 1e14
// (infinities included): "sindg"/"cosdg"/"tandg" kTotalLoss, 0.

// sin x, x in degrees; 1.29 ulp.
double SinDG(double x);
// cos x, x in degrees; 1.29 ulp.
double CosDG(double x);
// tan x, x in degrees; 1.86 ulp for |x| >= 1e-5, 9.6 ulp below, 19 ulp next to the poles
// (within 5.7e-6 degrees of an odd multiple of 90). Odd multiples of 90: "tandg"
// kSingularity, +-1.7976931348623157e308 with the sign of x.
double TanDG(double x);

// ---- Inverse circular functions ----

// asin x in [-pi/2, pi/2]; 1.33 ulp (12.6 ulp below |x| = 1e-7). |x| > 1: "Asin" kDomain, NaN.
double ASin(double x);
// acos x in [0, pi]; 1.26 ulp (12.2 ulp within 2e-14 of 1). |x| > 1 or NaN: "Acos" kDomain, NaN.
double ACos(double x);
// atan x; 0.77 ulp. Never reports.
double ATan(double x);
// The angle of the point (x, y) in [-pi, pi], y first; 1.15 ulp. Never reports.
double ATan2(double y, double x);

// ---- Hyperbolic functions ----

// sinh x; 1.32 ulp. |x| > 710.48: "Sinh" kDomain, +-infinity.
double Sinh(double x);
// cosh x; 1.40 ulp. |x| > 710.48: "Cosh" kOverflow, +infinity.
double Cosh(double x);
// tanh x; 0.85 ulp. Never reports.
double Tanh(double x);
// asinh x; 1.48 ulp. Never reports.
double ASinh(double x);
// acosh x for x >= 1; 3.01 ulp. x < 1 or NaN: "Acosh" kDomain, NaN.
double ACosh(double x);
// atanh x for |x| <= 1 (+-infinity at +-1, no report); 0.92 ulp (25 ulp below |x| = 1e-7).
// |x| > 1: "Atanh" kDomain, NaN.
double ATanh(double x);

// ---- Rounding and magnitude (exact, never report) ----
// Declared in their own inline namespace: call them as sf::Floor, sf::Ceil, sf::Abs.
inline namespace exact {
// The largest integer value not above x.
double Floor(double x);
// The smallest integer value not below x (-0 for x in (-1, 0)).
double Ceil(double x);
// |x|, the sign bit cleared.
double Abs(double x);
}  // namespace exact

// 1/(x^2 + 1), rounded twice. Never reports.
double Lorentzian(double x);

// ---- Gamma and related functions ----

// Gamma(x); 5.0 ulp on (0, 33], 3.2 ulp on (33, 171.6], 6.6 ulp on [-33, 0), 4.6 ulp on
// [-170, -33). x = 0 or a negative integer: "gamma" kDomain, NaN. -infinity: NaN, no report.
// Beyond the double range (x > 171.6) the value is not guaranteed.
double Gamma(double x);
// ln |Gamma(x)|; 2.5 ulp for x >= 13, 1.95 ulp on [2, 13), 2.1 ulp below -34, and 1.7 ulp of
// max(1, |ln z| + |ln Gamma(u)|) on [-34, 2) where the terms cancel. x = 0 or a negative integer:
// "lgam" kSingularity, +infinity. Subnormal x: -ln|x|, 0.5 ulp. Above 2.556348e305 +infinity
// without a report.
double LogGamma(double x);
// LogGamma(x), with the sign of Gamma(x) (+1 or -1) written to *sign.
double LogGamma(double x, int* sign);
// B(a, b) = Gamma(a) Gamma(b) / Gamma(a + b); 0.93 ulp for a, b in [1e-3, 1e3] with a + b >= 128
// and for one argument up to 1e300 (Stirling's series of the log-gamma differences in extended
// precision); 304 ulp where the direct gamma quotient is kept (|a + b| < 128, |a|, |b| <= 160:
// the rounding of a + b), 7.2 ulp on [-10, 10] off the poles, 1.4 ulp of max(|B|, |a dB/da|,
// |b dB/db|) for other negative arguments. a or b zero or a negative integer, or |B| beyond the
// double range: "beta" kOverflow, +-1.7976931348623157e308. a + b zero or a negative integer
// (a, b not): 0. A NaN gives NaN; B(a, +infinity) = 0 for a > 0; other infinite arguments: "beta"
// kDomain, NaN.
double Beta(double a, double b);
// psi(x) = Gamma'(x) / Gamma(x); 1.43 ulp on [10, 1e300], 1.9 ulp on (0, 10) and 2.1 ulp on
// x < 0 of the sum of the magnitudes of its terms. x = 0, a negative integer or -infinity: "psi"
// kSingularity, 1.7976931348623157e308.
double Psi(double x);

// ---- Error function and normal distribution ----

// erf x; 2.1 ulp. Where Erfc underflows (|x| > 26.6): its "erfc" kUnderflow report, +-1.
double Erf(double x);
// erfc x = 1 - erf x; 4.5 ulp below 1, 34 ulp on [1, 8), 256 ulp on [8, 22.6), 4.8 ulp on
// [22.6, 26.64] (x^2 split exactly there). |x| > 26.6 or an exact 0: "erfc" kUnderflow, 0 for
// x >= 0 and 2 for x < 0.
double Erfc(double x);
// The standard normal distribution Phi(x); 11 ulp on [-3, 3], 383 ulp on (-16, -3], 6.0 ulp on
// [-37.67, -16] (x^2/2 from an exact product), 0.5 ulp above 3. Where Erfc underflows: its
// "erfc" kUnderflow report, 1 or 0.
double NormDist(double x);
// Phi^-1(y) for 0 < y < 1; 3.4 ulp. y <= 0: "ndtri" kDomain, -1.7976931348623157e308; y >= 1:
// "ndtri" kDomain, 1.7976931348623157e308.
double InvNormDist(double y);
// The upper tail Q(x) = 1 - Phi(x), in extended precision; 5.3 ulp on [-3, 3], 415 ulp below 26
// and 1.2 ulp on [26, 38.5] (a correctly rounded extended sqrt(1/2)). Never reports: 0 for large
// positive x, 1 for large negative x.
double Q(double x);

// ---- Bessel functions ----
// The errors of J and Y are measured in units of the modulus M = sqrt(J^2 + Y^2) where x exceeds
// the order (they oscillate there), of |J| or |Y| below. Above 2^30 the phase is lost: Sin and
// Cos report kTotalLoss and J0, J1, Y0, Y1 give 0.

// J0(x); 3.6 units for |x| <= 5, 279 on (5, 1e3], 3.5 on [1e3, 1e8], 2.9 on [1e8, 2^30].
double J0(double x);
// J1(x); 3.5 units for |x| <= 5, 183 on (5, 1e3], 3.8 on [1e3, 1e8], 2.9 on [1e8, 2^30].
double J1(double x);
// J_n(x) for every int n; 260 units for orders -1000 to 1000 and x <= 2000 (from J0 and J1), 4.5
// for orders 1001 to 30000 (Debye's expansions), 149 up to order 2^31. Never reports of its own.
double Jn(int n, double x);
// J_v(x) of real order v; 3.3 units for |v| <= 50 and x <= 200, 3.3 for |v| <= 10 and x up to
// 1e4 (114 at integer orders, through J0, J1 and Jn), 2.6 for orders 50 to 500 and x <= 1000.
// Tiny x: the leading terms of the series. x = 0 with v < 0 not an integer: "Jv" kOverflow,
// +-1.7976931348623157e308; x < 0 with v not an integer: "Jv" kDomain, 0.
double Jv(double v, double x);
// Y0(x) for x > 0; 23 units on (0, 5], 280 on (5, 1e3], 3.2 on [1e3, 1e8], 3.1 on [1e8, 2^30].
// x <= 0: "y0" kDomain, -1.7976931348623157e308.
double Y0(double x);
// Y1(x) for x > 0; 16 units on (0, 5], 183 on (5, 1e3], 3.8 on [1e3, 1e8], 2.8 on [1e8, 2^30].
// x <= 0: "y1" kDomain, -1.7976931348623157e308.
double Y1(double x);
// Y_n(x) for every int n and x > 0; 270 units for orders -1000 to 1000 and x <= 2000 (from Y0 and
// Y1), 6 for orders 1001 to 30000, 82 up to order 2^31. x <= 0: "yn" kSingularity (orders 0 and
// 1: "y0"/"y1" kDomain), -1.7976931348623157e308; beyond the double range: "yn" kOverflow,
// +-1.7976931348623157e308.
double Yn(int n, double x);
// Y_v(x) of real order v; 2.8 units for |v| <= 50 and x <= 200 (42 at integer orders, through Yn),
// 3.3 for |v| <= 10 and x up to 1e4, 2.4 for orders 50 to 500 and x <= 1000. x = 0: "Yv"
// kSingularity, -1.7976931348623157e308 (0 at negative half-odd orders, where Y = +-J); beyond
// the double range: "Yv" kOverflow, +-1.7976931348623157e308.
double Yv(double v, double x);
// The modified Bessel function I0(x); 3.8 ulp on [-8, 8], 3.0 ulp above. +infinity above 709.78.
double I0(double x);
// I1(x); 10.5 ulp on [-8, 8], 2.5 ulp above. +-infinity above 709.78.
double I1(double x);
// I_v(x) of real order v; 5.3 ulp for orders in [-10, 50] and x in [0, 700] (of
// I_|v| + (2/pi)|sin(pi v)| K_|v| at negative non-integer orders, I_-v = I_v + (2/pi) sin(pi v)
// K_v), 2.4 ulp for orders 50 to 2000. x < 0 with v not an integer: "iv" kDomain, 0; x = 0 with
// v < 0 not an integer: "iv" kOverflow, 1.7976931348623157e308; beyond the double range: "iv"
// kOverflow, +-1.7976931348623157e308; underflow 0; orders or arguments above 3e4 whose value is
// in range: "iv" kTotalLoss, NaN.
double Iv(double v, double x);
// The modified Bessel function K0(x) for x > 0; 8.3 ulp on (0, 2], 2.9 ulp above. x <= 0: "k0"
// kDomain, 1.7976931348623157e308.
double K0(double x);
// K1(x) for x > 0; 7.6 ulp on (0, 2], 3.7 ulp above. x <= 0: "k1" kDomain,
// 1.7976931348623157e308.
double K1(double x);
// K_n(x) for every int n and x > 0; 22 ulp for |n| <= 31 and x <= 2, 4.5 ulp elsewhere up to
// order 1000 and x = 750 (the forward recurrence from K0 and K1; Debye's expansion from order
// 128), 3.2 ulp up to order 2^31. Beyond the double range: "kn" kOverflow,
// 1.7976931348623157e308; results below 2^-1022 (subnormals, and 0): "kn" kUnderflow; x < 0:
// "kn" kDomain and x = 0: "kn" kSingularity, 1.7976931348623157e308.
double Kn(int n, double x);
// The Struve function H_v(x); 8 units of max(|H|, M/2) for v in [-10, 10] and x in [0, 100] and
// for |v| <= 100 with x <= 200 (the series in double-double below 35, Y_v plus the 3F0 form
// beyond), 81 at integer orders for negative x. x < 0 with v not an integer: the complex value's
// "Pow" kDomain, NaN. Partial loss: "struve" kPartialLoss; beyond the double range: "struve"
// kOverflow, +-1.7976931348623157e308; orders beyond 500 at x >= 150: "struve" kTotalLoss, NaN.
double Struve(double v, double x);
// e^-|x| I_v(x) of real order v, the scaled form of Iv with its domain: 5.2 ulp for |v| <= 60
// with |x| <= 2, 3.3 ulp elsewhere for |v| <= 1000 and |x| <= 1e5 (of the scale of Iv at negative
// non-integer orders). Never overflows for v >= 0 (0 below the range, without a report). x < 0
// with v not an integer: "ivscaled" kDomain, 0; x = 0 with v < 0 not an integer, and beyond the
// double range at such orders: "ivscaled" kOverflow, +-1.7976931348623157e308; orders above
// 1e150: "ivscaled" kTotalLoss, NaN.
double IvScaled(double v, double x);
// The modified Bessel function of the second kind K_v(x) of real order v (K_-v = K_v) for x > 0;
// 3.1 ulp for |v| <= 1000 and x in [1e-300, 1e5]. Beyond the double range: "kv" kOverflow,
// 1.7976931348623157e308; results below 2^-1022 (subnormals, and 0): "kv" kUnderflow; x < 0: "kv"
// kDomain and x = 0: "kv" kSingularity, 1.7976931348623157e308.
double Kv(double v, double x);
// e^x K_v(x) of real order v for x > 0; 2.8 ulp for |v| <= 1000 and x in [1e-300, 1e5]. It does
// not underflow; beyond the double range (x small against the order): "kvscaled" kOverflow,
// 1.7976931348623157e308; x < 0: "kvscaled" kDomain and x = 0: "kvscaled" kSingularity,
// 1.7976931348623157e308; x = infinity: 0.
double KvScaled(double v, double x);
// ln K_v(x) of real order v for x > 0, finite wherever K_v(x) is, in or beyond the double range;
// 1.3 ulp (of max(|ln K|, |x K'/K|), near its zero) for |v| <= 1000 and x in [1e-300, 1e5]. x < 0:
// "logkv" kDomain and x = 0: "logkv" kSingularity, 1.7976931348623157e308; x = infinity: "logkv"
// kOverflow, -1.7976931348623157e308; orders above 1e150: "logkv" kTotalLoss, NaN.
double LogKv(double v, double x);
// The Airy functions Ai(x), Ai'(x), Bi(x) and Bi'(x); 2.9 ulp on [-1e6, 103.892] (for x < 0 of
// the modulus sqrt(Ai^2 + Bi^2), or sqrt(Ai'^2 + Bi'^2) for the derivatives). Ai and Ai' below
// 2^-1022 (x above about 104): "airyai" or "airyaiprime" kUnderflow, the subnormal or 0; Bi and Bi'
// beyond the double range (x above about 104.4): "airybi" or "airybiprime" kOverflow,
// 1.7976931348623157e308; x < -1e10, whose phase is beyond reach: the routine's kTotalLoss, NaN.
double AiryAi(double x);
double AiryAiPrime(double x);
double AiryBi(double x);
double AiryBiPrime(double x);

// ---- Hypergeometric functions ----

// The confluent hypergeometric function 1F1(a; b; x); 6.4 ulp (near its zeros in x, of
// max(|f|, |x f'|)) for a, b in [-10, 10] and x in [-300, 300], 4.2 ulp for |x| up to 1e5, 11.3
// ulp for a, b in (0, 300] with x >= 0, and with x < 0 where b >= a. 1F1(a; b; 0) = 1. b zero or
// a negative integer met first: "hyperg" kSingularity, 1.7976931348623157e308; beyond the double
// range: "hyperg" kOverflow, +-1.7976931348623157e308; error bound above 300 ulp: "hyperg"
// kPartialLoss; above 1e-8: "hyperg" kTotalLoss, NaN.
double HyperGeo(double a, double b, double x);
// The Gauss hypergeometric function 2F1(a, b; c; x) for x <= 1, and for any x when a or b is a
// non-positive integer; 80 ulp of max(|f|, |x f'|) for a, b, c in [-10, 10] (c off the poles)
// and -10 <= x < 1, x near 1, c - a - b and a - b near integers and the doubly degenerate corners
// included; 17.5 ulp for a, b in (0, 5], c in [0.5, 10], 0 <= x <= 0.9. Poles (c a non-positive
// integer, divergence at x = 1) and x > 1: "hyp2f1" kOverflow, 1.7976931348623157e308; error
// estimate above 1e-12: "hyp2f1" kPartialLoss; above 1e-9, and below x = -1 with a parameter
// beyond 150: "hyp2f1" kTotalLoss, NaN.
double Hyp2F1(double a, double b, double c, double x);

// ---- Elliptic integrals ----
// The parameter m = k^2 (not the modulus k): in [0, 1] for the complete integrals, any real
// number for the incomplete ones.

// K(m) from the complementary parameter m1 = 1 - m, 0 < m1 <= 1; 1.96 ulp. m1 outside [0, 1]:
// "ellpk" kDomain, 0; m1 = 0: "ellpk" kSingularity, 1.7976931348623157e308.
double Ellpk(double m1);
// E(m) from the complementary parameter m1 = 1 - m, 0 <= m1 <= 1; 1.15 ulp. m1 outside [0, 1]:
// "ellpe" kDomain, 0.
double Ellpe(double m1);
// The incomplete integral of the first kind F(phi | m), amplitude phi first, then the parameter
// m; 4.2 ulp for 0 <= m <= 1 and |phi| <= pi/2; 2.6 ulp for m in [-1e6, 0) (any phi up to 3.4e9)
// and 2.9 ulp for m in (1, 1e6] with |phi| <= asin(1/sqrt(m)), where the integral is real. m > 1
// with |phi| beyond asin(1/sqrt(m)), or an infinite m: "ellik" kDomain, NaN. m = 1 with
// |phi| >= pi/2: "ellik" kSingularity, 1.7976931348623157e308; |phi| beyond about 3.4e9
// (infinities included, for m <= 1): "ellik" kTotalLoss, NaN. A NaN m gives NaN.
double Ellik(double phi, double m);
// The incomplete integral of the second kind E(phi | m), amplitude first; 7.1 ulp for
// 0 <= m <= 1 and |phi| <= pi/2; 3.6 ulp for m in [-1e6, 0) and 2.8 ulp for m in (1, 1e6] over
// the real range. m > 1 beyond the real range, or an infinite m: "ellie" kDomain, NaN. |phi|
// beyond about 3.4e9 (infinities included, for m <= 1): "ellie" kTotalLoss, NaN.
double Ellie(double phi, double m);

// ---- Sine and cosine integrals ----
// Si and Ci never report of their own; Sin, Cos, Log and Exp may.

// Si(x); 2.9 ulp for |x| <= 4, 1.4 ulp above. NaN: 0.
double Si(double x);
// Ci(|x|); 1 ulp below 0.3, then 4.6 ulp of 1 up to 4 and 3.1 ulp of 1/|x| above (Ci has zeros).
// x = 0 or NaN: -1.7976931348623157e308.
double Ci(double x);
// Shi(x); 6.1 ulp below 8, 3.9 ulp up to 88 and 4.1 ulp up to 717.04 (the asymptotic series).
// Beyond, where it overflows: "shi" kOverflow, +-1.7976931348623157e308. NaN: 0.
double Shi(double x);
// Chi(|x|); 4.7 ulp, 0.71 ulp of 1 around its zero at 0.5238, 4.1 ulp up to 717.04. x = 0 or
// NaN: -1.7976931348623157e308; beyond 717.04: "chi" kOverflow, 1.7976931348623157e308.
double Chi(double x);

}  // namespace sf
