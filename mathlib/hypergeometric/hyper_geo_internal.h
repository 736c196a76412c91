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

// 1F1(a; b; x) for large |x| from the leading term of the asymptotic expansion, where the other
// term and the truncation of the 2F0 sum are both below 2^-60 of it. Returns false (value
// unset) where they are not. err: relative error estimate of *value.
bool HyperGeoLargeArgument(double a, double b, double x, long double* value, double* err);

}  // namespace sf
