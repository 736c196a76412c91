// Pieces shared by the natural and the common logarithm.
#pragma once

#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

// The arguments a logarithm does not reduce: a NaN and +infinity come back unchanged, a zero
// reports SING under name and gives -infinity, anything else not above 0 reports DOMAIN and
// gives NAN_VALUE. Returns true, with *result set, for those; false for a positive finite x.
inline bool LogSpecialCase(double x, const char* name, double* result) {
  if (IsNan(x) || x == INF_VALUE) {
    *result = x;
    return true;
  }
  if (x > 0) return false;
  if (x == 0) {
    MathError(name, SING);
    *result = -INF_VALUE;
  } else {
    MathError(name, DOMAIN);
    *result = NAN_VALUE;
  }
  return true;
}

// t with x = (1 + t) 2^e, 1 + t in [1/sqrt(2), sqrt(2)), from x = f 2^e, 0.5 <= f < 1 (e is
// lowered by one when f is doubled). Exact.
inline double LogMantissa(double f, int* e) {
  if (f < SQRT_1_2) {
    *e -= 1;
    return Ldexp(f, 1) - 1;
  }
  return f - 1;
}

}  // namespace sf
