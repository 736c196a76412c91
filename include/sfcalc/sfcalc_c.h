/* sfcalc: the C interface of the function library and of the expression evaluator.
 *
 * C99 and C++. Every function is a thin layer over the C++ routine of <sfcalc/sfcalc.h> or
 * <sfcalc/evaluate.h> and gives the same value, bit for bit, and the same report. The routines
 * are in the library sfcalc (sfcalc::mathlib), the evaluator in sfcalc-eval (sfcalc::eval).
 *
 * Reports. No function stops the program or throws. A routine that meets a domain error, a pole,
 * an overflow, an underflow or a loss of precision records a report on the calling thread and
 * returns a defined value (its comment below names them; kDomain there is SFCALC_DOMAIN, and so
 * on). Each routine has two forms:
 *
 *   double sfcalc_jv(double v, double x);
 *   double sfcalc_jv_e(double v, double x, sfcalc_status* status);
 *
 * Both return the same value and leave the thread's last report as the plain form does: a report
 * the call makes replaces the one that stood, and a call that makes none leaves it standing. The
 * _e form also writes to *status (status must not be NULL) the kind and routine of the last
 * report made during that call alone, or SFCALC_OK and "" when the call made none, whatever
 * stood before: the caller needs no per-thread state and no clear before the call. The routine
 * name may be that of an inner routine ("lgam" for sfcalc_beta).
 *
 * Threads: the routines share no state but each thread's last report, so any number of threads
 * may call them at once. A calculator must not be used by two threads at once.
 *
 * Versions: SFCALC_VERSION_* give the version of this header, sfcalc_version_number() that of the
 * library in use. A release that changes or removes anything of the interface changes the
 * soname of the shared libraries (libsfcalc.so.N); one that only adds keeps it (CHANGELOG.md).
 */
#ifndef SFCALC_SFCALC_C_H_
#define SFCALC_SFCALC_C_H_

#define SFCALC_VERSION_MAJOR 0
#define SFCALC_VERSION_MINOR 2
#define SFCALC_VERSION_PATCH 0
/* major * 10000 + minor * 100 + patch, as sfcalc_version_number() gives it. */
#define SFCALC_VERSION_NUMBER \
  (SFCALC_VERSION_MAJOR * 10000 + SFCALC_VERSION_MINOR * 100 + SFCALC_VERSION_PATCH)

