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
// x^y; 2.0 ulp for x in (0, 4] and |y| <= 20, 7.4 ulp for x in [1e-3, 1e3] and |y| <= 100,
// growing with |y log2 x| beyond. x < 0 with y not an integer, or x = +-1 with y infinite: "Pow"
// kDomain, NaN. Overflow gives +-infinity and underflow +-0 without a report. Pow(NaN, 0) = 1.
double Pow(double x, double y);

// ---- Circular functions, radians ----
// Sin, Cos and Tan: an infinity gives "Sin"/"Cos"/"Tan" kDomain and NaN; |x| > 2^30 gives
// kTotalLoss and 0. Near their zeros the error is absolute (below 6e-23).

// sin x; 1.36 ulp for |x| <= 2^30.
double Sin(double x);
// cos x; 1.29 ulp for |x| <= 2^30.
double Cos(double x);
// tan x; 1.90 ulp for 1e-7 <= |x| <= 2^30, 25 ulp below.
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
// tan x, x in degrees; 1.86 ulp for |x| >= 1e-5, 9.6 ulp below. Odd multiples of 90: "tandg"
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
// "lgam" kSingularity, +infinity. Above 2.556348e305 +infinity without a report.
double LogGamma(double x);
// LogGamma(x), with the sign of Gamma(x) (+1 or -1) written to *sign.
double LogGamma(double x, int* sign);
// B(a, b) = Gamma(a) Gamma(b) / Gamma(a + b); 9.1 ulp where a + b is exact (the rounding of
// a + b adds up to (a + b) psi(a + b) / 2 ulp). a or b zero or a negative integer, or
// ln |B| > 709.78: "beta" kOverflow, +-1.7976931348623157e308.
double Beta(double a, double b);
// psi(x) = Gamma'(x) / Gamma(x); 1.43 ulp on [10, 1e300], 1.9 ulp on (0, 10) and 2.1 ulp on
// x < 0 of the sum of the magnitudes of its terms. x = 0, a negative integer or -infinity: "psi"
// kSingularity, 1.7976931348623157e308.
double Psi(double x);

// ---- Error function and normal distribution ----

// erf x; 2.1 ulp. Where Erfc underflows (|x| > 26.6): its "erfc" kUnderflow report, +-1.
double Erf(double x);
// erfc x = 1 - erf x; 4.5 ulp below 1, 34 ulp on [1, 8), 500 ulp on [8, 26.64] (the rounding of
// x^2). |x| > 26.6 or an exact 0: "erfc" kUnderflow, 0 for x >= 0 and 2 for x < 0.
double Erfc(double x);
// The standard normal distribution Phi(x); 11 ulp on [-3, 3], 1550 ulp on [-37.67, -3], 0.5 ulp
// above 3. Where Erfc underflows: its "erfc" kUnderflow report, 1 or 0.
double NormDist(double x);
// Phi^-1(y) for 0 < y < 1; 3.4 ulp. y <= 0: "ndtri" kDomain, -1.7976931348623157e308; y >= 1:
// "ndtri" kDomain, 1.7976931348623157e308.
double InvNormDist(double y);
// The upper tail Q(x) = 1 - Phi(x), in extended precision; 5.3 ulp on [-3, 3], 831 ulp on
// [-40, 40]. Never reports: 0 for large positive x, 1 for large negative x.
double Q(double x);

// ---- Bessel functions ----
// For the oscillating functions the error is measured against the modulus
// M = sqrt(J^2 + Y^2) (or the envelope sqrt(2/(pi x))) near the zeros. For large x the rounding
// of the phase dominates: above 2^30 Sin and Cos report kTotalLoss and J0, J1, Y0, Y1 give 0.

