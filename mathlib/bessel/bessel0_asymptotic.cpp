// The asymptotic form of J0 and Y0 for x > 5, shared by both.
#include "bessel/bessel01_asymptotic_internal.h"
#include "elementary/circular_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/series.h"

namespace sf {

namespace {

// Modulus term P(q) = P0N(q) / P0D(q), q = 25/x^2 in (0, 1), x > 5. With the phase term, J0 and
// Y0 measured 32 and 31 ulp on (5, 25] away from their zeros.
// Coefficients as given with the method, not generated here.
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
// Coefficients as given with the method, not generated here.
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

// The body of Bessel1Asymptotic but for the phase, x - pi/4 here, and q = 25/(x*x) against
// (5/x)^2 there: the two round differently, so the bodies are not shared (that would change the
// bits of one of them).
//
// Up to PHASE_OF_X_LIMIT u = x - pi/4 is rounded to double and cos u, sin u taken from it. Above,
// with c = Cos(x) and s = Sin(x) (each within 1.36 ulp, the reduction exact to 2^30):
// cos(x - pi/4) = (c + s)/sqrt(2), sin(x - pi/4) = (s - c)/sqrt(2). Each of c + s and s - c is
// off by at most 2.1 2^-52: the errors of c and s, 0.68 2^-52 each in absolute terms, and the
// rounding of the sum, at most 2^-53 sqrt(2), however much the sum cancels. The pair
// (c + s, s - c) has modulus sqrt(2), so that is 1.5 units of the modulus of J0 and Y0; the two
// products and their sum add at most 2^-53 sqrt(2) each (P is close to 1, (5/x) Q below 1e-3),
// 2.5 units in all. The division by sqrt(2) is folded into the constant
// sqrt(2/pi)/sqrt(2) = 1/sqrt(pi): one rounding of the constant, then the product and the
// division by Sqrt(x), relative roundings of about 1.5 units together. J0 and Y0 measured 3.6
// units of the modulus on (1e3, 2^30].
double Bessel0Asymptotic(double x, bool second_kind) {
  if (x > RADIAN_TLOSS_LIMIT && x <= NUM_MAX) return LostPhase(x, second_kind);
  const double w = 5 / x;
  const double q = 25 / (x * x);
  const double p = PolyEval(q, P0N, 6) / PolyEval(q, P0D, 6);
  const double wq = w * (PolyEval(q, Q0N, 7) / PolyEval1(q, Q0D, 7));
  // The function of the first term is taken first, so that a report of the second one (TLOSS
  // above 2^30) is the one left standing.
  double s;
  if (x <= PHASE_OF_X_LIMIT) {
    // u > 4.2: Sin and Cos of u give no report, and share one reduction.
    const double u = x - PI_4;
    double sin_u;
    double cos_u;
    SinCosOfPositive(u, &sin_u, &cos_u);
    if (second_kind) {
      s = p * sin_u + wq * cos_u;
    } else {
      s = p * cos_u - wq * sin_u;
    }
    return s * SQRT_2_OVER_PI / Sqrt(x);
  }
  // sqrt(2) cos(x - pi/4) = cos x + sin x, sqrt(2) sin(x - pi/4) = sin x - cos x.
  if (second_kind) {
    const double sin_x = Sin(x);
    const double cos_x = Cos(x);
    s = p * (sin_x - cos_x) + wq * (cos_x + sin_x);
  } else {
    const double cos_x = Cos(x);
    const double sin_x = Sin(x);
    s = p * (cos_x + sin_x) - wq * (sin_x - cos_x);
  }
  return s * INV_SQRT_PI / Sqrt(x);
}

}  // namespace sf
