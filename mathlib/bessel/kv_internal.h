// Kernels of the modified Bessel function K_v(x) of real order and of the scaled I_v(x): values
// with their exponent kept apart, so that the plain, scaled and logarithmic forms come from one
// evaluation.
#pragma once

namespace sf {

// e^x K_v(x) = *mantissa e^(*e_hi + *e_lo) for v >= 0 and x > 0 (finite). Debye's expansion for
// orders from KV_DEBYE_ORDER on (its exponent in double-double), elsewhere Temme's method with
// the forward recurrence or Hankel's expansion (IvKvScaled), whose binary exponent is folded into
// e_hi + e_lo. Returns false where no method settles.
bool KvScaledParts(double v, double x, long double* mantissa, double* e_hi, double* e_lo);

// ln K_v(x) to within a few units of max(|ln K|, 1) for v >= 0 and x > 0, from the leading term
// of the uniform expansion: a screen for results far beyond the double range.
double KvLogEstimate(double v, double x);

// m e^(e_hi + e_lo) as a long double, rounded once (about 1 ulp of a double; 0 or infinity beyond
// the long double range), and ln m + e_hi + e_lo for m > 0.
long double KvFromParts(long double m, double e_hi, double e_lo);
double KvLogFromParts(long double m, double e_hi, double e_lo);

}  // namespace sf
