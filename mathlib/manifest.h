// The manifest of the library's public routines: one line per routine and per overload, from
// which the function table, the groups, the symbol maps, the fuzzer's calls, the tests that call
// every routine and the tools that enumerate routines are made. tools/manifest.py reads it for
// the Python tools.
//
// An X-macro list with no include guard: define SF_GROUP, SF_ROUTINE, SF_LISTING or SF_PARITY (any
// of them may be left undefined, and is then skipped), include this file, and undefine them.
//
//   SF_GROUP(enumerator, display, label)
//     A value of sf::Group, in listing order: the calculator's listing by family (under the
//     display name), the sections of the accuracy and speed reports, and the CTest label of the
//     routine tests.
//
//   SF_ROUTINE(name, signature, group, folder, calculator, c_name, py_name,
//              args, meaning, domain, failures, accuracy)
//     name       the C++ identifier in namespace sf; an overload repeats it.
//     signature  D_D, D_DD, D_DDD, D_DDDD: double f(double, ...) with 1 to 4 doubles;
//                D_ID: double f(int, double), the order first; D_D_SIGN: double f(double, int*).
//     group      an enumerator of sf::Group.
//     folder     the source folder under mathlib/.
//     calculator 1 for the calculator's function table, 0 for a library-only routine. The
//                entries with 1 come first, in the table's order, which is the order of the
//                dialogue's listing and of the lookup.
//     c_name     the C interface's name; py_name the Python package's.
//     args       "name: meaning" for each argument in order, separated by "; ".
//     meaning    what the routine computes.
//     domain     where it is defined.
//     failures   the failure values with their reports, written "name" kKind.
//     accuracy   the largest error measured against mpmath (ulps of the value, or units of the
//                report's scale where the function has zeros), written by tools/accuracy/run
//                from docs/accuracy/figures.tsv and checked against it by a test.
//   The last five are string literals, one line each when joined; adjacent literals may carry one
//   over several source lines.
//
//   SF_LISTING(name)
//     After the routines: the order of the calculator's list of functions (sfcalc --list) within
//     each group, related functions side by side (a function, then its reciprocals or variants).
//     A routine not listed follows the listed ones of its group, in manifest order.
//
//   SF_PARITY(name, parity)
//     After the routines: the routines odd (f(-x) = -f(x)) or even (f(-x) = f(x)) in their first
//     double argument, whatever the others, with parity ODD or EVEN; a routine not listed has no
//     parity to rely on. The library fuzzer checks them.

// One field per line, so that the entries read as a table.
// clang-format off

#ifndef SF_GROUP
#define SF_GROUP(enumerator, display, label)
#define SF_MANIFEST_GROUP_DEFAULTED
#endif
#ifndef SF_ROUTINE
// The fallback expands to nothing, so an includer that wants only the parities, say, gets no
// tokens from the routine entries. Since the parameters are dropped unused, bare words such as
// D_D, CIRCULAR or elementary need no declaration in that case. The preprocessor checks the count
// of arguments even for an empty expansion: a field added to the entries has to be added here and
// in each includer's own definition too. Commas inside a quoted field do not split it, and
// adjacent literals with no comma between them count as one argument. The marker below lets the
// end of the file undefine only a macro defaulted here.
#define SF_ROUTINE(name, signature, group, folder, calculator, c_name, py_name, args, meaning, \
                   domain, failures, accuracy)
#define SF_MANIFEST_ROUTINE_DEFAULTED
#endif
#ifndef SF_LISTING
// Without this fallback an includer that left SF_LISTING undefined would find the raw text
// SF_LISTING(Sin) in its code. An entry carries a name alone, so its group has to be looked up in
// the SF_ROUTINE entries, and one line stands for a name with overloads: LogGamma has two routine
// entries but a single listing line. The listing regroups what the table order separates: SinDG
// comes near the end of the calculator's table, yet is listed just before CosDG and TanDG. Kv and
// the Airy routines have no line, so they come after Struve, the last Bessel name listed.
#define SF_LISTING(name)
#define SF_MANIFEST_LISTING_DEFAULTED
#endif
#ifndef SF_PARITY
// ODD and EVEN are plain tokens that the manifest does not define, so an includer that supplies
// its own SF_PARITY has to give them a meaning, for instance by pasting or stringizing them; this
// fallback discards them. Leaving a routine out is deliberate information: J_n(-x) = (-1)^n J_n(x)
// is even for n = 2 and odd for n = 3, so Jn fits neither word, while J0 and J1, with the order
// fixed, are listed as EVEN and ODD.
#define SF_PARITY(name, parity)
#define SF_MANIFEST_PARITY_DEFAULTED
#endif

// An enum built from these lines without explicit values numbers the groups from 0 for CIRCULAR to
// 9 for SINE_COSINE_INTEGRALS, so inserting or moving a line renumbers those after it as well as
// reordering the listing and reports. The third argument of each SF_ROUTINE has to match one of
// these enumerators exactly. A group is not a source folder: Sqrt and Floor share ROOTS_ROUNDING
// though their folders are elementary and foundations, and elementary alone feeds five of the
// groups. The display texts may hold commas because they are quoted.
SF_GROUP(CIRCULAR, "circular functions (radians and degrees)", "circular")
SF_GROUP(INVERSE_CIRCULAR, "inverse circular functions", "inverse")
SF_GROUP(HYPERBOLIC, "hyperbolic functions and their inverses", "hyperbolic")
SF_GROUP(EXP_LOG, "exponential and logarithms", "explog")
SF_GROUP(ROOTS_ROUNDING, "roots, rounding, absolute value and the Lorentzian", "roots")
SF_GROUP(GAMMA_PROBABILITY, "gamma, beta, psi, error functions and the normal distribution",
         "gamma")
