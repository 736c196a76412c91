// The public Airy functions' kernel. zeta = (2/3)|x|^(3/2).
//   -AIRY_PHASE_LIMIT <= x < -OSCILLATORY_FROM: the oscillatory asymptotic forms
//     Ai(-z) = (cos(w) P + sin(w) Q) / (sqrt(pi) z^(1/4)), Bi(-z) = (cos(w) Q - sin(w) P) / (...),
//     Ai'(-z) = z^(1/4) (sin(w) R - cos(w) S) / sqrt(pi), Bi'(-z) = z^(1/4) (cos(w) R + sin(w) S)
//     / sqrt(pi), w = zeta - pi/4, P = sum (-1)^k u_2k zeta^-2k, Q = sum (-1)^k u_(2k+1)
//     zeta^-(2k+1), R and S the same with v_k = -(6k+1)/(6k-1) u_k, u_k = u_(k-1)
//     (6k-5)(6k-3)(6k-1) / (216 k (2k-1)); the phase w in double-double, reduced by pi/2 in three
//     parts, so that it holds to 2^-100 of its size.
//   -OSCILLATORY_FROM <= x <= SERIES_TO: the Maclaurin series Ai = c1 f - c2 g,
//     Bi = sqrt(3) (c1 f + c2 g), c1 = Ai(0), c2 = -Ai'(0), f = sum 3^k (1/3)_k x^3k / (3k)!,
//     g = sum 3^k (2/3)_k x^(3k+1) / (3k+1)!, in double-double: for x < 0 the terms grow to about
//     e^zeta before they cancel.
//   x > SERIES_TO: Ai = sqrt(x/3) K_1/3(zeta) / pi, Ai' = -x K_2/3(zeta) / (pi sqrt(3)),
//     Bi = sqrt(x/3) (2 I_1/3 + sqrt(3) K_1/3 / pi), Bi' = (x / sqrt(3)) (2 I_2/3 + sqrt(3) K_2/3 /
//     pi), from Temme's method with Steed's continued fraction or Hankel's expansion
//     (IvKvScaled), the factors e^(+-zeta) from zeta in double-double.
#include "bessel/airy_kernel_internal.h"

#include <cmath>

#include "bessel/iv_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/double_double.h"
#include "foundations/fp.h"

