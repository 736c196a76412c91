// Kernels shared by the extended-precision error functions of the Q function.
#pragma once

namespace sf {

// coef[0] x^(count-1) + ... + coef[count-1] in extended precision, by Horner's rule from 0.
inline long double PolyEvalExt(long double x, const long double* coef, int count) {
  long double r = 0;
  for (int i = 0; i < count; ++i) r = r * x + coef[i];
  return r;
}

}  // namespace sf
