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
// Accuracy: the "Measured:" line above each routine is the largest error the accuracy report
// (docs/ACCURACY.md) measured against mpmath among results without a report, in ulps of the true
// value, or where a function has zeros in units of the report's scale (the amplitude, the Bessel
// modulus M, ...); tools/accuracy/run writes those lines from docs/accuracy/figures.tsv, and a
// test checks them against it.
// Nothing here is inline, so the caller's floating-point flags (contraction into fused
// multiply-adds, -ffast-math) never reach the library's arithmetic.
#pragma once

#include <sfcalc/errors.h>

namespace sf {

// ---- Exponential and logarithms ----

// e^x. Above 709.78 +infinity, below -745.13 0, no report.
// Measured: Exp, at most 1.20 ulp (worst: uniform).
double Exp(double x);
// ln x. x = 0: "log" kSingularity, -infinity; x < 0: "log" kDomain, NaN.
// Measured: Log, at most 0.74 ulp (worst: direct).
double Log(double x);
// log10 x. x = 0: "Log10" kSingularity, -infinity; x < 0: "Log10" kDomain, NaN.
// Measured: Log10, at most 1.39 ulp (worst: unit).
double Log10(double x);

// ---- Roots and powers ----

// Square root (not always correctly rounded). x < 0 or NaN: "Sqrt" kDomain, NaN.
// Measured: Sqrt, at most 0.75 ulp (worst: subnormal).
double Sqrt(double x);
// Real cube root. Never reports.
// Measured: Cbrt, at most 0.72 ulp (worst: wide).
double Cbrt(double x);
// x^y (from |y log2 x| = 256 on, log2 x carried as a double-double). x < 0 with y not an
// integer, or x = +-1 with y infinite: "Pow" kDomain, NaN. Overflow gives +-infinity and underflow
// +-0 without a report. Pow(NaN, 0) = 1.
// Measured: Pow, at most 189 ulp (worst: near one).
double Pow(double x, double y);

// ---- Circular functions, radians ----
// Sin, Cos and Tan: an infinity gives "Sin"/"Cos"/"Tan" kDomain and NaN; |x| > 2^30 gives
// kTotalLoss and 0. Near their zeros the error is absolute (in units of the amplitude 1).

// sin x.
// Measured: Sin, at most 1.34 units (worst: log).
double Sin(double x);
// cos x.
// Measured: Cos, at most 1.11 units (worst: reduced).
double Cos(double x);
// tan x; within 2^-19 of the poles (k + 1/2) pi the remainder is refined.
// Measured: Tan, at most 25.2 units (worst: log).
double Tan(double x);
// 1/cos x, 1/sin x, 1/tan x over the platform's cos, sin and tan (not over Cos, Sin, Tan), so
// their accuracy is the platform's plus a rounding. When the platform's value is exactly 0 or
// a NaN (x = 0 for Csc and Cot, infinities): "sec"/"csc"/"cot" kOverflow, 1.7976931348623157e308.
// Measured: Sec, at most 1.38 units (worst: log).
double Sec(double x);
// Measured: Csc, at most 1.40 units (worst: poles).
double Csc(double x);
// Measured: Cot, at most 1.38 units (worst: poles).
double Cot(double x);

// ---- Circular functions, degrees ----
// Reduced exactly by multiples of 45 degrees, so multiples of 90 give exact values. |x| > 1e14
// (infinities included): "sindg"/"cosdg"/"tandg" kTotalLoss, 0.

// sin x, x in degrees.
// Measured: SinDG, at most 1.31 units (worst: reduced).
double SinDG(double x);
// cos x, x in degrees.
// Measured: CosDG, at most 1.16 units (worst: log).
double CosDG(double x);
// tan x, x in degrees. Odd multiples of 90: "tandg"
// kSingularity, +-1.7976931348623157e308 with the sign of x.
// Measured: TanDG, at most 25.3 units (worst: log).
double TanDG(double x);

// ---- Inverse circular functions ----

// asin x in [-pi/2, pi/2]. |x| > 1: "Asin" kDomain, NaN.
// Measured: ASin, at most 12.6 ulp (worst: tiny).
double ASin(double x);
// acos x in [0, pi]. |x| > 1 or NaN: "Acos" kDomain, NaN.
// Measured: ACos, at most 12.2 ulp (worst: near one).
double ACos(double x);
// atan x. Never reports.
// Measured: ATan, at most 0.82 ulp (worst: switch points).
double ATan(double x);
// The angle of the point (x, y) in [-pi, pi], y first. Never reports.
// Measured: ATan2, at most 1.39 ulp (worst: uniform).
double ATan2(double y, double x);

// ---- Hyperbolic functions ----

// sinh x. |x| > 710.48: "Sinh" kDomain, +-infinity.
// Measured: Sinh, at most 2.12 ulp (worst: near overflow).
double Sinh(double x);
// cosh x. |x| > 710.48: "Cosh" kOverflow, +infinity.
// Measured: Cosh, at most 2.66 ulp (worst: near overflow).
double Cosh(double x);
// tanh x. Never reports.
// Measured: Tanh, at most 0.76 ulp (worst: uniform).
double Tanh(double x);
// asinh x. Never reports.
// Measured: ASinh, at most 1.51 ulp (worst: uniform).
double ASinh(double x);
// acosh x for x >= 1. x < 1 or NaN: "Acosh" kDomain, NaN.
// Measured: ACosh, at most 3.25 ulp (worst: near one).
double ACosh(double x);
// atanh x for |x| <= 1 (+-infinity at +-1, no report).
// |x| > 1: "Atanh" kDomain, NaN.
// Measured: ATanh, at most 15.3 ulp (worst: tiny).
double ATanh(double x);

// ---- Rounding and magnitude (exact, never report) ----
// Declared in their own inline namespace: call them as sf::Floor, sf::Ceil, sf::Abs.
inline namespace exact {
// The largest integer value not above x.
// Measured: Floor, exact on every segment.
double Floor(double x);
// The smallest integer value not below x (-0 for x in (-1, 0)).
// Measured: Ceil, exact on every segment.
double Ceil(double x);
// |x|, the sign bit cleared.
// Measured: Abs, exact on every segment.
double Abs(double x);
}  // namespace exact

// 1/(x^2 + 1), rounded twice. Never reports.
// Measured: Lorentzian, at most 1.72 ulp (worst: uniform).
double Lorentzian(double x);

// ---- Gamma and related functions ----

// Gamma(x). x = 0 or a negative integer: "gamma" kDomain, NaN. -infinity: NaN, no report.
// Beyond the double range (x > 171.6) the value is not guaranteed.
// Measured: Gamma, at most 6.95 ulp (worst: negative).
double Gamma(double x);
// ln |Gamma(x)|. x = 0 or a negative integer: "lgam" kSingularity, +infinity. Subnormal x:
// -ln|x|. Above 2.556348e305 +infinity
// without a report.
// Measured: LogGamma, at most 11.2 units (worst: near the zeros 1 and 2).
double LogGamma(double x);
// LogGamma(x), with the sign of Gamma(x) (+1 or -1) written to *sign.
double LogGamma(double x, int* sign);
// B(a, b) = Gamma(a) Gamma(b) / Gamma(a + b): the direct gamma quotient for |a + b| < 128 and
// |a|, |b| <= 160, elsewhere Stirling's series of the log-gamma differences in extended
// precision. a or b zero or a negative integer, or |B| beyond the
// double range: "beta" kOverflow, +-1.7976931348623157e308. a + b zero or a negative integer
// (a, b not): 0. A NaN gives NaN; B(a, +infinity) = 0 for a > 0; other infinite arguments: "beta"
// kDomain, NaN.
// Measured: Beta, at most 310 units (worst: direct).
double Beta(double a, double b);
// psi(x) = Gamma'(x) / Gamma(x). x = 0, a negative integer or -infinity: "psi"
// kSingularity, 1.7976931348623157e308.
// Measured: Psi, at most 5.92 units (worst: near the positive zero).
double Psi(double x);

// ---- Error function and normal distribution ----

// erf x. Where Erfc underflows (|x| > 26.6): its "erfc" kUnderflow report, +-1.
// Measured: Erf, at most 2.14 ulp (worst: central).
double Erf(double x);
// erfc x = 1 - erf x (x^2 split exactly from 22.6 on). |x| > 26.6 or an exact 0: "erfc" kUnderflow,
// 0 for x >= 0 and 2 for x < 0.
// Measured: Erfc, at most 250 ulp (worst: tail).
double Erfc(double x);
// The standard normal distribution Phi(x) (x^2/2 from an exact product on [-37.67, -16]). Where
// Erfc underflows: its
// "erfc" kUnderflow report, 1 or 0.
// Measured: NormDist, at most 289 ulp (worst: lower).
double NormDist(double x);
// Phi^-1(y) for 0 < y < 1. y <= 0: "ndtri" kDomain, -1.7976931348623157e308; y >= 1:
// "ndtri" kDomain, 1.7976931348623157e308.
// Measured: InvNormDist, at most 3.24 ulp (worst: central).
double InvNormDist(double y);
// The upper tail Q(x) = 1 - Phi(x), in extended precision (from 26 on with a correctly rounded
// extended sqrt(1/2)). Never reports: 0 for large
// positive x, 1 for large negative x.
// Measured: Q, at most 408 ulp (worst: tail).
double Q(double x);

// ---- Bessel functions ----
// The errors of J and Y are measured in units of the modulus M = sqrt(J^2 + Y^2) where x exceeds
// the order (they oscillate there), of |J| or |Y| below. Above 2^30 the phase is lost: Sin and
// Cos report kTotalLoss and J0, J1, Y0, Y1 give 0.

// J0(x).
// Measured: J0, at most 279 units (worst: zeros).
double J0(double x);
// J1(x).
// Measured: J1, at most 182 units (worst: zeros).
double J1(double x);
// J_n(x) for every int n (from J0 and J1 up to order 1000, Debye's expansions beyond). Never
// reports of its own.
// Measured: Jn, at most 293 units (worst: high orders).
double Jn(int n, double x);
// J_v(x) of real order v (at integer orders through J0, J1 and Jn). Tiny x: the leading terms of
// the series. x = 0 with v < 0 not an integer: "Jv" kOverflow, +-1.7976931348623157e308; x < 0 with
// v not an integer: "Jv" kDomain, 0.
// Measured: Jv, at most 72.6 units (worst: integer order).
double Jv(double v, double x);
// Y0(x) for x > 0. x <= 0: "y0" kDomain, -1.7976931348623157e308.
// Measured: Y0, at most 280 units (worst: zeros).
double Y0(double x);
// Y1(x) for x > 0. x <= 0: "y1" kDomain, -1.7976931348623157e308.
// Measured: Y1, at most 183 units (worst: zeros).
double Y1(double x);
// Y_n(x) for every int n and x > 0 (from Y0 and Y1 up to order 1000). x <= 0: "yn" kSingularity
// (orders 0 and 1: "y0"/"y1" kDomain), -1.7976931348623157e308; beyond the double range: "yn"
// kOverflow, +-1.7976931348623157e308.
// Measured: Yn, at most 279 units (worst: zeros).
double Yn(int n, double x);
// Y_v(x) of real order v (at integer orders through Yn). x = 0: "Yv"
// kSingularity, -1.7976931348623157e308 (0 at negative half-odd orders, where Y = +-J); beyond
// the double range: "Yv" kOverflow, +-1.7976931348623157e308.
// Measured: Yv, at most 3.89 units (worst: large argument).
double Yv(double v, double x);
// The modified Bessel function I0(x). +infinity above 709.78.
// Measured: I0, at most 3.73 ulp (worst: small).
double I0(double x);
// I1(x). +-infinity above 709.78.
// Measured: I1, at most 12.2 ulp (worst: small).
double I1(double x);
// I_v(x) of real order v (at negative non-integer orders I_-v = I_v + (2/pi) sin(pi v) K_v, the
// error in units of I_|v| + (2/pi)|sin(pi v)| K_|v|). x < 0 with v not an integer: "iv" kDomain, 0;
// x = 0 with v < 0 not an integer: "iv" kOverflow, 1.7976931348623157e308; beyond the double range:
// "iv" kOverflow, +-1.7976931348623157e308; underflow 0; orders or arguments above 3e4 whose value
// is in range: "iv" kTotalLoss, NaN.
// Measured: Iv, at most 17.4 units (worst: real order).
double Iv(double v, double x);
// The modified Bessel function K0(x) for x > 0. x <= 0: "k0" kDomain, 1.7976931348623157e308.
// Measured: K0, at most 9.42 ulp (worst: small).
double K0(double x);
// K1(x) for x > 0. x <= 0: "k1" kDomain, 1.7976931348623157e308.
// Measured: K1, at most 5.43 ulp (worst: small).
double K1(double x);
// K_n(x) for every int n and x > 0 (the forward recurrence from K0 and K1; Debye's expansion
// from order 128). Beyond the double range: "kn" kOverflow,
// 1.7976931348623157e308; results below 2^-1022 (subnormals, and 0): "kn" kUnderflow; x < 0:
// "kn" kDomain and x = 0: "kn" kSingularity, 1.7976931348623157e308.
// Measured: Kn, at most 23.7 ulp (worst: negative orders).
double Kn(int n, double x);
// The Struve function H_v(x), the error in units of max(|H|, M/2) (the series in double-double
// below 35, Y_v plus the 3F0 form beyond). x < 0 with v not an integer: the complex value's
// "Pow" kDomain, NaN. Partial loss: "struve" kPartialLoss; beyond the double range: "struve"
// kOverflow, +-1.7976931348623157e308; orders beyond 500 at x >= 150: "struve" kTotalLoss, NaN.
// Measured: Struve, at most 6.46 units (worst: asymptotic range).
double Struve(double v, double x);
// e^-|x| I_v(x) of real order v, the scaled form of Iv with its domain (the error at negative
// non-integer orders in units of the scale of Iv). Never overflows for v >= 0 (0 below the range,
// without a report). x < 0 with v not an integer: "ivscaled" kDomain, 0; x = 0 with v < 0 not an
// integer, and beyond the double range at such orders: "ivscaled" kOverflow,
// +-1.7976931348623157e308; orders above 1e150: "ivscaled" kTotalLoss, NaN.
// Measured: IvScaled, at most 3.45 units (worst: Debye).
double IvScaled(double v, double x);
// The modified Bessel function of the second kind K_v(x) of real order v (K_-v = K_v) for x > 0.
// Beyond the double range: "kv" kOverflow,
// 1.7976931348623157e308; results below 2^-1022 (subnormals, and 0): "kv" kUnderflow; x < 0: "kv"
// kDomain and x = 0: "kv" kSingularity, 1.7976931348623157e308.
// Measured: Kv, at most 3.76 ulp (worst: Debye).
double Kv(double v, double x);
// e^x K_v(x) of real order v for x > 0. It does not underflow; beyond the double range (x small
// against the order): "kvscaled" kOverflow, 1.7976931348623157e308; x < 0: "kvscaled" kDomain and x
// = 0: "kvscaled" kSingularity, 1.7976931348623157e308; x = infinity: 0.
// Measured: KvScaled, at most 3.19 ulp (worst: Debye).
double KvScaled(double v, double x);
// ln K_v(x) of real order v for x > 0, finite wherever K_v(x) is, in or beyond the double range
// (the error near its zero in units of max(|ln K|, |x K'/K|)). x < 0:
// "logkv" kDomain and x = 0: "logkv" kSingularity, 1.7976931348623157e308; x = infinity: "logkv"
// kOverflow, -1.7976931348623157e308; orders above 1e150: "logkv" kTotalLoss, NaN.
// Measured: LogKv, at most 1.58 units (worst: Debye).
double LogKv(double v, double x);
// The Airy functions Ai(x), Ai'(x), Bi(x) and Bi'(x) (the error for x < 0 in units of the
// modulus sqrt(Ai^2 + Bi^2), or sqrt(Ai'^2 + Bi'^2) for the derivatives). Ai and Ai' below
// 2^-1022 (x above about 104): "airyai" or "airyaiprime" kUnderflow, the subnormal or 0; Bi and Bi'
// beyond the double range (x above about 104.4): "airybi" or "airybiprime" kOverflow,
// 1.7976931348623157e308; x < -1e10, whose phase is beyond reach: the routine's kTotalLoss, NaN.
// Measured: AiryAi, at most 3.10 units (worst: exponential far).
double AiryAi(double x);
// Measured: AiryAiPrime, at most 2.83 units (worst: oscillatory near).
double AiryAiPrime(double x);
// Measured: AiryBi, at most 4.02 units (worst: exponential near).
double AiryBi(double x);
// Measured: AiryBiPrime, at most 2.81 units (worst: exponential far).
double AiryBiPrime(double x);

// ---- Hypergeometric functions ----

// The confluent hypergeometric function 1F1(a; b; x), the error near its zeros in x in units of
// max(|f|, |x f'|). 1F1(a; b; 0) = 1. b zero or
// a negative integer met first: "hyperg" kSingularity, 1.7976931348623157e308; beyond the double
// range: "hyperg" kOverflow, +-1.7976931348623157e308; error bound above 300 ulp: "hyperg"
// kPartialLoss; above 1e-8: "hyperg" kTotalLoss, NaN.
// Measured: HyperGeo, at most 17.5 units (worst: wide parameters).
double HyperGeo(double a, double b, double x);
// The Gauss hypergeometric function 2F1(a, b; c; x) for x <= 1, and for any x when a or b is a
// non-positive integer, the error in units of max(|f|, |x f'|). Poles (c a non-positive
// integer, divergence at x = 1) and x > 1: "hyp2f1" kOverflow, 1.7976931348623157e308; error
// estimate above 1e-12: "hyp2f1" kPartialLoss; above 1e-9, and below x = -1 with a parameter
// beyond 150: "hyp2f1" kTotalLoss, NaN.
// Measured: Hyp2F1, at most 65.5 units (worst: alternating).
double Hyp2F1(double a, double b, double c, double x);

// ---- Elliptic integrals ----
// The parameter m = k^2 (not the modulus k): in [0, 1] for the complete integrals, any real
// number for the incomplete ones.

// K(m) from the complementary parameter m1 = 1 - m, 0 < m1 <= 1. m1 outside [0, 1]:
// "ellpk" kDomain, 0; m1 = 0: "ellpk" kSingularity, 1.7976931348623157e308.
// Measured: Ellpk, at most 1.94 ulp (worst: log).
double Ellpk(double m1);
// E(m) from the complementary parameter m1 = 1 - m, 0 <= m1 <= 1. m1 outside [0, 1]:
// "ellpe" kDomain, 0.
// Measured: Ellpe, at most 1.34 ulp (worst: uniform).
double Ellpe(double m1);
// The incomplete integral of the first kind F(phi | m), amplitude phi first, then the parameter
// m, for every real m. m > 1 with |phi| beyond asin(1/sqrt(m)), where the integral is no longer
// real, or an infinite m: "ellik" kDomain, NaN. m = 1 with |phi| >= pi/2: "ellik" kSingularity,
// 1.7976931348623157e308; |phi| beyond about 3.4e9 (infinities included, for m <= 1): "ellik"
// kTotalLoss, NaN. A NaN m gives NaN.
// Measured: Ellik, at most 6.93 ulp (worst: near one).
double Ellik(double phi, double m);
// The incomplete integral of the second kind E(phi | m), amplitude first. m > 1 beyond the real
// range, or an infinite m: "ellie" kDomain, NaN. |phi| beyond about 3.4e9 (infinities included,
// for m <= 1): "ellie" kTotalLoss, NaN.
// Measured: Ellie, at most 12.9 ulp (worst: principal).
double Ellie(double phi, double m);

// ---- Sine and cosine integrals ----
// Si and Ci never report of their own; Sin, Cos, Log and Exp may.

// Si(x). NaN: 0.
// Measured: Si, at most 2.62 ulp (worst: small).
double Si(double x);
// Ci(|x|), the error in units of max(|Ci|, |cos x|) (Ci has zeros).
// x = 0 or NaN: -1.7976931348623157e308.
// Measured: Ci, at most 7.15 units (worst: small).
double Ci(double x);
// Shi(x) (the asymptotic series up to 717.04).
// Beyond, where it overflows: "shi" kOverflow, +-1.7976931348623157e308. NaN: 0.
// Measured: Shi, at most 7.77 ulp (worst: series).
double Shi(double x);
// Chi(|x|), the error in units of max(|Chi|, cosh x) (a zero at 0.5238). x = 0 or NaN:
// -1.7976931348623157e308; beyond 717.04: "chi" kOverflow, 1.7976931348623157e308.
// Measured: Chi, at most 1.80 units (worst: tiny).
double Chi(double x);

}  // namespace sf
