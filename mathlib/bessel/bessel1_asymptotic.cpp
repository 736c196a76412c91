// The asymptotic form of J1 and Y1 for x > 5, shared by both.
#include "bessel/bessel_int_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/series.h"

namespace sf {

namespace {

// Modulus term P(z) = P1N(z) / P1D(z), z = (5/x)^2 in (0, 1), x > 5. With the phase term, J1 and
// Y1 measured 36 and 34 ulp on (5, 25] away from their zeros.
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

double Bessel1Asymptotic(double x, bool second_kind) {
  const double w = 5 / x;
  const double z = w * w;
  const double p = PolyEval(z, P1N, 6) / PolyEval(z, P1D, 6);
  const double wq = w * (PolyEval(z, Q1N, 7) / PolyEval1(z, Q1D, 7));
  const double u = x - THREE_PI_4;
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
