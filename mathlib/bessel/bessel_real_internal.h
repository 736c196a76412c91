// Internal routines of the real-order Bessel and Struve functions: the Airy functions, the
// asymptotic expansions and the series and recurrence kernels behind Jv, and the two summations
// behind Struve.
#pragma once

namespace sf {

// Ai(x), Ai'(x), Bi(x), Bi'(x) in one call. Returns -1 when x > 103.892 (Ai and Ai' set to 0, Bi
// and Bi' to NUM_MAX, since exp(2/3 x^(3/2)) would overflow), 0 otherwise.
int Airy(double x, double* ai, double* aip, double* bi, double* bip);

// J_n(x) for x large compared with the order (x > 0): the Hankel expansion summed to its smallest
// term.
double JvLargeArgument(double n, double x);
// J_n(x) for large orders (n >= 500, x >= 0): Olver's uniform expansion in Airy functions; near
// x = n it hands over to JvTransition.
double JvUniform(double n, double x);
// J_n(x) for |x - n| <= 0.7 n^(1/3): the transition-region expansion in Airy functions.
double JvTransition(double n, double x);

// J_n(x) from the ascending power series (x > 0). May negate gamma_sign.
double JvSeries(double n, double x);
// Ratio J_k(x) / J_n(x) by a continued fraction for J_n / J_(n-1) and the backward recurrence down
// to the order *k. *n is the starting order: the routine lowers it by one when it is negative and
// the continued fraction's ratio is small. On return *k holds the order reached (with cancel set
// and a non-negative target it may be one above the target, where the recurrence is stabler).
double JvRecurrence(double* n, double x, double* k, int cancel);

// Sum of 1F2(a; b, c; x) with a relative error estimate in *err (1e38 when the sum failed).
double StruveSeries(double a, double b, double c, double x, double* err);
// Sum of the divergent 3F0(a, b, c; ; x) up to its smallest term, with a relative error estimate
// in *err (1e38 when the sum failed).
double StruveAsymptotic(double a, double b, double c, double x, double* err);

}  // namespace sf