namespace sf {

namespace {

using dd::DoubleDouble;

constexpr double OSCILLATORY_FROM = 11;
constexpr double SERIES_TO = 2.1;

// Ai(0) = 3^(-2/3) / Gamma(2/3) and -Ai'(0) = 3^(-1/3) / Gamma(1/3) as double-double pairs.
constexpr DoubleDouble AI_0 = {0x1.6b8c7962715b8p-2, 0x1.7a96d7bb04e65p-56};
constexpr DoubleDouble MINUS_AI_PRIME_0 = {0x1.0907f42b70f8bp-2, -0x1.d1459035afde2p-56};
constexpr DoubleDouble SQRT3 = {0x1.bb67ae8584caap+0, 0x1.cec95d0b5c1e3p-54};
constexpr DoubleDouble TWO_THIRDS = {0x1.5555555555555p-1, 0x1.5555555555555p-55};
constexpr DoubleDouble PI_OVER_4 = {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55};
// pi/2 = PIO2_1 + PIO2_2 + PIO2_3 to about 2^-163.
constexpr double PIO2_1 = 0x1.921fb54442d18p+0;
constexpr double PIO2_2 = 0x1.1a62633145c07p-54;
constexpr double PIO2_3 = -0x1.f1976b7ed8fbcp-110;
constexpr long double INV_SQRT_PI_L = 0.564189583547756286948079451560772586L;
constexpr long double INV_PI_L = 0.318309886183790671537767526745028724L;
constexpr long double SQRT3_L = 1.73205080756887729352744634150587237L;

// (2/3) z^(3/2) for z > 0 in double-double.
DoubleDouble Zeta(double z) {
  const double s = Sqrt(z);
  const double s_lo = std::fma(-s, s, z) / (2 * s);
  DoubleDouble p = dd::TwoProd(z, s);
  p = dd::Add(p, z * s_lo);
  return dd::Mul(p, TWO_THIRDS);
}

// The Maclaurin series in double-double: f and g, or their derivatives f' and g'.
void Maclaurin(double x, bool derivative, DoubleDouble* f, DoubleDouble* g) {
  const DoubleDouble x3 = dd::Mul(dd::TwoProd(x, x), x);
  DoubleDouble tf, tg, sf_, sg;
  int kf, kg;  // the first k of each loop
  if (!derivative) {
    // f_k = f_(k-1) x^3 / ((3k-1) 3k), g_k = g_(k-1) x^3 / (3k (3k+1)).
    tf = {1, 0};
    tg = {x, 0};
  } else {
    // f'_1 = x^2/2, f'_k = f'_(k-1) x^3 / ((3k-3)(3k-1)); g'_0 = 1, g'_k = g'_(k-1) x^3 / (3k(3k-2)).
    tf = dd::Mul(dd::TwoProd(x, x), 0.5);
    tg = {1, 0};
  }
  sf_ = tf;
  sg = tg;
  kf = derivative ? 2 : 1;
  kg = 1;
  const double tiny = 0x1p-110;
  for (int k = kf; k < 400; ++k) {
    const double d = derivative ? (3.0 * k - 3) * (3.0 * k - 1) : (3.0 * k - 1) * (3.0 * k);
    tf = dd::Div(dd::Mul(tf, x3), d);
    sf_ = dd::Add(sf_, tf);
    if (Abs(tf.hi) < tiny * Abs(sf_.hi) || tf.hi == 0) break;
  }
  for (int k = kg; k < 400; ++k) {
    const double d = derivative ? (3.0 * k) * (3.0 * k - 2) : (3.0 * k) * (3.0 * k + 1);
    tg = dd::Div(dd::Mul(tg, x3), d);
    sg = dd::Add(sg, tg);
    if (Abs(tg.hi) < tiny * Abs(sg.hi) || tg.hi == 0) break;
  }
  *f = sf_;
  *g = sg;
}

long double SeriesValue(AiryWhich which, double x) {
  DoubleDouble f, g;
  Maclaurin(x, which == AIRY_AI_PRIME || which == AIRY_BI_PRIME, &f, &g);
  const DoubleDouble a = dd::Mul(f, AI_0);
  const DoubleDouble b = dd::Mul(g, MINUS_AI_PRIME_0);
  if (which == AIRY_AI || which == AIRY_AI_PRIME) {
    const DoubleDouble r = dd::Sub(a, b);
    return static_cast<long double>(r.hi) + r.lo;
  }
  const DoubleDouble r = dd::Mul(dd::Add(a, b), SQRT3);
  return static_cast<long double>(r.hi) + r.lo;
}

// sin and cos of w - pi/4 (w a double-double), by w - pi/4 = k pi/2 + r with |r| <= pi/4.
void SinCosShifted(DoubleDouble w, double* s, double* c) {
  w = dd::Sub(w, PI_OVER_4);
  const double k = std::nearbyint(w.hi * (2 / PI));
  DoubleDouble r = dd::Sub(w, dd::TwoProd(k, PIO2_1));
  r = dd::Sub(r, dd::TwoProd(k, PIO2_2));
  r = dd::Add(r, -k * PIO2_3);
  const double sr = Sin(r.hi), cr = Cos(r.hi);
  const double sin_r = sr + cr * r.lo;
  const double cos_r = cr - sr * r.lo;
  const long long q = static_cast<long long>(std::fmod(k, 4.0) + 4) % 4;
  switch (q) {
    case 0:
      *s = sin_r;
      *c = cos_r;
      break;
    case 1:
      *s = cos_r;
      *c = -sin_r;
      break;
    case 2:
      *s = -sin_r;
      *c = -cos_r;
      break;
    default:
      *s = -cos_r;
      *c = sin_r;
      break;
  }
}

long double OscillatoryValue(AiryWhich which, double x) {
  const double z = -x;
  const DoubleDouble zeta = Zeta(z);
  const bool derivative = which == AIRY_AI_PRIME || which == AIRY_BI_PRIME;
  // P, Q (or R, S): the terms u_k zeta^-k with the signs (-1)^(k/2) or (-1)^((k-1)/2), summed
  // while they fall and stay above 2^-60 of the leading 1.
  const double t = 1 / zeta.hi;
  double u = 1, term = 1, even = 1, odd = 0, previous = 2;
  for (int k = 1; k < 200; ++k) {
    u = u * ((6.0 * k - 5) * (6.0 * k - 3) * (6.0 * k - 1)) / (216.0 * k * (2.0 * k - 1));
    term = term * t;
    double c = u * term;
    if (derivative) c = -c * (6.0 * k + 1) / (6.0 * k - 1);
    const double size = Abs(c);
    if (size > previous) break;
    previous = size;
    if ((k / 2) % 2 == 1) c = -c;
    if (k % 2 == 0) {
      even += c;
    } else {
      odd += c;
    }
    if (size < 0x1p-60) break;
  }
  double s, c;
  SinCosShifted(zeta, &s, &c);
  const double q = Sqrt(Sqrt(z));  // z^(1/4)
  long double v;
  switch (which) {
    case AIRY_AI:
      v = (static_cast<long double>(c) * even + static_cast<long double>(s) * odd) / q;
      break;
    case AIRY_BI:
      v = (static_cast<long double>(c) * odd - static_cast<long double>(s) * even) / q;
      break;
    case AIRY_AI_PRIME:
      v = (static_cast<long double>(s) * even - static_cast<long double>(c) * odd) * q;
      break;
    default:
      v = (static_cast<long double>(c) * even + static_cast<long double>(s) * odd) * q;
      break;
  }
  return v * INV_SQRT_PI_L;
}

long double ExponentialValue(AiryWhich which, double x) {
  const bool bi = which == AIRY_BI || which == AIRY_BI_PRIME;
  // Above 1000, zeta > 21000: far beyond the long double range either way (and infinity too).
  if (x > 1000) return bi ? INF_VALUE : 0;
  const DoubleDouble zeta = Zeta(x);
  const long double zeta_l = static_cast<long double>(zeta.hi) + zeta.lo;
  const bool derivative = which == AIRY_AI_PRIME || which == AIRY_BI_PRIME;
  const double order = derivative ? 2.0 / 3.0 : 1.0 / 3.0;
  long double e;
  long long m;
  IvExpL(bi ? zeta_l : -zeta_l, &e, &m);
  // The factor sqrt(x/3) or x/sqrt(3).
  const long double factor = derivative ? x / SQRT3_L : Sqrt(x) / SQRT3_L;
  long double i, k;
  if (!bi) {
    // e^zeta K_1/3 and e^zeta K_2/3 together from Steed's fraction at mu = -1/3 (K_-1/3 = K_1/3),
    // or Hankel's expansion for large zeta.
    long double k0, k1;
    if (zeta.hi >= 30 && KvHankel(order, zeta.hi, &k)) {
    } else if (KvSteed(-1.0 / 3.0, zeta.hi, &k0, &k1)) {
      k = derivative ? k1 : k0;
    } else {
      return NAN_VALUE;
    }
    const long double y = factor * INV_PI_L * k * e;
    return IvLdexp(derivative ? -y : y, m);
  }
  long long i_scale, k_scale;
  // Orders 1/3 and 2/3 sit below 1/2: no recurrence, so the scales stay 0.
  if (!IvKvScaled(order, zeta.hi, &i, &i_scale, &k, &k_scale)) return NAN_VALUE;
  // 2 I + sqrt(3) K / pi: e^zeta (2 (e^-zeta I) + e^-2zeta sqrt(3) (e^zeta K) / pi).
  long double e2;
  long long m2;
  IvExpL(-2 * zeta_l, &e2, &m2);
  const long double sum = 2 * i + IvLdexp(SQRT3_L * INV_PI_L * k * e2, m2);
  return IvLdexp(factor * sum * e, m);
}

}  // namespace

bool AiryValue(AiryWhich which, double x, long double* value) {
  if (x < -AIRY_PHASE_LIMIT) return false;
  if (x < -OSCILLATORY_FROM) {
    *value = OscillatoryValue(which, x);
  } else if (x <= SERIES_TO) {
    *value = SeriesValue(which, x);
  } else {
    *value = ExponentialValue(which, x);
  }
  return true;
}

}  // namespace sf