SF_GROUP(BESSEL, "Bessel and Struve functions", "bessel")
SF_GROUP(HYPERGEOMETRIC, "hypergeometric functions", "hypergeometric")
SF_GROUP(ELLIPTIC, "elliptic integrals", "elliptic")
SF_GROUP(SINE_COSINE_INTEGRALS, "sine and cosine integrals", "integrals")

// ---- The calculator's function table, in its order ----

SF_ROUTINE(Sin, D_D, CIRCULAR, elementary, 1, sfcalc_sin, sin,
           "x: the angle, in radians",
           "the sine sin x",
           "every real x; |x| <= 2^30 for a meaningful phase",
           "an infinity: \"Sin\" kDomain, NaN; |x| > 2^30: \"Sin\" kTotalLoss, 0",
           "at most 1.34 units on the accuracy report's segments (worst: log)")
SF_ROUTINE(Cos, D_D, CIRCULAR, elementary, 1, sfcalc_cos, cos,
           "x: the angle, in radians",
           "the cosine cos x",
           "every real x; |x| <= 2^30 for a meaningful phase",
           "an infinity: \"Cos\" kDomain, NaN; |x| > 2^30: \"Cos\" kTotalLoss, 0",
           "at most 1.11 units on the accuracy report's segments (worst: reduced)")
SF_ROUTINE(CosDG, D_D, CIRCULAR, elementary, 1, sfcalc_cosdg, cosdg,
           "x: the angle, in degrees",
           "the cosine of an angle in degrees, reduced exactly by multiples of 45 degrees",
           "|x| <= 1e14",
           "|x| > 1e14 (infinities included): \"cosdg\" kTotalLoss, 0",
           "at most 1.16 units on the accuracy report's segments (worst: log)")
SF_ROUTINE(Tan, D_D, CIRCULAR, elementary, 1, sfcalc_tan, tan,
           "x: the angle, in radians",
           "the tangent tan x",
           "every real x; |x| <= 2^30 for a meaningful phase",
           "an infinity: \"Tan\" kDomain, NaN; |x| > 2^30: \"Tan\" kTotalLoss, 0",
           "at most 25.2 units on the accuracy report's segments (worst: log)")
SF_ROUTINE(TanDG, D_D, CIRCULAR, elementary, 1, sfcalc_tandg, tandg,
           "x: the angle, in degrees",
           "the tangent of an angle in degrees, reduced exactly by multiples of 45 degrees",
           "|x| <= 1e14, off the odd multiples of 90",
           "odd multiples of 90: \"tandg\" kSingularity, +-1.7976931348623157e308 with the sign of "
           "x; |x| > 1e14 (infinities included): \"tandg\" kTotalLoss, 0",
           "at most 25.3 units on the accuracy report's segments (worst: log)")
SF_ROUTINE(Sec, D_D, CIRCULAR, elementary, 1, sfcalc_sec, sec,
           "x: the angle, in radians",
           "the secant 1/cos x, over the platform's cos",
           "every real x off the zeros of the platform's cos",
           "the platform's cos exactly 0 or NaN (infinities): \"sec\" kOverflow, "
           "1.7976931348623157e308",
           "at most 1.38 units on the accuracy report's segments (worst: log)")
SF_ROUTINE(Csc, D_D, CIRCULAR, elementary, 1, sfcalc_csc, csc,
           "x: the angle, in radians",
           "the cosecant 1/sin x, over the platform's sin",
           "every real x off the zeros of the platform's sin",
           "the platform's sin exactly 0 or NaN (x = 0, infinities): \"csc\" kOverflow, "
           "1.7976931348623157e308",
           "at most 1.40 units on the accuracy report's segments (worst: poles)")
SF_ROUTINE(Cot, D_D, CIRCULAR, elementary, 1, sfcalc_cot, cot,
           "x: the angle, in radians",
           "the cotangent 1/tan x, over the platform's tan",
           "every real x off the zeros of the platform's tan",
           "the platform's tan exactly 0 or NaN (x = 0, infinities): \"cot\" kOverflow, "
           "1.7976931348623157e308",
           "at most 1.38 units on the accuracy report's segments (worst: poles)")
SF_ROUTINE(ASin, D_D, INVERSE_CIRCULAR, elementary, 1, sfcalc_asin, asin,
           "x: the sine",
           "the arc sine asin x in [-pi/2, pi/2]",
           "-1 <= x <= 1",
           "|x| > 1: \"Asin\" kDomain, NaN",
           "at most 12.6 ulp on the accuracy report's segments (worst: tiny)")
SF_ROUTINE(ACos, D_D, INVERSE_CIRCULAR, elementary, 1, sfcalc_acos, acos,
           "x: the cosine",
           "the arc cosine acos x in [0, pi]",
           "-1 <= x <= 1",
           "|x| > 1 or NaN: \"Acos\" kDomain, NaN",
           "at most 12.2 ulp on the accuracy report's segments (worst: near one)")
SF_ROUTINE(ATan, D_D, INVERSE_CIRCULAR, elementary, 1, sfcalc_atan, atan,
           "x: the tangent",
           "the arc tangent atan x in [-pi/2, pi/2]",
           "every real x",
           "never reports",
           "at most 0.82 ulp on the accuracy report's segments (worst: switch points)")
