// Kernels of the confluent hypergeometric function 1F1 in extended precision, behind HyperGeo
// wherever its double-precision series and expansion lose accuracy.
#pragma once

#include "foundations/double_double.h"

namespace sf {

// e^x as a long double, finite beyond the double range (for |x| up to about 11356).
long double HyperGeoExp(double x);

// A power series summed in extended precision.
struct HyperGeoSum {
  long double value;      // sum t_n = M(c, b, y)
  long double moment;     // sum n t_n = y dM/dy
  long double magnitude;  // sum |t_n|
  int terms;              // the index of the last term added
  bool settled;           // false when the terms had not yet become negligible
};

// M(c, b, y) = 1F1(c; b; y) by its power series with c = c.hi + c.lo (b not a non-positive
// integer that the series reaches), summed in long double, at most max_terms terms.
HyperGeoSum HyperGeoSeriesExtended(dd::DoubleDouble c, double b, double y, int max_terms);

// The same summed in double-double, for series that cancel.
HyperGeoSum HyperGeoSeriesDoubleDouble(dd::DoubleDouble c, double b, double y, int max_terms);

// *sum = 2F0(p, q; ; 1/y) in long double (p and q as double-double pairs), summed up to a term
// below 2^-62 of the sum, and *largest_term the largest magnitude of its terms. False where it
// does not settle: the terms grow again after they have begun to fall, or they rise beyond 256
// times the sum first (it cancels).
bool Sum2F0(dd::DoubleDouble p, dd::DoubleDouble q, double y, long double* sum,
            long double* largest_term);

// 1F1(a; b; x) for large |x| from the leading term of the asymptotic expansion, where the other
// term and the truncation of the 2F0 sum are both below 2^-60 of it. Returns false (value
// unset) where they are not. err: relative error estimate of *value.
bool HyperGeoLargeArgument(double a, double b, double x, long double* value, double* err);

}  // namespace sf

namespace sf {

// M(c, b, y) by its power series in long double as HyperGeoSeriesExtended, for parameters whose
// sign changes lie far ahead (c or b far below 0, or |y| large): the sum also ends before them
// once every later term, including those past the sign changes of c + n and b + n, is below
// 2^-66 of it (bounded from log-gamma values at the indices where the terms may peak). The sums
// are scaled by 2^-shift (t_0 = 2^-shift), for series whose terms pass the long double range.
HyperGeoSum HyperGeoSeriesFar(dd::DoubleDouble c, double b, double y, int max_terms, int shift = 0);

}  // namespace sf

namespace sf {

// HyperGeoLargeArgument for parameters of any size (Gamma beyond the double range): the
// prefactor as the exponential of its logarithm in long double.
bool HyperGeoLargeArgumentWide(double a, double b, double x, long double* value, double* err);

}  // namespace sf

namespace sf {

// ln v for v > 0 in long double (about 2^-64 relative).
long double LogLong(long double v);
// e^v in long double for |v| below about 11000 (about 2^-63 relative).
long double ExpLong(long double v);
// e^x 2^k in long double, for x + k ln 2 below about 11000 in magnitude.
long double ExpTimesPowerOfTwo(double x, int k);
// ln |Gamma(z)| in long double, the sign of Gamma(z) in *sign, an absolute error bound in *err.
long double LogGammaLong(double z, int* sign, long double* err);

// e^log_extra 1F1(c; b; z) for z > 0 and kappa = b/2 - c > 0 by the expansion in Bessel functions
//   Gamma(b) e^(z/2) (kappa z)^((1-b)/2) sum A_n (z/2)^n (kappa z)^(-n/2) J_(b-1+n)(2 sqrt(kappa z)),
// A_0 = 1, A_1 = 0, A_2 = b/2, (n+1) A_(n+1) = (n+b-1) A_(n-1) - 2 kappa A_(n-2), which converges
// fast for large kappa and moderate z. err: error bound relative to the amplitude, which *size
// receives where size is not null (e^log_extra times the prefactor times the amplitude of
// J_(b-1)(w)). Returns false where it does not apply.
bool HyperGeoBessel(dd::DoubleDouble c, double b, double z, double log_extra, long double* value,
                    double* err, long double* size = nullptr);

// e^log_extra 1F1(c; b; z) for z > 0 and c far below 0 in the oscillating region, where the
// expansion in Bessel functions reaches it only with its terms cancelling: that expansion at
// c - N and c - N - 1 (N chosen so that z is small beside b/2 - c + N), then the recurrence
//   (b - c) M(c - 1) + (2c - b + z) M(c) - c M(c + 1) = 0
// upwards in c, neutrally stable where both of its solutions oscillate. err: error bound relative
// to the scale max(|F|, |x dF/dx|) of F(x) = e^x M(c, b, -x) where x is not 0 (the transformed
// form: x = -z = log_extra), of F = M(c, b, z) where x is 0: the start
// values' bounds carried through the recurrence exactly, and its roundings. Returns false where
// it does not apply.
bool HyperGeoBesselRecurrence(dd::DoubleDouble c, double b, double z, double log_extra, double x,
                              long double* value, double* err);

}  // namespace sf

namespace sf {

// M(c, b, y) by its power series summed in a binary format of 256 bits, or 512 where the terms
// pass the sum by more than 256 bits hold: the terms' factors c + k and b + k exact (as
// integers of a power of two), the sum as a quotient whose denominator, the product of the
// (b + k)(k + 1), stays in long double. err: a bound relative to |M| (the words' truncations
// against the sum of |t_k|, the long double roundings and the tail left out). Returns false
// where c = c.hi + c.lo or b is not held exactly (its bits spread over more than about 120
// bits with the index), where a pole is reached, or where the sum does not settle within
// max_terms terms (about 50 ns each in 256 bits, 150 in 512).
bool HyperGeoSeriesWide(dd::DoubleDouble c, double b, double y, int max_terms, long double* value,
                        double* err);

}  // namespace sf
