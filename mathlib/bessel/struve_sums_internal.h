// The two hypergeometric summations behind the Struve function, and the rules they share.
#pragma once

#include "foundations/constants.h"
#include "foundations/fp.h"

namespace sf {

// Sum of 1F2(a; b, c; x) with a relative error estimate in *err (1e38 when the sum failed).
double StruveSeries(double a, double b, double c, double x, double* err);
// Sum of the divergent 3F0(a, b, c; ; x) up to its smallest term, with a relative error estimate
// in *err (1e38 when the sum failed).
double StruveAsymptotic(double a, double b, double c, double x, double* err);

// The error estimate of a sum that failed.
inline constexpr double STRUVE_SUM_FAILED = 1e38;
// A sum fails once a term exceeds 1e34 (its rounding would swamp any result the Struve function
// can use) or past 200 terms.
inline constexpr double STRUVE_SUM_TERM_MAX = 1e34;
inline constexpr double STRUVE_SUM_TERMS_MAX = 200;
// A sum stops at a term below this fraction of it, just under MACH_EPS / 8 = 2^-56: the term no
// longer moves the sum.
inline constexpr double STRUVE_SUM_TOLERANCE = 1.37e-17;

// |term / sum|, or |term| where the sum is 0: the test that ends a sum.
inline double StruveTermRatio(double term, double sum) {
  return (sum != 0) ? Abs(term / sum) : Abs(term);
}

// The rounding error of a sum whose largest term was `largest`, relative to the sum.
inline double StruveRoundingEstimate(double largest, double sum) {
  return Abs(MACH_EPS * largest / sum);
}

}  // namespace sf