SF_ROUTINE(ATan2, D_DD, INVERSE_CIRCULAR, elementary, 1, sfcalc_atan2, atan2,
           "y: the ordinate; x: the abscissa",
           "the angle of the point (x, y) in [-pi, pi], y first",
           "every real y and x",
           "never reports",
           "at most 1.39 ulp on the accuracy report's segments (worst: uniform)")
SF_ROUTINE(Sinh, D_D, HYPERBOLIC, elementary, 1, sfcalc_sinh, sinh,
           "x: the argument",
           "the hyperbolic sine sinh x",
           "|x| <= 710.48",
           "|x| > 710.48: \"Sinh\" kDomain, +-infinity",
           "at most 2.12 ulp on the accuracy report's segments (worst: near overflow)")
SF_ROUTINE(Cosh, D_D, HYPERBOLIC, elementary, 1, sfcalc_cosh, cosh,
           "x: the argument",
           "the hyperbolic cosine cosh x",
           "|x| <= 710.48",
           "|x| > 710.48: \"Cosh\" kOverflow, +infinity",
           "at most 2.66 ulp on the accuracy report's segments (worst: near overflow)")
SF_ROUTINE(Tanh, D_D, HYPERBOLIC, elementary, 1, sfcalc_tanh, tanh,
           "x: the argument",
           "the hyperbolic tangent tanh x",
           "every real x",
           "never reports",
           "at most 0.76 ulp on the accuracy report's segments (worst: uniform)")
SF_ROUTINE(ASinh, D_D, HYPERBOLIC, elementary, 1, sfcalc_asinh, asinh,
           "x: the hyperbolic sine",
           "the inverse hyperbolic sine asinh x",
           "every real x",
           "never reports",
           "at most 1.51 ulp on the accuracy report's segments (worst: uniform)")
SF_ROUTINE(ACosh, D_D, HYPERBOLIC, elementary, 1, sfcalc_acosh, acosh,
           "x: the hyperbolic cosine",
           "the inverse hyperbolic cosine acosh x, non-negative",
           "x >= 1",
           "x < 1 or NaN: \"Acosh\" kDomain, NaN",
           "at most 3.25 ulp on the accuracy report's segments (worst: near one)")
SF_ROUTINE(ATanh, D_D, HYPERBOLIC, elementary, 1, sfcalc_atanh, atanh,
           "x: the hyperbolic tangent",
           "the inverse hyperbolic tangent atanh x",
           "|x| <= 1 (+-infinity at +-1, no report)",
           "|x| > 1: \"Atanh\" kDomain, NaN",
           "at most 15.3 ulp on the accuracy report's segments (worst: tiny)")
SF_ROUTINE(Exp, D_D, EXP_LOG, elementary, 1, sfcalc_exp, exp,
           "x: the exponent",
           "the exponential e^x",
           "every real x",
           "never reports: above 709.78 +infinity, below -745.13 0",
           "at most 1.20 ulp on the accuracy report's segments (worst: uniform)")
SF_ROUTINE(Log, D_D, EXP_LOG, elementary, 1, sfcalc_log, log,
           "x: the argument",
           "the natural logarithm ln x",
           "x > 0",
           "x = 0: \"log\" kSingularity, -infinity; x < 0: \"log\" kDomain, NaN",
           "at most 0.74 ulp on the accuracy report's segments (worst: direct)")
SF_ROUTINE(Log10, D_D, EXP_LOG, elementary, 1, sfcalc_log10, log10,
           "x: the argument",
           "the decimal logarithm log10 x",
           "x > 0",
           "x = 0: \"Log10\" kSingularity, -infinity; x < 0: \"Log10\" kDomain, NaN",
           "at most 1.39 ulp on the accuracy report's segments (worst: unit)")
SF_ROUTINE(Sqrt, D_D, ROOTS_ROUNDING, elementary, 1, sfcalc_sqrt, sqrt,
           "x: the radicand",
           "the square root",
           "x >= 0",
           "x < 0 or NaN: \"Sqrt\" kDomain, NaN",
           "at most 0.75 ulp on the accuracy report's segments (worst: subnormal)")
SF_ROUTINE(Floor, D_D, ROOTS_ROUNDING, foundations, 1, sfcalc_floor, floor,
           "x: the argument",
           "the largest integer value not above x",
           "every real x",
           "never reports",
           "exact on every segment of the accuracy report")
SF_ROUTINE(Ceil, D_D, ROOTS_ROUNDING, foundations, 1, sfcalc_ceil, ceil,
           "x: the argument",
           "the smallest integer value not below x (-0 for x in (-1, 0))",
           "every real x",
           "never reports",
           "exact on every segment of the accuracy report")
SF_ROUTINE(Abs, D_D, ROOTS_ROUNDING, foundations, 1, sfcalc_abs, abs,
           "x: the argument",
           "the absolute value |x|, the sign bit cleared",
           "every real x",
           "never reports",
           "exact on every segment of the accuracy report")
SF_ROUTINE(Gamma, D_D, GAMMA_PROBABILITY, gamma, 1, sfcalc_gamma, gamma,
           "x: the argument",
           "the gamma function Gamma(x)",
           "every real x but 0 and the negative integers; x <= 171.6 for a value in range",
           "x = 0 or a negative integer: \"gamma\" kDomain, NaN; -infinity: NaN, no report; "
           "beyond the double range (x > 171.6) the value is not guaranteed",
           "at most 6.95 ulp on the accuracy report's segments (worst: negative)")
SF_ROUTINE(LogGamma, D_D, GAMMA_PROBABILITY, gamma, 1, sfcalc_loggamma, loggamma,
           "x: the argument",
           "the logarithm of the gamma function's magnitude ln |Gamma(x)|",
           "every real x but 0 and the negative integers",
           "x = 0 or a negative integer: \"lgam\" kSingularity, +infinity; above 2.556348e305 "
           "+infinity without a report",
           "at most 11.2 units on the accuracy report's segments (worst: near the zeros 1 and 2)")