#ifdef __cplusplus
extern "C" {
#endif

/* The library's version as "major.minor.patch" (static storage). */
const char* sfcalc_version(void);
/* The library's version as major * 10000 + minor * 100 + patch. */
int sfcalc_version_number(void);

/* The kind of a report; the same codes as sf::MathErrorKind. */
typedef enum sfcalc_error_kind {
  SFCALC_OK = 0,            /* no report */
  SFCALC_DOMAIN = 1,        /* argument outside the domain */
  SFCALC_SINGULARITY = 2,   /* pole or logarithmic singularity */
  SFCALC_OVERFLOW = 3,      /* the value is beyond the double range */
  SFCALC_UNDERFLOW = 4,     /* the value is below the double range */
  SFCALC_TOTAL_LOSS = 5,    /* no significant digit could be computed */
  SFCALC_PARTIAL_LOSS = 6,  /* the value is correct to about 1e-8 relative only */
  SFCALC_UNKNOWN = 7        /* a report with another code (the library makes none) */
} sfcalc_error_kind;

/* What one call of an _e form reported. */
typedef struct sfcalc_status {
  sfcalc_error_kind kind; /* SFCALC_OK: the call made no report */
  const char* routine;    /* the reporting routine's name ("lgam", "jv"), "" for none; static
                             storage, valid on any thread for the life of the program */
} sfcalc_status;

/* This thread's last report since the last clear: its kind (SFCALC_OK for none), the name of
 * the routine that made it ("" for none; valid until the next report on this thread), the same
 * as one line, "<routine> <kind text> error" ("lgam singularity error"; "" for none). */
sfcalc_error_kind sfcalc_last_error_kind(void);
const char* sfcalc_last_error_routine(void);
const char* sfcalc_last_error_text(void);
/* Forgets this thread's last report. */
void sfcalc_clear_error(void);

/* BEGIN ROUTINES: written by tools/c_header.cpp from mathlib/manifest.h; do not edit. */

/* sf::Sin: the sine sin x. Failures: an infinity: "Sin" kDomain, NaN; |x| > 2^30: "Sin"
   kTotalLoss, 0. */
double sfcalc_sin(double x);
double sfcalc_sin_e(double x, sfcalc_status* status);

/* sf::Cos: the cosine cos x. Failures: an infinity: "Cos" kDomain, NaN; |x| > 2^30: "Cos"
   kTotalLoss, 0. */
double sfcalc_cos(double x);
double sfcalc_cos_e(double x, sfcalc_status* status);

/* sf::CosDG: the cosine of an angle in degrees, reduced exactly by multiples of 45 degrees.
   Failures: |x| > 1e14 (infinities included): "cosdg" kTotalLoss, 0. */
double sfcalc_cosdg(double x);
double sfcalc_cosdg_e(double x, sfcalc_status* status);

/* sf::Tan: the tangent tan x. Failures: an infinity: "Tan" kDomain, NaN; |x| > 2^30: "Tan"
   kTotalLoss, 0. */
double sfcalc_tan(double x);
double sfcalc_tan_e(double x, sfcalc_status* status);

/* sf::TanDG: the tangent of an angle in degrees, reduced exactly by multiples of 45 degrees.
   Failures: odd multiples of 90: "tandg" kSingularity, +-1.7976931348623157e308 with the sign of
   x; |x| > 1e14 (infinities included): "tandg" kTotalLoss, 0. */
double sfcalc_tandg(double x);
double sfcalc_tandg_e(double x, sfcalc_status* status);

/* sf::Sec: the secant 1/cos x, over the platform's cos. Failures: the platform's cos exactly 0
   or NaN (infinities): "sec" kOverflow, 1.7976931348623157e308. */
double sfcalc_sec(double x);
double sfcalc_sec_e(double x, sfcalc_status* status);

/* sf::Csc: the cosecant 1/sin x, over the platform's sin. Failures: the platform's sin exactly 0
   or NaN (x = 0, infinities): "csc" kOverflow, 1.7976931348623157e308. */
double sfcalc_csc(double x);
double sfcalc_csc_e(double x, sfcalc_status* status);

/* sf::Cot: the cotangent 1/tan x, over the platform's tan. Failures: the platform's tan exactly
   0 or NaN (x = 0, infinities): "cot" kOverflow, 1.7976931348623157e308. */
double sfcalc_cot(double x);
double sfcalc_cot_e(double x, sfcalc_status* status);

/* sf::ASin: the arc sine asin x in [-pi/2, pi/2]. Failures: |x| > 1: "Asin" kDomain, NaN. */
double sfcalc_asin(double x);
double sfcalc_asin_e(double x, sfcalc_status* status);

/* sf::ACos: the arc cosine acos x in [0, pi]. Failures: |x| > 1 or NaN: "Acos" kDomain, NaN. */
double sfcalc_acos(double x);
double sfcalc_acos_e(double x, sfcalc_status* status);

/* sf::ATan: the arc tangent atan x in [-pi/2, pi/2]. Failures: never reports. */
double sfcalc_atan(double x);
double sfcalc_atan_e(double x, sfcalc_status* status);

/* sf::ATan2: the angle of the point (x, y) in [-pi, pi], y first. Failures: never reports. */
double sfcalc_atan2(double y, double x);
double sfcalc_atan2_e(double y, double x, sfcalc_status* status);

/* sf::Sinh: the hyperbolic sine sinh x. Failures: |x| > 710.48: "Sinh" kDomain, +-infinity. */
double sfcalc_sinh(double x);
double sfcalc_sinh_e(double x, sfcalc_status* status);

/* sf::Cosh: the hyperbolic cosine cosh x. Failures: |x| > 710.48: "Cosh" kOverflow, +infinity. */
double sfcalc_cosh(double x);
double sfcalc_cosh_e(double x, sfcalc_status* status);

/* sf::Tanh: the hyperbolic tangent tanh x. Failures: never reports. */
double sfcalc_tanh(double x);
double sfcalc_tanh_e(double x, sfcalc_status* status);

/* sf::ASinh: the inverse hyperbolic sine asinh x. Failures: never reports. */
double sfcalc_asinh(double x);
double sfcalc_asinh_e(double x, sfcalc_status* status);

/* sf::ACosh: the inverse hyperbolic cosine acosh x, non-negative. Failures: x < 1 or NaN:
   "Acosh" kDomain, NaN. */
double sfcalc_acosh(double x);
double sfcalc_acosh_e(double x, sfcalc_status* status);

/* sf::ATanh: the inverse hyperbolic tangent atanh x. Failures: |x| > 1: "Atanh" kDomain, NaN. */
double sfcalc_atanh(double x);
double sfcalc_atanh_e(double x, sfcalc_status* status);

/* sf::Exp: the exponential e^x. Failures: never reports: above 709.78 +infinity, below -745.13
   0. */
double sfcalc_exp(double x);
double sfcalc_exp_e(double x, sfcalc_status* status);

/* sf::Log: the natural logarithm ln x. Failures: x = 0: "log" kSingularity, -infinity; x < 0:
   "log" kDomain, NaN. */
double sfcalc_log(double x);
double sfcalc_log_e(double x, sfcalc_status* status);

/* sf::Log10: the decimal logarithm log10 x. Failures: x = 0: "Log10" kSingularity, -infinity; x
   < 0: "Log10" kDomain, NaN. */
double sfcalc_log10(double x);
double sfcalc_log10_e(double x, sfcalc_status* status);

/* sf::Sqrt: the square root. Failures: x < 0 or NaN: "Sqrt" kDomain, NaN. */
double sfcalc_sqrt(double x);
double sfcalc_sqrt_e(double x, sfcalc_status* status);

/* sf::Floor: the largest integer value not above x. Failures: never reports. */
double sfcalc_floor(double x);
double sfcalc_floor_e(double x, sfcalc_status* status);

/* sf::Ceil: the smallest integer value not below x (-0 for x in (-1, 0)). Failures: never
   reports. */
double sfcalc_ceil(double x);
double sfcalc_ceil_e(double x, sfcalc_status* status);

/* sf::Abs: the absolute value |x|, the sign bit cleared. Failures: never reports. */
double sfcalc_abs(double x);
double sfcalc_abs_e(double x, sfcalc_status* status);

/* sf::Gamma: the gamma function Gamma(x). Failures: x = 0 or a negative integer: "gamma"
   kDomain, NaN; -infinity: NaN, no report; beyond the double range (x > 171.6) the value is not
   guaranteed. */
double sfcalc_gamma(double x);
double sfcalc_gamma_e(double x, sfcalc_status* status);

/* sf::LogGamma: the logarithm of the gamma function's magnitude ln |Gamma(x)|. Failures: x = 0
   or a negative integer: "lgam" kSingularity, +infinity; above 2.556348e305 +infinity without a
   report. */
double sfcalc_loggamma(double x);
double sfcalc_loggamma_e(double x, sfcalc_status* status);

/* sf::Beta: the beta function B(a, b) = Gamma(a) Gamma(b) / Gamma(a + b). Failures: a or b zero
   or a negative integer, or |B| beyond the double range: "beta" kOverflow,
   +-1.7976931348623157e308; a + b zero or a negative integer (a, b not): 0; B(a, +infinity) = 0
   for a > 0; other infinite arguments: "beta" kDomain, NaN. */
double sfcalc_beta(double a, double b);
double sfcalc_beta_e(double a, double b, sfcalc_status* status);

/* sf::Psi: the digamma function psi(x) = Gamma'(x) / Gamma(x). Failures: x = 0, a negative
   integer or -infinity: "psi" kSingularity, 1.7976931348623157e308. */
double sfcalc_psi(double x);
double sfcalc_psi_e(double x, sfcalc_status* status);

/* sf::J0: the Bessel function of the first kind of order 0, J0(x). Failures: above 2^30 the
   phase is lost: "Sin"/"Cos" kTotalLoss, 0. */
double sfcalc_j0(double x);
double sfcalc_j0_e(double x, sfcalc_status* status);

/* sf::J1: the Bessel function of the first kind of order 1, J1(x). Failures: above 2^30 the
   phase is lost: "Sin"/"Cos" kTotalLoss, 0. */
double sfcalc_j1(double x);
double sfcalc_j1_e(double x, sfcalc_status* status);

/* sf::Jv: the Bessel function of the first kind of real order J_v(x). Failures: x = 0 with v < 0
   not an integer: "Jv" kOverflow, +-1.7976931348623157e308; x < 0 with v not an integer: "Jv"
   kDomain, 0. */
double sfcalc_jv(double v, double x);
double sfcalc_jv_e(double v, double x, sfcalc_status* status);

/* sf::Y0: the Bessel function of the second kind of order 0, Y0(x). Failures: x <= 0: "y0"
   kDomain, -1.7976931348623157e308; above 2^30: "Sin"/"Cos" kTotalLoss, 0. */
double sfcalc_y0(double x);
double sfcalc_y0_e(double x, sfcalc_status* status);

/* sf::Y1: the Bessel function of the second kind of order 1, Y1(x). Failures: x <= 0: "y1"
   kDomain, -1.7976931348623157e308; above 2^30: "Sin"/"Cos" kTotalLoss, 0. */
double sfcalc_y1(double x);
double sfcalc_y1_e(double x, sfcalc_status* status);

/* sf::Yv: the Bessel function of the second kind of real order Y_v(x). Failures: x = 0: "Yv"
   kSingularity, -1.7976931348623157e308 (0 at negative half-odd orders); beyond the double
   range: "Yv" kOverflow, +-1.7976931348623157e308. */
double sfcalc_yv(double v, double x);
double sfcalc_yv_e(double v, double x, sfcalc_status* status);

/* sf::K0: the modified Bessel function of the second kind of order 0, K0(x). Failures: x <= 0:
   "k0" kDomain, 1.7976931348623157e308. */
double sfcalc_k0(double x);
double sfcalc_k0_e(double x, sfcalc_status* status);

/* sf::K1: the modified Bessel function of the second kind of order 1, K1(x). Failures: x <= 0:
   "k1" kDomain, 1.7976931348623157e308. */
double sfcalc_k1(double x);
double sfcalc_k1_e(double x, sfcalc_status* status);

/* sf::I0: the modified Bessel function of the first kind of order 0, I0(x). Failures: never
   reports: +infinity above 709.78. */
double sfcalc_i0(double x);
double sfcalc_i0_e(double x, sfcalc_status* status);

/* sf::I1: the modified Bessel function of the first kind of order 1, I1(x). Failures: never
   reports: +-infinity above 709.78. */
double sfcalc_i1(double x);
double sfcalc_i1_e(double x, sfcalc_status* status);

/* sf::Iv: the modified Bessel function of the first kind of real order I_v(x). Failures: x < 0
   with v not an integer: "iv" kDomain, 0; x = 0 with v < 0 not an integer: "iv" kOverflow,
   1.7976931348623157e308; beyond the double range: "iv" kOverflow, +-1.7976931348623157e308;
   underflow 0; orders or arguments above 3e4 whose value is in range: "iv" kTotalLoss, NaN. */
double sfcalc_iv(double v, double x);
double sfcalc_iv_e(double v, double x, sfcalc_status* status);

/* sf::NormDist: the standard normal distribution Phi(x). Failures: where Erfc underflows: its
   "erfc" kUnderflow report, 1 or 0. */
double sfcalc_normdist(double x);
double sfcalc_normdist_e(double x, sfcalc_status* status);

/* sf::InvNormDist: the inverse of the standard normal distribution Phi^-1(y). Failures: y <= 0:
   "ndtri" kDomain, -1.7976931348623157e308; y >= 1: "ndtri" kDomain, 1.7976931348623157e308. */
double sfcalc_invnormdist(double y);
double sfcalc_invnormdist_e(double y, sfcalc_status* status);

/* sf::Q: the upper tail of the standard normal distribution Q(x) = 1 - Phi(x). Failures: never
   reports: 0 for large positive x, 1 for large negative x. */
double sfcalc_q(double x);
double sfcalc_q_e(double x, sfcalc_status* status);

/* sf::Erf: the error function erf x. Failures: where Erfc underflows (|x| > 26.6): its "erfc"
   kUnderflow report, +-1. */
double sfcalc_erf(double x);
double sfcalc_erf_e(double x, sfcalc_status* status);

/* sf::Erfc: the complementary error function erfc x = 1 - erf x. Failures: |x| > 26.6 or an
   exact 0: "erfc" kUnderflow, 0 for x >= 0 and 2 for x < 0. */
double sfcalc_erfc(double x);
double sfcalc_erfc_e(double x, sfcalc_status* status);

/* sf::HyperGeo: the confluent hypergeometric function 1F1(a; b; x). Failures: b zero or a
   negative integer met first: "hyperg" kSingularity, 1.7976931348623157e308; beyond the double
   range: "hyperg" kOverflow, +-1.7976931348623157e308; error bound above 300 ulp: "hyperg"
   kPartialLoss; above 1e-8: "hyperg" kTotalLoss, NaN. */
double sfcalc_hypergeo(double a, double b, double x);
double sfcalc_hypergeo_e(double a, double b, double x, sfcalc_status* status);

/* sf::Hyp2F1: the Gauss hypergeometric function 2F1(a, b; c; x). Failures: poles (c a
   non-positive integer, divergence at x = 1) and x > 1: "hyp2f1" kOverflow,
   1.7976931348623157e308; error estimate above 1e-12: "hyp2f1" kPartialLoss; above 1e-9, and
   below x = -1 with a parameter beyond 150: "hyp2f1" kTotalLoss, NaN. */
double sfcalc_hyp2f1(double a, double b, double c, double x);
double sfcalc_hyp2f1_e(double a, double b, double c, double x, sfcalc_status* status);

/* sf::Ellpk: the complete elliptic integral of the first kind K(m) from m1 = 1 - m. Failures: m1
   outside [0, 1]: "ellpk" kDomain, 0; m1 = 0: "ellpk" kSingularity, 1.7976931348623157e308. */
double sfcalc_ellpk(double m1);
double sfcalc_ellpk_e(double m1, sfcalc_status* status);

/* sf::Ellik: the incomplete elliptic integral of the first kind F(phi | m). Failures: m > 1 with
   |phi| beyond asin(1/sqrt(m)), or an infinite m: "ellik" kDomain, NaN; m = 1 with |phi| >=
   pi/2: "ellik" kSingularity, 1.7976931348623157e308; |phi| beyond about 3.4e9 (infinities
   included, m <= 1): "ellik" kTotalLoss, NaN. */
double sfcalc_ellik(double phi, double m);
double sfcalc_ellik_e(double phi, double m, sfcalc_status* status);

/* sf::Ellpe: the complete elliptic integral of the second kind E(m) from m1 = 1 - m. Failures:
   m1 outside [0, 1]: "ellpe" kDomain, 0. */
double sfcalc_ellpe(double m1);
double sfcalc_ellpe_e(double m1, sfcalc_status* status);

/* sf::Ellie: the incomplete elliptic integral of the second kind E(phi | m). Failures: m > 1
   with |phi| beyond asin(1/sqrt(m)), or an infinite m: "ellie" kDomain, NaN; |phi| beyond about
   3.4e9 (infinities included, m <= 1): "ellie" kTotalLoss, NaN. */
double sfcalc_ellie(double phi, double m);
double sfcalc_ellie_e(double phi, double m, sfcalc_status* status);

/* sf::SinDG: the sine of an angle in degrees, reduced exactly by multiples of 45 degrees.
   Failures: |x| > 1e14 (infinities included): "sindg" kTotalLoss, 0. */
double sfcalc_sindg(double x);
double sfcalc_sindg_e(double x, sfcalc_status* status);

/* sf::Struve: the Struve function H_v(x). Failures: x < 0 with v not an integer: "Pow" kDomain,
   NaN; partial loss: "struve" kPartialLoss; beyond the double range: "struve" kOverflow,
   +-1.7976931348623157e308; orders beyond 500 at x >= 150: "struve" kTotalLoss, NaN. */
double sfcalc_struve(double v, double x);
double sfcalc_struve_e(double v, double x, sfcalc_status* status);

/* sf::Si: the sine integral Si(x). Failures: never reports of its own (Sin, Cos, Log and Exp
   may); NaN: 0. */
double sfcalc_si(double x);
double sfcalc_si_e(double x, sfcalc_status* status);

/* sf::Ci: the cosine integral Ci(|x|). Failures: never reports of its own (Sin, Cos, Log and Exp
   may); x = 0 or NaN: -1.7976931348623157e308. */
double sfcalc_ci(double x);
double sfcalc_ci_e(double x, sfcalc_status* status);

/* sf::Shi: the hyperbolic sine integral Shi(x). Failures: beyond 717.04, where it overflows:
   "shi" kOverflow, +-1.7976931348623157e308; NaN: 0. */
double sfcalc_shi(double x);
double sfcalc_shi_e(double x, sfcalc_status* status);

/* sf::Chi: the hyperbolic cosine integral Chi(|x|). Failures: x = 0 or NaN:
   -1.7976931348623157e308; beyond 717.04: "chi" kOverflow, 1.7976931348623157e308. */
double sfcalc_chi(double x);
double sfcalc_chi_e(double x, sfcalc_status* status);

/* sf::Lorentzian: the Lorentzian 1/(x^2 + 1). Failures: never reports. */
double sfcalc_lorentzian(double x);
double sfcalc_lorentzian_e(double x, sfcalc_status* status);

/* sf::Jn: the Bessel function of the first kind of integer order J_n(x). Failures: never reports
   of its own. */
double sfcalc_jn(int n, double x);
double sfcalc_jn_e(int n, double x, sfcalc_status* status);

/* sf::Yn: the Bessel function of the second kind of integer order Y_n(x). Failures: x <= 0: "yn"
   kSingularity (orders 0 and 1: "y0"/"y1" kDomain), -1.7976931348623157e308; beyond the double
   range: "yn" kOverflow, +-1.7976931348623157e308. */
double sfcalc_yn(int n, double x);
double sfcalc_yn_e(int n, double x, sfcalc_status* status);

/* sf::Kn: the modified Bessel function of the second kind of integer order K_n(x). Failures:
   beyond the double range: "kn" kOverflow, 1.7976931348623157e308; results below 2^-1022: "kn"
   kUnderflow; x < 0: "kn" kDomain and x = 0: "kn" kSingularity, 1.7976931348623157e308. */
double sfcalc_kn(int n, double x);
double sfcalc_kn_e(int n, double x, sfcalc_status* status);

/* sf::Pow: the power x^y. Failures: x < 0 with y not an integer, or x = +-1 with y infinite:
   "Pow" kDomain, NaN; overflow gives +-infinity and underflow +-0 without a report; Pow(NaN, 0)
   = 1. */
double sfcalc_pow(double x, double y);
double sfcalc_pow_e(double x, double y, sfcalc_status* status);

/* sf::Cbrt: the real cube root. Failures: never reports. */
double sfcalc_cbrt(double x);
double sfcalc_cbrt_e(double x, sfcalc_status* status);

/* sf::LogGamma: ln |Gamma(x)| with the sign of Gamma(x). Failures: as LogGamma(x). */
double sfcalc_loggamma_sign(double x, int*sign);
double sfcalc_loggamma_sign_e(double x, int*sign, sfcalc_status* status);

/* sf::IvScaled: the scaled modified Bessel function of the first kind e^-|x| I_v(x). Failures: x
   < 0 with v not an integer: "ivscaled" kDomain, 0; x = 0 with v < 0 not an integer, and beyond
   the double range at such orders: "ivscaled" kOverflow, +-1.7976931348623157e308; below the
   range 0 without a report; orders above 1e150: "ivscaled" kTotalLoss, NaN. */
double sfcalc_ivscaled(double v, double x);
double sfcalc_ivscaled_e(double v, double x, sfcalc_status* status);

/* sf::Kv: the modified Bessel function of the second kind of real order K_v(x). Failures: beyond
   the double range: "kv" kOverflow, 1.7976931348623157e308; results below 2^-1022: "kv"
   kUnderflow; x < 0: "kv" kDomain and x = 0: "kv" kSingularity, 1.7976931348623157e308. */
double sfcalc_kv(double v, double x);
double sfcalc_kv_e(double v, double x, sfcalc_status* status);

/* sf::KvScaled: the scaled modified Bessel function of the second kind e^x K_v(x). Failures:
   beyond the double range: "kvscaled" kOverflow, 1.7976931348623157e308; x < 0: "kvscaled"
   kDomain and x = 0: "kvscaled" kSingularity, 1.7976931348623157e308. */
double sfcalc_kvscaled(double v, double x);
double sfcalc_kvscaled_e(double v, double x, sfcalc_status* status);

/* sf::LogKv: the logarithm of the modified Bessel function of the second kind ln K_v(x).
   Failures: x < 0: "logkv" kDomain and x = 0: "logkv" kSingularity, 1.7976931348623157e308; x =
   infinity: "logkv" kOverflow, -1.7976931348623157e308; orders above 1e150: "logkv" kTotalLoss,
   NaN. */
double sfcalc_logkv(double v, double x);
double sfcalc_logkv_e(double v, double x, sfcalc_status* status);

/* sf::AiryAi: the Airy function of the first kind Ai(x). Failures: below 2^-1022 (x above about
   104): "airyai" kUnderflow, the subnormal or 0; x < -1e10: "airyai" kTotalLoss, NaN. */
double sfcalc_airyai(double x);
double sfcalc_airyai_e(double x, sfcalc_status* status);

/* sf::AiryAiPrime: the derivative of the Airy function of the first kind Ai'(x). Failures: above
   -2^-1022 (x above about 104): "airyaiprime" kUnderflow, the subnormal or -0; x < -1e10:
   "airyaiprime" kTotalLoss, NaN. */
double sfcalc_airyaiprime(double x);
double sfcalc_airyaiprime_e(double x, sfcalc_status* status);

/* sf::AiryBi: the Airy function of the second kind Bi(x). Failures: beyond the double range (x
   above about 104.8): "airybi" kOverflow, 1.7976931348623157e308; x < -1e10: "airybi"
   kTotalLoss, NaN. */
double sfcalc_airybi(double x);
double sfcalc_airybi_e(double x, sfcalc_status* status);

/* sf::AiryBiPrime: the derivative of the Airy function of the second kind Bi'(x). Failures:
   beyond the double range (x above about 104.4): "airybiprime" kOverflow,
   1.7976931348623157e308; x < -1e10: "airybiprime" kTotalLoss, NaN. */
double sfcalc_airybiprime(double x);
double sfcalc_airybiprime_e(double x, sfcalc_status* status);

/* END ROUTINES */

/* ---- The expression evaluator ----
 *
 * A calculator holds its own fifty variables, "ans" (the last successful result) and parse
 * state; the expression language and the status codes are those of sf::Calculator. */
typedef struct sfcalc_calculator sfcalc_calculator;

/* The status codes of sfcalc_calculator_evaluate and of the variable functions. */
enum {
  SFCALC_STATUS_OK = 0,
  SFCALC_STATUS_SYNTAX = 1,
  SFCALC_STATUS_UNBALANCED = 2,
  SFCALC_STATUS_DIVIDE_BY_ZERO = 3,
  SFCALC_STATUS_UNKNOWN_VARIABLE = 4,
  SFCALC_STATUS_TOO_MANY_VARIABLES = 5,
  SFCALC_STATUS_UNKNOWN_FUNCTION = 6,
  SFCALC_STATUS_WRONG_ARGUMENT_COUNT = 7,
  SFCALC_STATUS_MISSING_ARGUMENT = 8,
  SFCALC_STATUS_EMPTY = 9,
  SFCALC_STATUS_UNSUPPORTED = -1 /* a language this library does not have */
};

/* The languages of sfcalc_calculator_set_language. */
typedef enum sfcalc_language {
  SFCALC_LANGUAGE_STANDARD = 0, /* the calculator's language, the default */
  SFCALC_LANGUAGE_EXTENDED = 1, /* with unary signs, '#' comments and the library-only routines */
  /* Not languages: the two give the type the values of an int, so that any int a caller passes
     is a defined value (and refused). */
  SFCALC_LANGUAGE_RANGE_MIN_ = -0x7fffffff - 1,
  SFCALC_LANGUAGE_RANGE_ = 0x7fffffff
} sfcalc_language;

/* A new calculator: no variables, "ans" at 0, the standard language. NULL when no memory is
 * left. */
sfcalc_calculator* sfcalc_calculator_create(void);
/* Frees the calculator; NULL is accepted and ignored. */
void sfcalc_calculator_destroy(sfcalc_calculator* calculator);

/* Evaluates the terminated text: the status code (SFCALC_STATUS_OK to SFCALC_STATUS_EMPTY), the
 * value in *result and in "ans" on success; on failure the index of the last character before
 * the token where the scan stopped in *error_position, and in *result the value built up to the
 * operand that failed, as sf::Calculator::Evaluate gives them. result and error_position may be
 * NULL when not wanted. */
int sfcalc_calculator_evaluate(sfcalc_calculator* calculator, const char* text, double* result,
                               int* error_position);

/* The message of a status code ("OK", "Syntax error", ..., "Empty expression"; "Unsupported"
 * for SFCALC_STATUS_UNSUPPORTED); "" for any other number. Static storage. */
const char* sfcalc_status_message(int status);

/* Creates or replaces the variable called name, as "name = value" would: SFCALC_STATUS_OK,
 * SFCALC_STATUS_TOO_MANY_VARIABLES when all fifty slots hold other names, or SFCALC_STATUS_SYNTAX
 * when name is not a name of the language (a letter, then letters and digits, 20 at most). */
int sfcalc_calculator_set(sfcalc_calculator* calculator, const char* name, double value);
/* The value of the variable or constant called name (variables first): SFCALC_STATUS_OK, or
 * SFCALC_STATUS_UNKNOWN_VARIABLE with *value unchanged when there is none. */
int sfcalc_calculator_get(const sfcalc_calculator* calculator, const char* name, double* value);
/* Removes the variable called name, as "name =" does: SFCALC_STATUS_OK, or
 * SFCALC_STATUS_UNKNOWN_VARIABLE when there is none. */
int sfcalc_calculator_delete(sfcalc_calculator* calculator, const char* name);
/* Frees every variable and sets "ans" back to 0. */
void sfcalc_calculator_reset(sfcalc_calculator* calculator);

/* The number of variables, and the name of variable i (0 to the count - 1, in the calculator's
 * slot order; NULL past the end). A name stays valid until the variable is set or removed. */
int sfcalc_calculator_variable_count(const sfcalc_calculator* calculator);
const char* sfcalc_calculator_variable_name(const sfcalc_calculator* calculator, int i);

/* Chooses the language of later evaluations: SFCALC_STATUS_OK, or SFCALC_STATUS_UNSUPPORTED for
 * a language this library does not have. */
int sfcalc_calculator_set_language(sfcalc_calculator* calculator, sfcalc_language language);

#ifdef __cplusplus
}
#endif

#endif /* SFCALC_SFCALC_C_H_ */
