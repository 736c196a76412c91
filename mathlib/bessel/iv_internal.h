// Kernels of the modified Bessel function I_v(x) of real order: I_v and K_v together, scaled by
// e^-x and e^x, in extended precision.
#pragma once

namespace sf {

// e^-x I_v(x) = *i 2^(*i_scale) and, when k is not null, e^x K_v(x) = *k 2^(*k_scale), for
// v >= 0 and x > 0 (the recurrences run over about v and x steps). Returns false where no
// method settles.
bool IvKvScaled(double v, double x, long double* i, long long* i_scale, long double* k,
                long long* k_scale);

// The ratio of I_v and I_(v+1) carried down to the order mu = v - round(v): for v >= 0 and x > 0,
// Lentz's continued fraction for I_(v+1)/I_v, then the backward recurrence from (1, that ratio)
// in long double, so that I_(mu+1)/I_mu = *upper / *lower and I_v = I_mu / *lower
// 2^(-8000 *rescaled). False where the fraction does not settle.
bool IvRatioRecurrence(double v, double x, long double* upper, long double* lower, int* rescaled);

// I_v(x) = *value 2^(*scale) by the ascending series (x/2)^v sum (x^2/4)^k / (k! Gamma(v+k+1)),
// for 0 < x <= 2 and any real v of magnitude up to 60 (not a negative integer). Returns false
// where Gamma(v) is out of range.
bool IvSeries(double v, double x, long double* value, long long* scale);

// e^-x I_v(x) = *value 2^(*scale) by the same series for 0 < x <= 2 and |v| <= 60 (not a negative
// integer), with 1/Gamma(v+1) from the Taylor series of 1/Gamma(1 + mu) (mu = v - round(v)) and
// the products of the factors between, and (x/2)^mu e^-x as one exponential in long double
// (IvScaled measured within 2.2 units there).
bool IvScaledSeries(double v, double x, long double* value, long long* scale);

// The pieces of IvKvScaled that K_v alone needs (Kv and its forms): K_mu(x) and K_(mu+1)(x) for
// |mu| <= 1/2 by Temme's series (0 < x <= 2), e^x K_mu(x) and e^x K_(mu+1)(x) by Steed's continued
// fraction (x > 2; false where it does not settle), and e^x K_v(x) by Hankel's expansion (false
// where its terms do not fall to 2^-64 of the sum).
void KvTemme(double mu, double x, long double* k0, long double* k1);
bool KvSteed(double mu, double x, long double* k0, long double* k1);
bool KvHankel(double v, double x, long double* k);

// 1/Gamma(1 + mu) = even + mu odd and 1/Gamma(1 - mu) = even - mu odd for |mu| <= 1/2, from the
// Taylor coefficients of 1/Gamma(1 + z) (the factors of Temme's series).
void KvReciprocalGammaParts(long double mu, long double* even, long double* odd);

// e^x = *e 2^(*m) for |x| <= 1e6, *e within a factor 2 of 1, about 1 ulp (of a double).
void IvExp(double x, long double* e, long long* m);
void IvExpL(long double x, long double* e, long long* m);

// value 2^m, exact unless the result leaves the long double range.
long double IvLdexp(long double value, long long m);

}  // namespace sf
