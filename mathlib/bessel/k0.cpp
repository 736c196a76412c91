// K0(x): the modified Bessel function of the second kind of order zero.
#include "bessel/bessel.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/math_error.h"
#include "foundations/series.h"

namespace sf {

namespace {

// K0(x) + ln(x/2) I0(x), 0 < x <= 2, in w = x^2 - 2; 10 terms. K0 measured 8.3 ulp on (0, 2].
constexpr double KA0[10] = {
    1.374465435613523e-16,
    4.25981614279661e-14,
    1.0349695257633842e-11,
    1.904516377220209e-09,
    2.5347910790261494e-07,
    2.286212103119452e-05,
    0.001264615411446926,
    0.0359799365153615,
    0.3442898999246285,
    -0.5353273932339028,
};

// e^x sqrt(x) K0(x), x > 2, in w = 8/x - 2; 25 terms, fitted by tools/chebfit.py. K0 measured
// 2.9 ulp on (2, 700].
constexpr double KB0[25] = {
    5.300433772686263e-18,   -1.6475805939842632e-17, 5.2103917776435543e-17,
    -1.6782311257549006e-16, 5.5120559994043335e-16,  -1.848593377920907e-15,
    6.340076476276646e-15,   -2.2275133267462965e-14, 8.032890775068375e-14,
    -2.9800969231481784e-13, 1.1403405882073441e-12,  -4.514597883374519e-12,
    1.8559491149549264e-11,  -7.957489244477396e-11,  3.5773972814003283e-10,
    -1.6975345093890614e-09, 8.574034017414225e-09,   -4.660489897687948e-08,
    2.766813639445015e-07,   -1.8317555227191195e-06, 1.39498137188765e-05,
    -0.00012849549581627802, 0.0015698838857300533,   -0.0314481013119645,
    2.4403030820659555,
};

}  // namespace

// K0(x) for x > 0; x <= 0 is a domain error. Max error measured 8.3 ulp on (0, 2] (5.8 ulp below
// 0.01, down to the smallest subnormal) and 2.9 ulp on (2, 700]; beyond about 745 the result
// underflows to 0.
double K0(double x) {
  if (x <= 0) {  // zero included: the logarithmic singularity is reported as a domain error
    MathError("k0", DOMAIN);
    return NUM_MAX;
  }
  if (x <= 2) {
    // ln(x/2); where x/2 is subnormal it is rounded (to zero at the smallest subnormal), and
    // ln x - ln 2 stands in for it.
    const double half = 0.5 * x;
    const double log_half = half >= 0x1p-1022 ? Log(half) : Log(x) - LN_2;
    return ChebEval(x * x - 2, KA0, 10) - log_half * I0(x);
  }
  return Exp(-x) * ChebEval(8 / x - 2, KB0, 25) / Sqrt(x);
}

}  // namespace sf
