// Airy functions Ai(x), Ai'(x), Bi(x) and Bi'(x) of a real argument, in one call.
//
// Four ranges: for x < -2.09 the oscillatory asymptotic form (a modulus and a phase correction
// by rational functions of 1/zeta^2); for -2.09 <= x < 2.09 the Maclaurin series; for x >= 2.09
// the exponential form of Ai and Ai' (rational functions of 1/zeta), with Bi and Bi' still from
// the series up to 8.3203353 and from their own exponential form beyond; above 103.892 the
// exponential overflows and the values are clamped. zeta = 2/3 |x|^(3/2).
// Measured against mpmath on [-100, 103.892], worst of the four values: for x < -2.09, against
// the modulus sqrt(Ai^2 + Bi^2) (or of the derivatives), 69 ulp on [-10, -2.09) and 3.2 ulp on
// [-100, -10) (zeta carried in extended precision there); on the series range 122 ulp (relative,
// or against half the modulus near the zeros of Ai' and Bi; Ai and Ai' cancel towards 2.09); for
// x >= 2.09 relative, 47 ulp up to 12 and 4.3 ulp up to 103.892 (zeta extended above 12).
#include "bessel/airy_internal.h"

#include <cmath>

#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/series.h"

namespace sf {

namespace {

// Rational approximations of the asymptotic forms. For x >= 2.09, in z = 1/zeta:
// Ai(x) = e^-zeta / (2 sqrt(pi) x^(1/4)) P_A(z)/Q_A(z), Ai'(x) = -x^(1/4) e^-zeta / (2 sqrt(pi))
// P_A'(z)/Q_A'(z), and for x > 8.3203353 Bi(x) = e^zeta / (sqrt(pi) x^(1/4)) (1 + z P_B/Q_B),
// Bi'(x) = x^(1/4) e^zeta / sqrt(pi) (1 + z P_B'/Q_B').
// Coefficients as given with the method, not generated here.
constexpr double P_A[] = {
    0.346538101525629,
    12.007595273964581,
    76.27960536152345,
    168.08922493463058,
    159.75639135016442,
    70.53609068404442,
    14.026469116338967,
    1.0,
};
constexpr double Q_A[] = {
    0.5675945326387702,
    14.75625625848472,
    84.51389701414746,
    177.31808814540045,
    164.2346928715297,
    71.47784008255756,
    14.095913560783403,
    1.0,
};
constexpr double P_AD[] = {
    0.6137591848140358,
    14.745467078775532,
    82.0584123476061,
    171.1847813609764,
    159.3178471371418,
    69.97785993301031,
    13.947085698048157,
    1.0,
};
constexpr double Q_AD[] = {
    0.33420367774973697,
    11.181029730615816,
    71.172735214786,
    158.77808437283832,
    153.20642747580922,
    68.67523045927804,
    13.849863475825945,
    1.0,
};
constexpr double P_B[] = {
    -0.25324079586936415,
    0.5752851673324674,
    -0.32990703687322537,
    0.06444040689482,
    -0.0038251954664133675,
};
constexpr double Q_B[] = {
    // monic, leading 1 omitted
    -7.156850950540353,
    10.603958071566469,
    -5.232466364712515,
    0.9573958643783839,
    -0.05508281471635496,
};
constexpr double P_BD[] = {
    0.4654611627746516,
    -1.0899217380049393,
    0.638800117371828,
    -0.12684434955310292,
    0.007624878443421098,
};
constexpr double Q_BD[] = {
    // monic, leading 1 omitted
    -8.70622787633159,
    13.899316270455321,
    -7.141161446164312,
    1.340085959606805,
    -0.0784273211323342,
};

// For x < -2.09, in z = 1/zeta and zz = z^2: with theta = zeta + pi/4,
// Ai = (sin theta uf - cos theta ug) / (sqrt(pi) (-x)^(1/4)), Bi = (cos theta uf + sin theta ug)
// / (sqrt(pi) (-x)^(1/4)), uf = 1 + zz P_F/Q_F, ug = z P_G/Q_G; the primed tables give the
// corresponding modulus and phase parts of Ai' and Bi'.
// Coefficients as given with the method, not generated here.
constexpr double P_F[] = {
    -0.1316963234183318,
    -0.6264565444319123,
    -0.6931580360369335,
    -0.2797799815451191,
    -0.04919001326095003,
    -0.004062659235948854,
    -0.0001592764962392621,
    -2.776491081552329e-06,
    -1.6778769848911465e-08,
};
constexpr double Q_F[] = {
    // monic, leading 1 omitted
    13.356042070655324,
    32.682503279522464,
    26.736704094149957,
    9.187074029072596,
    1.4752914677166642,
    0.11568717379518804,
    0.004402916416152112,
    7.547203482874142e-05,
    4.5185009297058035e-07,
};
constexpr double P_G[] = {
    0.01973399320916857,
    0.39110302961568827,
    1.0657989759959559,
    0.9391692298166502,
    0.35146565610554764,
    0.06338889196289255,
    0.005858041130483885,
    0.000282851600836737,
    6.98793669997261e-06,
    8.117892395543892e-08,
    3.415517847659236e-10,
};
constexpr double Q_G[] = {
    // monic, leading 1 omitted
    9.30892908077442,
    19.835292871831214,
    15.564662893286462,
    5.476860694229755,
    0.9542936116189619,
    0.08645808263523921,
    0.004126565238242226,
    0.00010125908511650914,
    1.1716673321441352e-06,
    4.9183457006293e-09,
};
constexpr double P_FD[] = {
    0.18536562402253556,
    0.8867121880525841,
    0.9873919817473985,
    0.40124108231800376,
    0.07103049262896312,
    0.005906186579956618,
    0.0002330514094017768,
    4.087187782890355e-06,
    2.4837993290044246e-08,
};
constexpr double Q_FD[] = {
    // monic, leading 1 omitted
    14.734585468750254,
    37.54239334354896,
    31.46577512030464,
    10.996912520729877,
    1.788850547669994,
    0.14173327575366262,
    0.00544066067017226,
    9.394212906545112e-05,
    5.65978713036027e-07,
};
constexpr double P_GD[] = {
    -0.03556154290330823,
    -0.6373115181294355,
    -1.7085673888431236,
    -1.5022187211731663,
    -0.5636066658221027,
    -0.10210103112021689,
    -0.009483966959614452,
    -0.00046032530748678097,
    -1.1430083648451737e-05,
    -1.3341551868554742e-07,
    -5.638038339588935e-10,
};
constexpr double Q_GD[] = {
    // monic, leading 1 omitted
    9.858658016961304,
    21.640186735658595,
    17.31307763897494,
    6.178721752808288,
    1.088486943963215,
    0.09950055434408885,
    0.0047846819968388665,
    0.00011815963332283862,
    1.3748067355421944e-06,
    5.799125149291476e-09,
};

constexpr double AI0 = 0.3550280538878172;    // Ai(0)
constexpr double AIP0 = 0.2588194037928068;   // -Ai'(0)
constexpr double SQRT3 = 1.7320508075688772;  // sqrt(3)
// One third in extended precision: each product with it is rounded to double once, so
// 2 x sqrt(x) / 3 is as close as one rounding allows.
constexpr long double ONE_THIRD = 1.0L / 3.0L;

// The product of a double with one third, rounded once.
double Third(double a) {
  return static_cast<double>(a * ONE_THIRD);
}

// zeta = (2/3) a^(3/2) in extended precision, a > 0: sqrt(a) corrected by one Newton step from
// the exact residual a - t^2 (fma), then the product in long double. Its double rounding would
// move the phase (or the exponent) by half an ulp of zeta: 0.5 ulp of 666 at x = -100.
long double ZetaExtended(double a) {
  const double t = Sqrt(a);
  const double residual = std::fma(-t, t, a);
  const long double root =
      static_cast<long double>(t) + static_cast<long double>(residual) / (2.0L * t);
  return 2.0L * ONE_THIRD * static_cast<long double>(a) * root;
}

constexpr long double PI_4_EXTENDED = 0.785398163397448309615660845819875721L;

}  // namespace

int Airy(double x, double* ai, double* aip, double* bi, double* bip) {
  // exp(zeta) overflows beyond here (zeta(103.892) = 705.98).
  if (x > 103.892) {
    *ai = 0;
    *aip = 0;
    *bi = NUM_MAX;
    *bip = NUM_MAX;
    return -1;
  }

  if (x < -2.09) {
    // Oscillatory form: modulus and phase corrections in 1/zeta^2.
    const double t = Sqrt(-x);
    const double zeta = Third(-2 * x * t);
    const double r = Sqrt(t);
    const double z = 1 / zeta;
    const double zz = z * z;
    double k = INV_SQRT_PI / r;
    double uf = 1 + zz * PolyEval(zz, P_F, 8) / PolyEval1(zz, Q_F, 9);
    double ug = z * PolyEval(zz, P_G, 10) / PolyEval1(zz, Q_G, 10);
    double f, g;
    if (x < -10) {
      // sin and cos of the phase zeta + pi/4 carried in extended precision as a head and a tail.
      const long double theta = ZetaExtended(-x) + PI_4_EXTENDED;
      const double head = static_cast<double>(theta);
      const double tail = static_cast<double>(theta - head);
      const double sh = Sin(head);
      const double ch = Cos(head);
      f = sh + ch * tail;
      g = ch - sh * tail;
    } else {
      const double theta = 0.25 * PI + zeta;
      f = Sin(theta);
      g = Cos(theta);
    }
    *ai = k * (f * uf - g * ug);
    *bi = k * (g * uf + f * ug);
    uf = 1 + zz * PolyEval(zz, P_FD, 8) / PolyEval1(zz, Q_FD, 9);
    ug = z * PolyEval(zz, P_GD, 10) / PolyEval1(zz, Q_GD, 10);
    k = INV_SQRT_PI * r;
    *aip = -k * (g * uf + f * ug);
    *bip = k * (f * uf - g * ug);
    return 0;
  }

  // Ai and Ai' come from the series only below 2.09; Bi and Bi' up to 8.3203353.
  const bool ai_from_series = x < 2.09;
  if (!ai_from_series) {
    // Exponential form: Ai and Ai' decay like e^-zeta.
    const double t = Sqrt(x);
    const double zeta = Third(2 * x * t);
    double g = Exp(zeta);
    if (x > 12) {
      // exp of the extended zeta: the tail's first-order correction.
      const double tail = static_cast<double>(ZetaExtended(x) - zeta);
      g = g + g * tail;
    }
    const double r = Sqrt(t);
    const double z = 1 / zeta;
    *ai = INV_SQRT_PI * (PolyEval(z, P_A, 7) / PolyEval(z, Q_A, 7)) / (2 * r * g);
    *aip = (PolyEval(z, P_AD, 7) / PolyEval(z, Q_AD, 7)) * (-0.5 * INV_SQRT_PI * r / g);
    if (x > 8.3203353) {
      const double k = INV_SQRT_PI * g;
      *bi = k * (1 + z * PolyEval(z, P_B, 4) / PolyEval1(z, Q_B, 5)) / r;
      *bip = k * r * (1 + z * PolyEval(z, P_BD, 4) / PolyEval1(z, Q_BD, 5));
      return 0;
    }
  }

  // Maclaurin series, Ai = Ai(0) f - (-Ai'(0)) g and Bi = sqrt(3) (Ai(0) f + (-Ai'(0)) g) with
  // f = 1 + x^3/(2 3) + x^6/(2 3 5 6) + ... and g = x + x^4/(3 4) + x^7/(3 4 6 7) + ...
  const double w = x * x * x;
  double f = 1;
  double g = x;
  double uf = 1;
  double ug = x;
  double k = 1;
  double t = 1;
  while (t > MACH_EPS) {
    uf = uf * w;
    k = k + 1;
    uf = uf / k;
    ug = ug * w;
    k = k + 1;
    ug = ug / k;
    uf = uf / k;
    f = f + uf;
    k = k + 1;
    ug = ug / k;
    g = g + ug;
    t = Abs(uf / f);
  }
  double a = AI0 * f;
  double b = AIP0 * g;
  if (ai_from_series) *ai = a - b;
  *bi = SQRT3 * (a + b);

  // Derivatives: f' = x^2/2 + x^5/(2 3 5) + ..., g' = 1 + x^3/3 + x^6/(3 4 6) + ...
  k = 4;
  uf = x * x * 0.5;
  ug = Third(w);
  f = uf;
  g = 1 + ug;
  uf = Third(uf);
  t = 1;
  while (t > MACH_EPS) {
    uf = uf * w;
    ug = ug / k;
    k = k + 1;
    ug = ug * w;
    uf = uf / k;
    f = f + uf;
    k = k + 1;
    ug = ug / k;
    uf = uf / k;
    g = g + ug;
    k = k + 1;
    t = Abs(ug / g);
  }
  a = AI0 * f;
  b = AIP0 * g;
  if (ai_from_series) *aip = a - b;
  *bip = SQRT3 * (a + b);
  return 0;
}

}  // namespace sf
