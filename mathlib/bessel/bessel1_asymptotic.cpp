// The asymptotic form of J1 and Y1 for x > 5, shared by both.
#include "bessel/bessel01_asymptotic_internal.h"
#include "elementary/circular_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/series.h"

namespace sf {

namespace {

// Modulus term P(z) = P1N(z) / P1D(z), z = (5/x)^2 in (0, 1), x > 5. With the phase term, J1 and
// Y1 measured 36 and 34 ulp on (5, 25] away from their zeros.
// Coefficients as given with the method, not generated here.
constexpr double P1N[] = {
    0.0007621256162081731,
    0.07313970569409176,
    1.1271960812968493,
    5.112079511468076,
    8.424045901417724,
    5.214515986823615,
    1.0,
};
constexpr double P1D[] = {
    0.0005713231280725487,
    0.06884559087544954,
    1.105142326340617,
    5.073863861286015,
    8.399855543276042,
    5.209828486823619,
    1.0,
};

// Phase term Q(z) = Q1N(z) / (z^7 + Q1D(z)), z = (5/x)^2 in (0, 1), x > 5; it enters as (5/x) Q.
// Coefficients as given with the method, not generated here.
constexpr double Q1N[] = {
    0.05108625947501766,
    4.982138729512334,
    75.82382841325453,
    366.7796093601508,
    710.8563049989261,
    597.4896124006136,
    211.68875710057213,
    25.207020585802372,
};
constexpr double Q1D[] = {
    74.23732770356752,
    1056.4488603826283,
    4986.410583376536,
    9562.318924047562,
    7997.041604473507,
    2826.1927851763908,
    336.0936078106983,
};

}  // namespace

// The body of Bessel0Asymptotic but for the phase, x - 3pi/4 here, and z = (5/x)^2 against
// 25/(x*x) there: the two round differently, so the bodies are not shared (that would change the
// bits of one of them).
//
// Up to PHASE_OF_X_LIMIT u = x - 3pi/4 is rounded to double and cos u, sin u taken from it.
// Above, with c = Cos(x) and s = Sin(x) (each within 1.36 ulp, the reduction exact to 2^30):
// cos(x - 3pi/4) = (s - c)/sqrt(2), sin(x - 3pi/4) = -(s + c)/sqrt(2). Each of s - c and s + c is
// off by at most 2.1 2^-52: the errors of c and s, 0.68 2^-52 each in absolute terms, and the
// rounding of the sum, at most 2^-53 sqrt(2), however much the sum cancels. The pair
// (s - c, s + c) has modulus sqrt(2), so that is 1.5 units of the modulus of J1 and Y1; the two
// products and their sum add at most 2^-53 sqrt(2) each (P is close to 1, (5/x) Q below 1e-3),
// 2.5 units in all. The division by sqrt(2) is folded into the constant
// sqrt(2/pi)/sqrt(2) = 1/sqrt(pi): one rounding of the constant, then the product and the
// division by Sqrt(x), relative roundings of about 1.5 units together. J1 and Y1 measured 3.8
// units of the modulus on (1e3, 2^30].
double Bessel1Asymptotic(double x, bool second_kind) {
  if (x > RADIAN_TLOSS_LIMIT && x <= NUM_MAX) return LostPhase(x, second_kind);
  const double w = 5 / x;
  const double z = w * w;
  const double p = PolyEval(z, P1N, 6) / PolyEval(z, P1D, 6);
  const double wq = w * (PolyEval(z, Q1N, 7) / PolyEval1(z, Q1D, 7));
  // The function of the first term is taken first, so that a report of the second one (TLOSS
  // above 2^30) is the one left standing.
  double s;
  if (x <= PHASE_OF_X_LIMIT) {
    // u > 2.6: Sin and Cos of u give no report, and share one reduction.
    const double u = x - THREE_PI_4;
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
  // sqrt(2) cos(x - 3pi/4) = sin x - cos x, sqrt(2) sin(x - 3pi/4) = -(sin x + cos x).
  if (second_kind) {
    const double sin_x = Sin(x);
    const double cos_x = Cos(x);
    s = wq * (sin_x - cos_x) - p * (sin_x + cos_x);
  } else {
    const double cos_x = Cos(x);
    const double sin_x = Sin(x);
    s = p * (sin_x - cos_x) + wq * (sin_x + cos_x);
  }
  return s * INV_SQRT_PI / Sqrt(x);
}

}  // namespace sf