SF_ROUTINE(Beta, D_DD, GAMMA_PROBABILITY, gamma, 1, sfcalc_beta, beta,
           "a: the first argument; b: the second argument",
           "the beta function B(a, b) = Gamma(a) Gamma(b) / Gamma(a + b)",
           "every real a and b but the poles (a or b zero or a negative integer)",
           "a or b zero or a negative integer, or |B| beyond the double range: \"beta\" kOverflow, "
           "+-1.7976931348623157e308; a + b zero or a negative integer (a, b not): 0; "
           "B(a, +infinity) = 0 for a > 0; other infinite arguments: \"beta\" kDomain, NaN",
           "at most 310 units on the accuracy report's segments (worst: direct)")
SF_ROUTINE(Psi, D_D, GAMMA_PROBABILITY, gamma, 1, sfcalc_psi, psi,
           "x: the argument",
           "the digamma function psi(x) = Gamma'(x) / Gamma(x)",
           "every real x but 0 and the negative integers",
           "x = 0, a negative integer or -infinity: \"psi\" kSingularity, 1.7976931348623157e308",
           "at most 5.92 units on the accuracy report's segments (worst: near the positive zero)")
SF_ROUTINE(J0, D_D, BESSEL, bessel, 1, sfcalc_j0, j0,
           "x: the argument",
           "the Bessel function of the first kind of order 0, J0(x)",
           "every real x; |x| <= 2^30 for a meaningful phase",
           "above 2^30 the phase is lost: \"Sin\"/\"Cos\" kTotalLoss, 0",
           "at most 279 units on the accuracy report's segments (worst: zeros)")
SF_ROUTINE(J1, D_D, BESSEL, bessel, 1, sfcalc_j1, j1,
           "x: the argument",
           "the Bessel function of the first kind of order 1, J1(x)",
           "every real x; |x| <= 2^30 for a meaningful phase",
           "above 2^30 the phase is lost: \"Sin\"/\"Cos\" kTotalLoss, 0",
           "at most 182 units on the accuracy report's segments (worst: zeros)")
SF_ROUTINE(Jv, D_DD, BESSEL, bessel, 1, sfcalc_jv, jv,
           "v: the real order; x: the argument",
           "the Bessel function of the first kind of real order J_v(x)",
           "x >= 0, and x < 0 at integer orders",
           "x = 0 with v < 0 not an integer: \"Jv\" kOverflow, +-1.7976931348623157e308; x < 0 "
           "with v not an integer: \"Jv\" kDomain, 0",
           "at most 72.6 units on the accuracy report's segments (worst: integer order)")
SF_ROUTINE(Y0, D_D, BESSEL, bessel, 1, sfcalc_y0, y0,
           "x: the argument",
           "the Bessel function of the second kind of order 0, Y0(x)",
           "x > 0",
           "x <= 0: \"y0\" kDomain, -1.7976931348623157e308; above 2^30: \"Sin\"/\"Cos\" "
           "kTotalLoss, 0",
           "at most 280 units on the accuracy report's segments (worst: zeros)")
SF_ROUTINE(Y1, D_D, BESSEL, bessel, 1, sfcalc_y1, y1,
           "x: the argument",
           "the Bessel function of the second kind of order 1, Y1(x)",
           "x > 0",
           "x <= 0: \"y1\" kDomain, -1.7976931348623157e308; above 2^30: \"Sin\"/\"Cos\" "
           "kTotalLoss, 0",
           "at most 183 units on the accuracy report's segments (worst: zeros)")
SF_ROUTINE(Yv, D_DD, BESSEL, bessel, 1, sfcalc_yv, yv,
           "v: the real order; x: the argument",
           "the Bessel function of the second kind of real order Y_v(x)",
           "x > 0",
           "x = 0: \"Yv\" kSingularity, -1.7976931348623157e308 (0 at negative half-odd orders); "
           "beyond the double range: \"Yv\" kOverflow, +-1.7976931348623157e308",
           "at most 3.89 units on the accuracy report's segments (worst: large argument)")
SF_ROUTINE(K0, D_D, BESSEL, bessel, 1, sfcalc_k0, k0,
           "x: the argument",
           "the modified Bessel function of the second kind of order 0, K0(x)",
           "x > 0",
           "x <= 0: \"k0\" kDomain, 1.7976931348623157e308",
           "at most 9.42 ulp on the accuracy report's segments (worst: small)")
SF_ROUTINE(K1, D_D, BESSEL, bessel, 1, sfcalc_k1, k1,
           "x: the argument",
           "the modified Bessel function of the second kind of order 1, K1(x)",
           "x > 0",
           "x <= 0: \"k1\" kDomain, 1.7976931348623157e308",
           "at most 5.43 ulp on the accuracy report's segments (worst: small)")
SF_ROUTINE(I0, D_D, BESSEL, bessel, 1, sfcalc_i0, i0,
           "x: the argument",
           "the modified Bessel function of the first kind of order 0, I0(x)",
           "every real x; |x| <= 709.78 for a value in range",
           "never reports: +infinity above 709.78",
           "at most 3.73 ulp on the accuracy report's segments (worst: small)")
SF_ROUTINE(I1, D_D, BESSEL, bessel, 1, sfcalc_i1, i1,
           "x: the argument",
           "the modified Bessel function of the first kind of order 1, I1(x)",
           "every real x; |x| <= 709.78 for a value in range",
           "never reports: +-infinity above 709.78",
           "at most 12.2 ulp on the accuracy report's segments (worst: small)")
