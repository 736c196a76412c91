// The error function in extended precision, for |a| < 1 (the central part of the Q function).
#include "gamma/gamma.h"
#include "gamma/gamma_internal.h"

namespace sf {

namespace {

// The double coefficients of erf's rational form on |x| <= 1, widened exactly (written as double
// literals on purpose); the leading 1 of the denominator is stored. Q through them measured
// 2.5 ulp (against erfc(x s)/2, s the double √½).
constexpr long double XET[] = {
    9.604973739870516,
    90.02601972038427,
    2232.005345946843,
    7003.325141128051,
    55592.30130103949,
};
constexpr long double XEU[] = {
    1.0,
    33.56171416475031,
    521.3579497801527,
    4594.323829709801,
    22629.000061389095,
    49267.39426086359,
};

}  // namespace

// erf(a) = a XET(a²)/XEU(a²), |a| < 1.
long double ErfExt(long double a) {
  const long double z = a * a;
  return a * PolyEvalExt(z, XET, 5) / PolyEvalExt(z, XEU, 6);
}

}  // namespace sf
