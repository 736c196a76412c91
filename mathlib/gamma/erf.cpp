// The error function erf(x) = (2/√π) ∫₀ˣ e^(-t²) dt, in double and (for the Q function's
// central part) in extended precision.
#include "foundations/fp.h"
#include "foundations/series.h"
#include "gamma/gamma.h"

namespace sf {

namespace {

// Rational approximation erf(x) = x ET(x²)/EU(x²) on |x| <= 1; EU is monic. Measured 2.1 ulp;
// Q through the same coefficients widened to extended precision 2.5 ulp.
// Coefficients as given with the method, not generated here.
constexpr double ET[] = {
    9.604973739870516,
    90.02601972038427,
    2232.005345946843,
    7003.325141128051,
    55592.30130103949,
};
constexpr double EU[] = {
    33.56171416475031,
    521.3579497801527,
    4594.323829709801,
    22629.000061389095,
    49267.39426086359,
};

}  // namespace

// erf(x): the odd rational form on |x| <= 1, 1 - erfc(x) beyond. Accuracy: the report's figures
// (docs/accuracy/figures.tsv).
double Erf(double x) {
  if (Abs(x) > 1) return 1 - Erfc(x);
  if (Abs(x) < 0x1p-30) {
    // z = x^2 below 2^-60 leaves every step of Horner's rule at its coefficient (each one is
    // more than twice the one before it, so the product of the partial sum and z is below 2^-61
    // of the coefficient it is added to): ET(z) is ET[4] and EU(z) is EU[4]. The same product
    // and quotient, without the square (subnormal below 1e-154) and the polynomials.
    return x * ET[4] / EU[4];
  }
  const double z = x * x;
  return x * PolyEval(z, ET, 4) / PolyEval1(z, EU, 5);
}

// erf(a) = a ET(a²)/EU(a²) in extended precision, |a| < 1.
long double ErfExt(long double a) {
  const long double z = a * a;
  return a * PolyEval(z, ET, 4) / PolyEval1(z, EU, 5);
}

}  // namespace sf