SF_ROUTINE(Iv, D_DD, BESSEL, bessel, 1, sfcalc_iv, iv,
           "v: the real order; x: the argument",
           "the modified Bessel function of the first kind of real order I_v(x)",
           "x >= 0, and x < 0 at integer orders",
           "x < 0 with v not an integer: \"iv\" kDomain, 0; x = 0 with v < 0 not an integer: "
           "\"iv\" kOverflow, 1.7976931348623157e308; beyond the double range: \"iv\" kOverflow, "
           "+-1.7976931348623157e308; underflow 0; orders or arguments above 3e4 whose value is "
           "in range: \"iv\" kTotalLoss, NaN",
           "at most 17.4 units on the accuracy report's segments (worst: real order)")
SF_ROUTINE(NormDist, D_D, GAMMA_PROBABILITY, gamma, 1, sfcalc_normdist, normdist,
           "x: the argument",
           "the standard normal distribution Phi(x)",
           "every real x",
           "where Erfc underflows: its \"erfc\" kUnderflow report, 1 or 0",
           "at most 289 ulp on the accuracy report's segments (worst: lower)")
SF_ROUTINE(InvNormDist, D_D, GAMMA_PROBABILITY, gamma, 1, sfcalc_invnormdist, invnormdist,
           "y: the probability",
           "the inverse of the standard normal distribution Phi^-1(y)",
           "0 < y < 1",
           "y <= 0: \"ndtri\" kDomain, -1.7976931348623157e308; y >= 1: \"ndtri\" kDomain, "
           "1.7976931348623157e308",
           "at most 3.24 ulp on the accuracy report's segments (worst: central)")
SF_ROUTINE(Q, D_D, GAMMA_PROBABILITY, gamma, 1, sfcalc_q, q,
           "x: the argument",
           "the upper tail of the standard normal distribution Q(x) = 1 - Phi(x)",
           "every real x",
           "never reports: 0 for large positive x, 1 for large negative x",
           "at most 408 ulp on the accuracy report's segments (worst: tail)")
SF_ROUTINE(Erf, D_D, GAMMA_PROBABILITY, gamma, 1, sfcalc_erf, erf,
           "x: the argument",
           "the error function erf x",
           "every real x",
           "where Erfc underflows (|x| > 26.6): its \"erfc\" kUnderflow report, +-1",
           "at most 2.14 ulp on the accuracy report's segments (worst: central)")
SF_ROUTINE(Erfc, D_D, GAMMA_PROBABILITY, gamma, 1, sfcalc_erfc, erfc,
           "x: the argument",
           "the complementary error function erfc x = 1 - erf x",
           "every real x; |x| <= 26.6 for a value not rounded to 0 or 2",
           "|x| > 26.6 or an exact 0: \"erfc\" kUnderflow, 0 for x >= 0 and 2 for x < 0",
           "at most 250 ulp on the accuracy report's segments (worst: tail)")
SF_ROUTINE(HyperGeo, D_DDD, HYPERGEOMETRIC, hypergeometric, 1, sfcalc_hypergeo, hypergeo,
           "a: the numerator parameter; b: the denominator parameter; x: the argument",
           "the confluent hypergeometric function 1F1(a; b; x)",
           "every real a and x, b not zero or a negative integer met before a",
           "b zero or a negative integer met first: \"hyperg\" kSingularity, "
           "1.7976931348623157e308; beyond the double range: \"hyperg\" kOverflow, "
           "+-1.7976931348623157e308; error bound above 300 ulp: \"hyperg\" kPartialLoss; above "
           "1e-8: \"hyperg\" kTotalLoss, NaN",
           "at most 17.5 units on the accuracy report's segments (worst: wide parameters)")
SF_ROUTINE(Hyp2F1, D_DDDD, HYPERGEOMETRIC, hypergeometric, 1, sfcalc_hyp2f1, hyp2f1,
           "a: the first numerator parameter; b: the second numerator parameter; c: the "
           "denominator parameter; x: the argument",
           "the Gauss hypergeometric function 2F1(a, b; c; x)",
           "x <= 1, and any x when a or b is a non-positive integer; c not a non-positive integer",
           "poles (c a non-positive integer, divergence at x = 1) and x > 1: \"hyp2f1\" kOverflow, "
           "1.7976931348623157e308; error estimate above 1e-12: \"hyp2f1\" kPartialLoss; above "
           "1e-9, and below x = -1 with a parameter beyond 150: \"hyp2f1\" kTotalLoss, NaN",
           "at most 65.5 units on the accuracy report's segments (worst: alternating)")
SF_ROUTINE(Ellpk, D_D, ELLIPTIC, elliptic, 1, sfcalc_ellpk, ellpk,
           "m1: the complementary parameter m1 = 1 - m, where m = k^2",
           "the complete elliptic integral of the first kind K(m) from m1 = 1 - m",
           "0 < m1 <= 1",
           "m1 outside [0, 1]: \"ellpk\" kDomain, 0; m1 = 0: \"ellpk\" kSingularity, "
           "1.7976931348623157e308",
           "at most 1.94 ulp on the accuracy report's segments (worst: log)")
