// Polynomial and Chebyshev series evaluators shared by every coefficient table of the library.
// Tables list the highest power (or order) first. Defined here so that every caller inlines them.
#pragma once

#include <concepts>

namespace sf {

// coef[0]*x^n + coef[1]*x^(n-1) + ... + coef[n], by Horner's rule in the type of x; n >= 1 is the
// degree. The coefficients are doubles, widened exactly when x is a long double.
template <std::floating_point T>
inline T PolyEval(T x, const double* coef, int n) {
  T r = coef[0];
#pragma GCC unroll 16  // the degrees are small constants: straight-line code at every call
  for (int i = 1; i <= n; ++i) r = r * x + coef[i];
  return r;
}

// x^n + coef[0]*x^(n-1) + ... + coef[n-1]: a monic polynomial whose leading 1 is not stored.
template <std::floating_point T>
inline T PolyEval1(T x, const double* coef, int n) {
  T r = x + coef[0];
#pragma GCC unroll 16
  for (int i = 1; i < n; ++i) r = r * x + coef[i];
  return r;
}

// The double forms, which also take integer arguments.
inline double PolyEval(double x, const double* coef, int n) {
  return PolyEval<double>(x, coef, n);
}
inline double PolyEval1(double x, const double* coef, int n) {
  return PolyEval1<double>(x, coef, n);
}

// Chebyshev series c0/2 + c1*T1(x/2) + ... + c(n-1)*T(n-1)(x/2), with c_k = coef[n-1-k], by
// Clenshaw's recurrence. The caller maps its interval onto [-2, 2].
inline double ChebEval(double x, const double* coef, int n) {
  double b0 = coef[0];
  double b1 = 0.0;
  double b2 = 0.0;
  for (int i = 1; i < n; ++i) {
    b2 = b1;
    b1 = b0;
    b0 = x * b1 - b2 + coef[i];
  }
  return (b0 - b2) / 2;
}

}  // namespace sf
