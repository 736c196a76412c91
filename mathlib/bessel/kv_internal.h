// Kernels of the modified Bessel function K_v(x) of real order and of the scaled I_v(x): values
// with their exponent kept apart, so that the plain, scaled and logarithmic forms come from one
// evaluation.
#pragma once

namespace sf {

// e^x K_v(x) = *mantissa e^(*e_hi + *e_lo) for v >= 0 and x > 0 (finite). Debye's expansion for
// orders from KV_DEBYE_ORDER on (its exponent in double-double); elsewhere Hankel's expansion
// from x = 30 where v^2 <= 8x; where x is so small that K_v(x) = Gamma(v)/2 (2/x)^v
// (KvLeadingTermHolds), that term; otherwise K_mu and K_(mu+1) (mu = v - round(v)) by Temme's
// series in long double up to x = 2 and Temme's CF2 in Miller's form above, then the forward
// recurrence, whose binary exponent is folded into e_hi + e_lo. Returns false where no method
// settles.
bool KvScaledParts(double v, double x, long double* mantissa, double* e_hi, double* e_lo);

// e^-x I_v(x) = *i 2^(*i_scale) for v >= 0 and x > 2: the ratio I_(v+1)/I_v from its continued
// fraction, the backward recurrence down to the order mu in [-1/2, 1/2), and the Wronskian with
// e^x K_mu and e^x K_(mu+1) from Kv's Temme series (to x = 3.5, times e^x in long double) or
// Steed's fraction (long double, its tail in double). Returns false where a fraction does not
// settle.
bool IvScaledSteed(double v, double x, long double* i, long long* i_scale);

// ln K_v(x) to within a few units of max(|ln K|, 1) for v >= 0 and x > 0, from the leading term
// of the uniform expansion: a screen for results far beyond the double range.
double KvLogEstimate(double v, double x);

// Whether x is so small against the order v > 0 that K_v(x) = Gamma(v)/2 (2/x)^v within 2^-66
// (the next terms are about x^2 ln(2/x) and (x/2)^(2v) of it): x < 2^-35 and x < 2^(-34/v).
bool KvLeadingTermHolds(double v, double x);

// m e^(e_hi + e_lo) as a long double, rounded once (about 1 ulp of a double; 0 or infinity beyond
// the long double range), and ln m + e_hi + e_lo for m > 0.
long double KvFromParts(long double m, double e_hi, double e_lo);
// The same for Kv and KvScaled, with |e_hi| < 700 reduced once in long double (the same value
// within a few units of 2^-64); KvFromParts stays as IvScaled has it.
long double KvValueFromParts(long double m, double e_hi, double e_lo);
double KvLogFromParts(long double m, double e_hi, double e_lo);

}  // namespace sf