SF_ROUTINE(Ellik, D_DD, ELLIPTIC, elliptic, 1, sfcalc_ellik, ellik,
           "phi: the amplitude, in radians; m: the parameter m = k^2, not the modulus k",
           "the incomplete elliptic integral of the first kind F(phi | m)",
           "every real m: |phi| below about 3.4e9 for m <= 1, |phi| <= asin(1/sqrt(m)) for m > 1",
           "m > 1 with |phi| beyond asin(1/sqrt(m)), or an infinite m: \"ellik\" kDomain, NaN; m = 1 "
           "with |phi| >= pi/2: \"ellik\" kSingularity, 1.7976931348623157e308; |phi| beyond about "
           "3.4e9 (infinities included, m <= 1): \"ellik\" kTotalLoss, NaN",
           "at most 6.93 ulp on the accuracy report's segments (worst: near one)")
SF_ROUTINE(Ellpe, D_D, ELLIPTIC, elliptic, 1, sfcalc_ellpe, ellpe,
           "m1: the complementary parameter m1 = 1 - m, where m = k^2",
           "the complete elliptic integral of the second kind E(m) from m1 = 1 - m",
           "0 <= m1 <= 1",
           "m1 outside [0, 1]: \"ellpe\" kDomain, 0",
           "at most 1.34 ulp on the accuracy report's segments (worst: uniform)")
SF_ROUTINE(Ellie, D_DD, ELLIPTIC, elliptic, 1, sfcalc_ellie, ellie,
           "phi: the amplitude, in radians; m: the parameter m = k^2, not the modulus k",
           "the incomplete elliptic integral of the second kind E(phi | m)",
           "every real m: |phi| below about 3.4e9 for m <= 1, |phi| <= asin(1/sqrt(m)) for m > 1",
           "m > 1 with |phi| beyond asin(1/sqrt(m)), or an infinite m: \"ellie\" kDomain, NaN; |phi| "
           "beyond about 3.4e9 (infinities included, m <= 1): \"ellie\" kTotalLoss, NaN",
           "at most 12.9 ulp on the accuracy report's segments (worst: principal)")
SF_ROUTINE(SinDG, D_D, CIRCULAR, elementary, 1, sfcalc_sindg, sindg,
           "x: the angle, in degrees",
           "the sine of an angle in degrees, reduced exactly by multiples of 45 degrees",
           "|x| <= 1e14",
           "|x| > 1e14 (infinities included): \"sindg\" kTotalLoss, 0",
           "at most 1.31 units on the accuracy report's segments (worst: reduced)")
SF_ROUTINE(Struve, D_DD, BESSEL, bessel, 1, sfcalc_struve, struve,
           "v: the real order; x: the argument",
           "the Struve function H_v(x)",
           "x >= 0, and x < 0 at integer orders",
           "x < 0 with v not an integer: \"Pow\" kDomain, NaN; partial loss: \"struve\" "
           "kPartialLoss; beyond the double range: \"struve\" kOverflow, "
           "+-1.7976931348623157e308; orders beyond 500 at x >= 150: \"struve\" kTotalLoss, NaN",
           "at most 6.46 units on the accuracy report's segments (worst: asymptotic range)")
SF_ROUTINE(Si, D_D, SINE_COSINE_INTEGRALS, integrals, 1, sfcalc_si, si,
           "x: the argument",
           "the sine integral Si(x)",
           "every real x",
           "never reports of its own (Sin, Cos, Log and Exp may); NaN: 0",
           "at most 2.62 ulp on the accuracy report's segments (worst: small)")
SF_ROUTINE(Ci, D_D, SINE_COSINE_INTEGRALS, integrals, 1, sfcalc_ci, ci,
           "x: the argument, taken as |x|",
           "the cosine integral Ci(|x|)",
           "x not 0",
           "never reports of its own (Sin, Cos, Log and Exp may); x = 0 or NaN: "
           "-1.7976931348623157e308",
           "at most 7.15 units on the accuracy report's segments (worst: small)")
SF_ROUTINE(Shi, D_D, SINE_COSINE_INTEGRALS, integrals, 1, sfcalc_shi, shi,
           "x: the argument",
           "the hyperbolic sine integral Shi(x)",
           "|x| <= 717.04",
           "beyond 717.04, where it overflows: \"shi\" kOverflow, +-1.7976931348623157e308; NaN: 0",
           "at most 7.77 ulp on the accuracy report's segments (worst: series)")
SF_ROUTINE(Chi, D_D, SINE_COSINE_INTEGRALS, integrals, 1, sfcalc_chi, chi,
           "x: the argument, taken as |x|",
           "the hyperbolic cosine integral Chi(|x|)",
           "x not 0, |x| <= 717.04",
           "x = 0 or NaN: -1.7976931348623157e308; beyond 717.04: \"chi\" kOverflow, "
           "1.7976931348623157e308",
           "at most 1.80 units on the accuracy report's segments (worst: tiny)")
SF_ROUTINE(Lorentzian, D_D, ROOTS_ROUNDING, elementary, 1, sfcalc_lorentzian, lorentzian,
           "x: the argument",
           "the Lorentzian 1/(x^2 + 1)",
           "every real x",
           "never reports",
           "at most 1.72 ulp on the accuracy report's segments (worst: uniform)")
SF_ROUTINE(Jn, D_ID, BESSEL, bessel, 1, sfcalc_jn, jn,
           "n: the integer order (the calculator rounds it by adding 0.5 and truncating toward "
           "zero); x: the argument",
           "the Bessel function of the first kind of integer order J_n(x)",
           "every int n and real x",
           "never reports of its own",
           "at most 293 units on the accuracy report's segments (worst: high orders)")
