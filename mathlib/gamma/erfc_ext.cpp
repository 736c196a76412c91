// The complementary error function in extended precision (the Q function's kernel).
#include <cmath>

#include "gamma/gamma.h"
#include "gamma/gamma_internal.h"

namespace sf {

namespace {

// The double coefficients of erfc's rational forms, widened exactly (written as double literals
// on purpose); the leading 1 of each denominator is stored. Q through them measured 2.5 ulp
// (against erfc(x s)/2, s the double √½).
// erfc(x) = e^(-x²) XEP(x)/XEQ(x) for 1 <= x < 8:
constexpr long double XEP[] = {
    2.461969814735305e-10,
    0.5641895648310689,
    7.463210564422699,
    48.63719709856814,
    196.5208329560771,
    526.4451949954773,
    934.5285271719576,
    1027.5518868951572,
    557.5353353693994,
};
constexpr long double XEQ[] = {
    1.0,
    13.228195115474499,
    86.70721408859897,
    354.9377788878199,
    975.7085017432055,
    1823.9091668790973,
    2246.3376081871097,
    1656.6630919416134,
    557.5353408177277,
};
// erfc(x) = e^(-x²) XER(x)/XES(x) for x >= 8:
constexpr long double XER[] = {
    0.5641895835477551,
    1.275366707599781,
    5.019050422511805,
    6.160210979930536,
    7.4097426995044895,
    2.9788666537210022,
};
constexpr long double XES[] = {
    1.0,
    2.2605286322011726,
    9.396035249380015,
    12.048953980809666,
    17.08144507475659,
    9.608968090632859,
    3.369076451000815,
};

// Below this -a² the extended exponential is far below its own range.
constexpr long double UNDERFLOW_BOUND = -13565.2340629414394897L;

}  // namespace

// erfc(a) in extended precision: 1 - erf(a) for |a| < 1, otherwise e^(-a²) times a rational form
// in |a|, with erfc(-x) = 2 - erfc(x). No report: the limits 0 and 2 are returned silently.
long double ErfcExt(long double a) {
  const long double x = a < 0 ? -a : a;
  if (x < 1) return 1 - ErfExt(a);

  long double z = -a * a;
  if (z < UNDERFLOW_BOUND) return a < 0 ? 2 : 0;
  z = ::expl(z);  // the C library's; this libstdc++ has no std::expl

  long double y;
  if (x < 8) {
    y = z * PolyEvalExt(x, XEP, 9) / PolyEvalExt(x, XEQ, 9);
  } else {
    y = z * PolyEvalExt(x, XER, 6) / PolyEvalExt(x, XES, 7);
  }
  if (a < 0) y = 2 - y;
  if (y == 0) return a < 0 ? 2 : 0;
  return y;
}

}  // namespace sf
