// The complementary error function erfc(x) = 1 - erf(x), in double and (for the Q function) in
// extended precision.
#include <cmath>

#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/double_double.h"
#include "foundations/math_error.h"
#include "foundations/series.h"
#include "gamma/gamma.h"
#include "gamma/gamma_internal.h"

namespace sf {

namespace {

// erfc(x) = e^(-x²) EP(x)/EQ(x) for 1 <= x < 8; EQ is monic. Measured 7.4 ulp with the
// exponential, apart from the rounding of x²; the extended kernel of Q reads the same tables
// widened (measured 2.5 ulp there).
// Coefficients as given with the method, not generated here.
constexpr double EP[] = {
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
constexpr double EQ[] = {
    13.228195115474499,
    86.70721408859897,
    354.9377788878199,
    975.7085017432055,
    1823.9091668790973,
    2246.3376081871097,
    1656.6630919416134,
    557.5353408177277,
};

// erfc(x) = e^(-x²) ER(x)/ES(x) for x >= 8; ES is monic. Measured 4.5 ulp the same way.
// Coefficients as given with the method, not generated here.
constexpr double ER[] = {
    0.5641895835477551,
    1.275366707599781,
    5.019050422511805,
    6.160210979930536,
    7.4097426995044895,
    2.9788666537210022,
};
constexpr double ES[] = {
    2.2605286322011726,
    9.396035249380015,
    12.048953980809666,
    17.08144507475659,
    9.608968090632859,
    3.369076451000815,
};

// erfc underflows to 0 for large positive arguments; for negative ones it tends to 2.
double Underflow(double a) {
  MathError("erfc", UNDERFLOW);
  return a < 0 ? 2.0 : 0.0;
}

// Below this -a² the extended exponential is far below its own range.
constexpr long double UNDERFLOW_BOUND_EXT = -13565.2340629414394897L;

}  // namespace

double ErfcRational(double x) {
  if (x < 8) return PolyEval(x, EP, 8) / PolyEval1(x, EQ, 8);
  return PolyEval(x, ER, 5) / PolyEval1(x, ES, 6);
}

double ExpMinusSquare(dd::DoubleDouble square) {
  return Exp(-square.hi) * (1 - square.lo);
}

// erfc(a): 1 - erf(a) for |a| < 1; otherwise e^(-a²) times a rational form in |a|, with erfc(-x) =
// 2 - erfc(x). Below a² = 512 the exponent is the rounded a², whose rounding costs up to a²/2 ulp
// (at most 256); from 512 on, where that would pass 450 ulp, a² is split exactly into the rounded
// product and its remainder. Accuracy: the report's figures (docs/accuracy/figures.tsv).
double Erfc(double a) {
  const double x = a < 0 ? -a : a;
  if (x < 1) return 1 - Erf(a);

  double z = -a * a;
  if (z < -LOG_MAX) return Underflow(a);
  if (z <= -512) {
    // Only large positive a reach here: for a < 0, 2 - y is 2.
    double y = ExpMinusSquare(dd::TwoProd(x, x)) * ErfcRational(x);
    if (a < 0) y = 2 - y;
    if (y == 0) return Underflow(a);
    return y;
  }
  z = Exp(z);

  double p;
  double q;
  if (x < 8) {
    p = PolyEval(x, EP, 8);
    q = PolyEval1(x, EQ, 8);
  } else {
    p = PolyEval(x, ER, 5);
    q = PolyEval1(x, ES, 6);
  }
  double y = z * p / q;
  if (a < 0) y = 2 - y;
  if (y == 0) return Underflow(a);
  return y;
}

// erfc(a) in extended precision, from the same coefficients widened: 1 - erf(a) for |a| < 1,
// otherwise e^(-a²) times a rational form in |a|, with erfc(-x) = 2 - erfc(x). No report: the
// limits 0 and 2 are returned silently.
long double ErfcExt(long double a) {
  const long double x = a < 0 ? -a : a;
  if (x < 1) return 1 - ErfExt(a);

  long double z = -a * a;
  if (z < UNDERFLOW_BOUND_EXT) return a < 0 ? 2 : 0;
  z = ::expl(z);  // the C library's; this libstdc++ has no std::expl

  long double y;
  if (x < 8) {
    y = z * PolyEval(x, EP, 8) / PolyEval1(x, EQ, 8);
  } else {
    y = z * PolyEval(x, ER, 5) / PolyEval1(x, ES, 6);
  }
  if (a < 0) y = 2 - y;
  if (y == 0) return a < 0 ? 2 : 0;
  return y;
}

}  // namespace sf