SF_ROUTINE(Yn, D_ID, BESSEL, bessel, 1, sfcalc_yn, yn,
           "n: the integer order (the calculator rounds it by adding 0.5 and truncating toward "
           "zero); x: the argument",
           "the Bessel function of the second kind of integer order Y_n(x)",
           "every int n, x > 0",
           "x <= 0: \"yn\" kSingularity (orders 0 and 1: \"y0\"/\"y1\" kDomain), "
           "-1.7976931348623157e308; beyond the double range: \"yn\" kOverflow, "
           "+-1.7976931348623157e308",
           "at most 279 units on the accuracy report's segments (worst: zeros)")
SF_ROUTINE(Kn, D_ID, BESSEL, bessel, 1, sfcalc_kn, kn,
           "n: the integer order (the calculator rounds it by adding 0.5 and truncating toward "
           "zero); x: the argument",
           "the modified Bessel function of the second kind of integer order K_n(x)",
           "every int n, x > 0",
           "beyond the double range: \"kn\" kOverflow, 1.7976931348623157e308; results below "
           "2^-1022: \"kn\" kUnderflow; x < 0: \"kn\" kDomain and x = 0: \"kn\" kSingularity, "
           "1.7976931348623157e308",
           "at most 23.7 ulp on the accuracy report's segments (worst: negative orders)")

// ---- Library-only routines ----

SF_ROUTINE(Pow, D_DD, ROOTS_ROUNDING, elementary, 0, sfcalc_pow, pow,
           "x: the base; y: the exponent",
           "the power x^y",
           "x > 0, and x <= 0 with y an integer",
           "x < 0 with y not an integer, or x = +-1 with y infinite: \"Pow\" kDomain, NaN; "
           "overflow gives +-infinity and underflow +-0 without a report; Pow(NaN, 0) = 1",
           "at most 189 ulp on the accuracy report's segments (worst: near one)")
SF_ROUTINE(Cbrt, D_D, ROOTS_ROUNDING, elementary, 0, sfcalc_cbrt, cbrt,
           "x: the argument",
           "the real cube root",
           "every real x",
           "never reports",
           "at most 0.72 ulp on the accuracy report's segments (worst: wide)")
SF_ROUTINE(LogGamma, D_D_SIGN, GAMMA_PROBABILITY, gamma, 0, sfcalc_loggamma_sign, loggamma_sign,
           "x: the argument; sign: receives the sign of Gamma(x), +1 or -1",
           "ln |Gamma(x)| with the sign of Gamma(x)",
           "every real x but 0 and the negative integers",
           "as LogGamma(x)",
           "at most 11.2 units on the accuracy report's segments (worst: near the zeros 1 and 2)")
SF_ROUTINE(IvScaled, D_DD, BESSEL, bessel, 0, sfcalc_ivscaled, ivscaled,
           "v: the real order; x: the argument",
           "the scaled modified Bessel function of the first kind e^-|x| I_v(x)",
           "x >= 0, and x < 0 at integer orders",
           "x < 0 with v not an integer: \"ivscaled\" kDomain, 0; x = 0 with v < 0 not an "
           "integer, and beyond the double range at such orders: \"ivscaled\" kOverflow, "
           "+-1.7976931348623157e308; below the range 0 without a report; orders above 1e150: "
           "\"ivscaled\" kTotalLoss, NaN",
           "at most 3.45 units on the accuracy report's segments (worst: Debye)")
SF_ROUTINE(Kv, D_DD, BESSEL, bessel, 0, sfcalc_kv, kv,
           "v: the real order; x: the argument",
           "the modified Bessel function of the second kind of real order K_v(x)",
           "every real v, x > 0",
           "beyond the double range: \"kv\" kOverflow, 1.7976931348623157e308; results below "
           "2^-1022: \"kv\" kUnderflow; x < 0: \"kv\" kDomain and x = 0: \"kv\" kSingularity, "
           "1.7976931348623157e308",
           "at most 3.76 ulp on the accuracy report's segments (worst: Debye)")
SF_ROUTINE(KvScaled, D_DD, BESSEL, bessel, 0, sfcalc_kvscaled, kvscaled,
           "v: the real order; x: the argument",
           "the scaled modified Bessel function of the second kind e^x K_v(x)",
           "every real v, x > 0",
           "beyond the double range: \"kvscaled\" kOverflow, 1.7976931348623157e308; x < 0: "
           "\"kvscaled\" kDomain and x = 0: \"kvscaled\" kSingularity, 1.7976931348623157e308",
           "at most 3.19 ulp on the accuracy report's segments (worst: Debye)")
SF_ROUTINE(LogKv, D_DD, BESSEL, bessel, 0, sfcalc_logkv, logkv,
           "v: the real order; x: the argument",
           "the logarithm of the modified Bessel function of the second kind ln K_v(x)",
           "every real v up to 1e150 in magnitude, x > 0",
           "x < 0: \"logkv\" kDomain and x = 0: \"logkv\" kSingularity, "
           "1.7976931348623157e308; x = infinity: \"logkv\" kOverflow, -1.7976931348623157e308; "
           "orders above 1e150: \"logkv\" kTotalLoss, NaN",
           "at most 1.58 units on the accuracy report's segments (worst: Debye)")
SF_ROUTINE(AiryAi, D_D, BESSEL, bessel, 0, sfcalc_airyai, airyai,
           "x: the argument",
           "the Airy function of the first kind Ai(x)",
           "x >= -1e10",
           "below 2^-1022 (x above about 104): \"airyai\" kUnderflow, the subnormal or 0; "
           "x < -1e10: \"airyai\" kTotalLoss, NaN",
           "at most 3.10 units on the accuracy report's segments (worst: exponential far)")