// J0(x); 7.5 ulp for |x| <= 5, 32 ulp on (5, 25] away from the zeros.
double J0(double x);
// J1(x); 7.4 ulp for |x| <= 5, 36 ulp on (5, 25] away from the zeros.
double J1(double x);
// J_n(x) for every int n; 142 ulp for orders 2 to 100 and x <= 200 away from the zeros, 270 ulp
// of the envelope near them. Never reports of its own.
double Jn(int n, double x);
// J_v(x) of real order v; 1160 ulp of |J| (or M/2 where it oscillates) for |v| <= 50 and
// x <= 200. x < 0 with v not an integer: "Jv" kDomain, 0; v < -500 not an integer where the
// methods fail: "Jv" kTotalLoss, 0.
double Jv(double v, double x);
// Y0(x) for x > 0; 41 ulp on (0, 5] and 31 ulp on (5, 25] away from the zeros. x <= 0: "y0"
// kDomain, -1.7976931348623157e308.
double Y0(double x);
// Y1(x) for x > 0; 32 ulp on (0, 5] and 34 ulp on (5, 25] away from the zeros. x <= 0: "y1"
// kDomain, -1.7976931348623157e308.
double Y1(double x);
// Y_n(x) for every int n and x > 0; 293 ulp for orders 2 to 100 and x <= 200 away from the
// zeros. x <= 0: "yn" kSingularity (orders 0 and 1: "y0"/"y1" kDomain), -1.7976931348623157e308;
// beyond the double range: "yn" kOverflow, +-1.7976931348623157e308.
double Yn(int n, double x);
// Y_v(x) of real order v; 3860 ulp of max(|Y|, M/2) for |v| <= 50 at least 0.05 from an integer
// and x <= 200, more close to integers. Reports through Jv and Yn.
double Yv(double v, double x);
// The modified Bessel function I0(x); 3.8 ulp on [-8, 8], 3.0 ulp above. +infinity above 709.78.
double I0(double x);
// I1(x); 10.5 ulp on [-8, 8], 2.5 ulp above. +-infinity above 709.78.
double I1(double x);
// I_v(x) of real order v; 6280 ulp for |v| <= 20 and x in (0, 100]. x < 0 with v not an integer:
// "iv" kDomain, 0; x = 0 with v < 0 not an integer: "iv" kOverflow, 1.7976931348623157e308.
double Iv(double v, double x);
// The modified Bessel function K0(x) for x > 0; 8.3 ulp on (0, 2], 2.9 ulp above. x <= 0: "k0"
// kDomain, 1.7976931348623157e308.
double K0(double x);
// K1(x) for x > 0; 7.6 ulp on (0, 2], 3.7 ulp above. x <= 0: "k1" kDomain,
// 1.7976931348623157e308.
double K1(double x);
// K_n(x) for |n| <= 31 and x > 0; 19.4 ulp for x <= 2 and 4.9 ulp for x >= 20, about 1e-8
// relative in between. |n| > 31 or an intermediate overflow: "kn" kOverflow; x < 0: "kn" kDomain;
// x = 0: "kn" kSingularity; each gives 1.7976931348623157e308. x > 709.78: "kn" kUnderflow, 0.
double Kn(int n, double x);
// The Struve function H_v(x). Accuracy being reworked, to be measured again: for |v| <= 10 up to
// 7.1e6 ulp below x = 18 (the series cancels) and 1.4e10 on [18, 30]. Reports through Pow, Gamma,
// Jv and Yv.
double Struve(double v, double x);

// ---- Hypergeometric functions ----

// The confluent hypergeometric function 1F1(a; b; x); 131 ulp for a, b in (0, 10] and
// 0 <= x <= 50. b zero or a negative integer met first: "hyperg" kSingularity,
// 1.7976931348623157e308; estimated relative error above 1e-12: "hyperg" kPartialLoss.
double HyperGeo(double a, double b, double x);
// The Gauss hypergeometric function 2F1(a, b; c; x) for |x| <= 1, and for any x when a or b is
// a non-positive integer; 17.5 ulp for a, b in (0, 5], c in [0.5, 10], 0 <= x <= 0.9. Poles
// (c a non-positive integer, divergence at x = +-1) and |x| > 1: "hyp2f1" kOverflow,
// 1.7976931348623157e308; estimated relative error above 1e-12: "hyp2f1" kPartialLoss.
double Hyp2F1(double a, double b, double c, double x);

// ---- Elliptic integrals ----
// The parameter m = k^2 (not the modulus k) in [0, 1].

// K(m) from the complementary parameter m1 = 1 - m, 0 < m1 <= 1; 1.96 ulp. m1 outside [0, 1]:
// "ellpk" kDomain, 0; m1 = 0: "ellpk" kSingularity, 1.7976931348623157e308.
double Ellpk(double m1);
// E(m) from the complementary parameter m1 = 1 - m, 0 <= m1 <= 1; 1.15 ulp. m1 outside [0, 1]:
// "ellpe" kDomain, 0.
double Ellpe(double m1);
// The incomplete integral of the first kind F(phi | m), amplitude phi first, then the parameter
// m; 4.2 ulp for |phi| <= pi/2. m = 1 with |phi| >= pi/2: "ellik" kSingularity,
// 1.7976931348623157e308; |phi| beyond about 3.4e9 (infinities included): "ellik" kTotalLoss,
// NaN. m itself is not screened: outside [0, 1], or NaN, the reports of Ellpk and Sqrt stand.
double Ellik(double phi, double m);
// The incomplete integral of the second kind E(phi | m), amplitude first; 7.1 ulp for
// |phi| <= pi/2. |phi| beyond about 3.4e9 (infinities included): "ellie" kTotalLoss, NaN. m as
// in Ellik.
double Ellie(double phi, double m);

// ---- Sine and cosine integrals ----
// Never report of their own; Sin, Cos, Log and Exp may.

// Si(x); 2.9 ulp for |x| <= 4, 1.4 ulp above. NaN: 0.
double Si(double x);
// Ci(|x|); 1 ulp below 0.3, then 4.6 ulp of 1 up to 4 and 3.1 ulp of 1/|x| above (Ci has zeros).
// x = 0 or NaN: -1.7976931348623157e308.
double Ci(double x);
// Shi(x) for |x| <= 88; 6.1 ulp below 8, 3.9 ulp above. Beyond 88: +-1.7976931348623157e308;
// NaN: 0.
double Shi(double x);
// Chi(|x|) for |x| <= 88; 4.7 ulp, 0.71 ulp of 1 around its zero at 0.5238. x = 0 or NaN:
// -1.7976931348623157e308; beyond 88: 1.7976931348623157e308.
double Chi(double x);

}  // namespace sf
