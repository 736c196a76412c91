// The asymptotic form of J0 and Y0 for x > 5, shared by both.
#include "bessel/bessel_int_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/series.h"

namespace sf {

namespace {

// Modulus term P(q) = P0N(q) / P0D(q), q = 25/x^2 in (0, 1), x > 5. With the phase term, J0 and
// Y0 measured 32 and 31 ulp on (5, 25] away from their zeros.
constexpr double P0N[] = {
    0.0007969367292973471,
    0.08283523921074408,
    1.239533716464143,
    5.447250030587687,
    8.74716500199817,
    5.303240382353949,
    1.0,
};
constexpr double P0D[] = {
    0.0009244088105588637,
    0.08562884743544745,
    1.2535274390105895,
    5.470977403304171,
    8.761908832370695,
    5.306052882353947,
    1.0,
};

// Phase term Q(q) = Q0N(q) / (q^7 + Q0D(q)), q = 25/x^2 in (0, 1), x > 5; it enters as (5/x) Q.
constexpr double Q0N[] = {
    -0.011366383889846916,
    -1.2825271867050931,
    -19.553954425773597,
    -93.20601521237683,
    -177.68116798048806,
    -147.07750515495118,
    -51.41053267665993,
    -6.050143506007285,
};
constexpr double Q0D[] = {
    64.3178256118178,
    856.4300259769806,
    3882.4018360540163,
    7240.467741956525,
    5930.727011873169,
    2062.0933166032783,
    242.0057402402914,
};

}  // namespace

double Bessel0Asymptotic(double x, bool second_kind) {
  const double w = 5 / x;
  const double q = 25 / (x * x);
  const double p = PolyEval(q, P0N, 6) / PolyEval(q, P0D, 6);
  const double wq = w * (PolyEval(q, Q0N, 7) / PolyEval1(q, Q0D, 7));
  const double u = x - PI_4;
  // The function of the first term is taken first, so that a report of the second one (TLOSS
  // above 2^30) is the one left standing.
  double s;
  if (second_kind) {
    const double sin_u = Sin(u);
    s = p * sin_u + wq * Cos(u);
  } else {
    const double cos_u = Cos(u);
    s = p * cos_u - wq * Sin(u);
  }
  return s * SQRT_2_OVER_PI / Sqrt(x);
}

}  // namespace sf