SF_ROUTINE(AiryAiPrime, D_D, BESSEL, bessel, 0, sfcalc_airyaiprime, airyaiprime,
           "x: the argument",
           "the derivative of the Airy function of the first kind Ai'(x)",
           "x >= -1e10",
           "above -2^-1022 (x above about 104): \"airyaiprime\" kUnderflow, the subnormal or -0; "
           "x < -1e10: \"airyaiprime\" kTotalLoss, NaN",
           "at most 2.83 units on the accuracy report's segments (worst: oscillatory near)")
SF_ROUTINE(AiryBi, D_D, BESSEL, bessel, 0, sfcalc_airybi, airybi,
           "x: the argument",
           "the Airy function of the second kind Bi(x)",
           "x >= -1e10",
           "beyond the double range (x above about 104.8): \"airybi\" kOverflow, "
           "1.7976931348623157e308; x < -1e10: \"airybi\" kTotalLoss, NaN",
           "at most 4.02 units on the accuracy report's segments (worst: exponential near)")
SF_ROUTINE(AiryBiPrime, D_D, BESSEL, bessel, 0, sfcalc_airybiprime, airybiprime,
           "x: the argument",
           "the derivative of the Airy function of the second kind Bi'(x)",
           "x >= -1e10",
           "beyond the double range (x above about 104.4): \"airybiprime\" kOverflow, "
           "1.7976931348623157e308; x < -1e10: \"airybiprime\" kTotalLoss, NaN",
           "at most 2.81 units on the accuracy report's segments (worst: exponential far)")

// The listing's order within the groups.
SF_LISTING(Sin)
SF_LISTING(Cos)
SF_LISTING(Tan)
SF_LISTING(Sec)
SF_LISTING(Csc)
SF_LISTING(Cot)
SF_LISTING(SinDG)
SF_LISTING(CosDG)
SF_LISTING(TanDG)

SF_LISTING(ASin)
SF_LISTING(ACos)
SF_LISTING(ATan)
SF_LISTING(ATan2)

SF_LISTING(Sinh)
SF_LISTING(Cosh)
SF_LISTING(Tanh)
SF_LISTING(ASinh)
SF_LISTING(ACosh)
SF_LISTING(ATanh)

SF_LISTING(Exp)
SF_LISTING(Log)
SF_LISTING(Log10)

SF_LISTING(Pow)
SF_LISTING(Sqrt)
SF_LISTING(Cbrt)
SF_LISTING(Floor)
SF_LISTING(Ceil)
SF_LISTING(Abs)
SF_LISTING(Lorentzian)

SF_LISTING(Gamma)
SF_LISTING(LogGamma)
SF_LISTING(Beta)
SF_LISTING(Psi)
SF_LISTING(Erf)
SF_LISTING(Erfc)
SF_LISTING(NormDist)
SF_LISTING(InvNormDist)
SF_LISTING(Q)

SF_LISTING(J0)
SF_LISTING(J1)
SF_LISTING(Jn)
SF_LISTING(Jv)
SF_LISTING(Y0)
SF_LISTING(Y1)
SF_LISTING(Yn)
SF_LISTING(Yv)
SF_LISTING(I0)
SF_LISTING(I1)
SF_LISTING(Iv)
SF_LISTING(K0)
SF_LISTING(K1)
SF_LISTING(Kn)
SF_LISTING(Struve)

SF_LISTING(HyperGeo)
SF_LISTING(Hyp2F1)

SF_LISTING(Ellpk)
SF_LISTING(Ellpe)
SF_LISTING(Ellik)
SF_LISTING(Ellie)

SF_LISTING(Si)
SF_LISTING(Ci)
SF_LISTING(Shi)
SF_LISTING(Chi)

// Parities in the first double argument (Ellik and Ellie: in the amplitude, for every parameter).
SF_PARITY(Sin, ODD)
SF_PARITY(Cos, EVEN)
SF_PARITY(CosDG, EVEN)
SF_PARITY(Tan, ODD)
SF_PARITY(TanDG, ODD)
SF_PARITY(Sec, EVEN)
SF_PARITY(Csc, ODD)
SF_PARITY(Cot, ODD)
SF_PARITY(ASin, ODD)
SF_PARITY(ATan, ODD)
SF_PARITY(Sinh, ODD)
SF_PARITY(Cosh, EVEN)
SF_PARITY(Tanh, ODD)
SF_PARITY(ASinh, ODD)
SF_PARITY(ATanh, ODD)
SF_PARITY(Abs, EVEN)
SF_PARITY(Erf, ODD)
SF_PARITY(J0, EVEN)
SF_PARITY(J1, ODD)
SF_PARITY(I0, EVEN)
SF_PARITY(I1, ODD)
SF_PARITY(Ellik, ODD)
SF_PARITY(Ellie, ODD)
SF_PARITY(SinDG, ODD)
SF_PARITY(Si, ODD)
SF_PARITY(Shi, ODD)
SF_PARITY(Lorentzian, EVEN)
SF_PARITY(Cbrt, ODD)

// clang-format on

#ifdef SF_MANIFEST_GROUP_DEFAULTED
#undef SF_GROUP
#undef SF_MANIFEST_GROUP_DEFAULTED
#endif
#ifdef SF_MANIFEST_ROUTINE_DEFAULTED
#undef SF_ROUTINE
#undef SF_MANIFEST_ROUTINE_DEFAULTED
#endif
#ifdef SF_MANIFEST_LISTING_DEFAULTED
#undef SF_LISTING
#undef SF_MANIFEST_LISTING_DEFAULTED
#endif
#ifdef SF_MANIFEST_PARITY_DEFAULTED
#undef SF_PARITY
#undef SF_MANIFEST_PARITY_DEFAULTED
#endif
