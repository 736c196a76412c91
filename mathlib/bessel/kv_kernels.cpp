// The shared kernel of Kv, KvScaled and LogKv: e^x K_v(x) with its exponent apart.
#include "bessel/bessel_int_order_internal.h"
#include "bessel/iv_internal.h"
#include "bessel/kv_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/double_double.h"
#include "foundations/fp.h"

namespace sf {

namespace {

// From this order on Debye's expansion: its cost does not grow with the order or the argument,
// where the recurrences run over about v (and CF1 over about x) steps.
constexpr double KV_DEBYE_ORDER = 32;

// Temme's series up to this x, Steed's continued fraction above: the series takes about 25 terms
// at 3.5, the fraction about 240/x steps. With its first terms in long double (TemmeLong) the
// series loses only what its cancellation costs against 2^-64, about e^(2x)/4 at x: K_v measured
// within 0.52 units up to 2, 1.4 up to 3.5 (2.4 at 4 and 7 at 4.4, where Steed's fraction is
// used instead).
constexpr double TEMME_TO = 3.5;

// The switch points of K alone (IvScaledSteed keeps TEMME_TO and Steed's fraction): Temme's
// series up to KV_TEMME_TO, where its cost (about 20 terms at 2) meets that of CF2 in Miller's
// form (200/x + 10 steps, two per loop); Hankel's expansion from KV_HANKEL_FROM where v^2 <= 8x
// (below 45 terms, each under about 10 times the sum).
constexpr double KV_TEMME_TO = 2;
constexpr double KV_HANKEL_FROM = 30;

constexpr long double EPS_L = 0x1p-64L;
constexpr long double PI_L = 3.14159265358979323846264338327950288L;
constexpr long double LN_2_L = 0.693147180559945309417232121458176568L;
constexpr double SQRT_HALF = 0.70710678118654752440;

// Coefficients of the Taylor series used below, within an ulp or two of a long double (the
// factorials from 26! on are rounded, in terms far below the sums).
constexpr int SERIES_COUNT = 15;
struct Series {
  long double c[SERIES_COUNT];
};
// 1/(2j+1): atanh(z)/z = sum z^(2j)/(2j+1).
constexpr Series MakeAtanh() {
  Series r{};
  for (int j = 0; j < SERIES_COUNT; ++j) r.c[j] = 1.0L / (2 * j + 1);
  return r;
}
// (+-)1/(2j+1)! for sin(t)/t, 1/(2j)! for cosh, 1/(2j+1)! for sinh(s)/s.
constexpr Series MakeFactorial(int offset, bool alternate) {
  Series r{};
  long double f = 1;
  for (int i = 1; i <= offset; ++i) f = f * i;
  for (int j = 0; j < SERIES_COUNT; ++j) {
    r.c[j] = (alternate && j % 2 == 1) ? -1 / f : 1 / f;
    f = f * (2 * j + 1 + offset) * (2 * j + 2 + offset);
  }
  return r;
}
constexpr Series ATANH = MakeAtanh();
constexpr Series SINC = MakeFactorial(1, true);
constexpr Series COSH = MakeFactorial(0, false);
constexpr Series SINHC = MakeFactorial(1, false);

// sum_(j < count) c_j y^j as E(y^2) + y O(y^2), the even and odd coefficients by Horner's rule
// in two chains that overlap.
long double Horner(const Series& s, int count, long double y) {
  const long double y2 = y * y;
  const int last_even = (count - 1) & ~1;
  const int last_odd = (count - 2) | 1;
  long double even = s.c[last_even];
  long double odd = last_odd >= 1 ? s.c[last_odd] : 0;
  for (int j = last_even - 2; j >= 0; j -= 2) even = even * y2 + s.c[j];
  for (int j = last_odd - 2; j >= 1; j -= 2) odd = odd * y2 + s.c[j];
  return even + y * odd;
}

// Horner's sum with its terms from c_lead y^lead on in double, where they are below 2^-8 of the
// sum (each within 2^-53 of itself, so that together they count for less than 2^-61 of it): the
// first `lead` coefficients in long double, the rest (at most 11) by Estrin's scheme in double.
struct SeriesD {
  double c[SERIES_COUNT];
};
constexpr SeriesD ToDouble(const Series& s) {
  SeriesD r{};
  for (int j = 0; j < SERIES_COUNT; ++j) r.c[j] = static_cast<double>(s.c[j]);
  return r;
}
constexpr SeriesD ATANH_D = ToDouble(ATANH);
constexpr SeriesD SINC_D = ToDouble(SINC);
constexpr SeriesD COSH_D = ToDouble(COSH);
constexpr SeriesD SINHC_D = ToDouble(SINHC);

// sum_(i < count) c[i] y^i for count <= 11 by Estrin's scheme (pairs, then pairs of pairs): four
// products and sums after one another instead of ten.
double Estrin(const double* c, int count, double y) {
  double a[6] = {0, 0, 0, 0, 0, 0};
  for (int i = 0; i < count; i += 2) a[i / 2] = i + 1 < count ? c[i] + c[i + 1] * y : c[i];
  const double y2 = y * y;
  const double b0 = a[0] + a[1] * y2, b1 = a[2] + a[3] * y2, b2 = a[4] + a[5] * y2;
  const double y4 = y2 * y2;
  return (b0 + b1 * y4) + b2 * (y4 * y4);
}

long double MixedHorner(const Series& s, const SeriesD& sd, int lead, int count, long double y) {
  const double yd = static_cast<double>(y);
  const double tail = Estrin(sd.c + lead, count - lead, yd);
  long double sum = tail;
  for (int j = lead - 1; j >= 0; --j) sum = sum * y + s.c[j];
  return sum;
}

// Taylor coefficients g_k of 1/Gamma(1 + z), written by tools/rgamma_taylor.py kv_kernels.
constexpr long double RGAMMA_TAYLOR_K[] = {
    1.0L,                          // g_0
    0.577215664901532860607L,      // g_1
    -0.655878071520253881077L,     // g_2
    -4.2002635034095235529e-2L,    // g_3
    0.166538611382291489502L,      // g_4
    -4.21977345555443367482e-2L,   // g_5
    -9.62197152787697356211e-3L,   // g_6
    7.2189432466630995424e-3L,     // g_7
    -1.16516759185906511211e-3L,   // g_8
    -2.15241674114950972816e-4L,   // g_9
    1.28050282388116186153e-4L,    // g_10
    -2.01348547807882386557e-5L,   // g_11
    -1.25049348214267065735e-6L,   // g_12
    1.13302723198169588237e-6L,    // g_13
    -2.05633841697760710345e-7L,   // g_14
    6.11609510448141581786e-9L,    // g_15
    5.00200764446922293006e-9L,    // g_16
    -1.18127457048702014459e-9L,   // g_17
    1.04342671169110051049e-10L,   // g_18
    7.78226343990507125405e-12L,   // g_19
    -3.69680561864220570819e-12L,  // g_20
    5.10037028745447597902e-13L,   // g_21
    -2.05832605356650678322e-14L,  // g_22
    -5.34812253942301798237e-15L,  // g_23
    1.22677862823826079016e-15L,   // g_24
    -1.18125930169745876951e-16L,  // g_25
};
struct RgammaTail {
  double even[11];  // g_4, g_6, ..., g_24
  double odd[11];   // g_5, g_7, ..., g_25
};
constexpr RgammaTail MakeRgammaTail() {
  RgammaTail t{};
  for (int i = 0; i < 11; ++i) {
    t.even[i] = static_cast<double>(RGAMMA_TAYLOR_K[4 + 2 * i]);
    t.odd[i] = static_cast<double>(RGAMMA_TAYLOR_K[5 + 2 * i]);
  }
  return t;
}
constexpr RgammaTail RGAMMA_TAIL = MakeRgammaTail();

// 1/Gamma(1 + mu) = even + mu odd and 1/Gamma(1 - mu) = even - mu odd for |mu| <= 1/2, as
// KvReciprocalGammaParts gives them (within 2^-63), with the terms from mu^4 on (below 0.011 of
// the parts) in double. g_25 mu^25 is below 2^-78.
struct GammaParts {
  long double even;
  long double odd;
};
GammaParts ReciprocalGammaK(long double mu) {
  const long double t = mu * mu;
  const double td = static_cast<double>(t);
  const double e = Estrin(RGAMMA_TAIL.even, 11, td), o = Estrin(RGAMMA_TAIL.odd, 11, td);
  return {RGAMMA_TAYLOR_K[0] + t * (RGAMMA_TAYLOR_K[2] + t * e),
          RGAMMA_TAYLOR_K[1] + t * (RGAMMA_TAYLOR_K[3] + t * o)};
}

long double AbsL(long double v) {
  return v < 0 ? -v : v;
}

// ln x for x > 0 in long double: x = 2^k f with f in [sqrt(1/2), sqrt(2)), ln f = 2 atanh(z),
// z = (f-1)/(f+1), |z| <= 0.172, z^2 <= 0.0295: 13 terms leave less than 2^-66.
// With kMixed the series' terms from z^4/5 on (below 1.8e-4 of it) in double, and k ln 2 as
// k LN_2_HI (exact) + k LN_2_LO.
template <bool kMixed = false>
long double LogLong(double x) {
  int k;
  double f = Frexp(x, &k);  // f in [1/2, 1), exact also for subnormal x
  if (f < SQRT_HALF) {
    f = 2 * f;
    k = k - 1;
  }
  const long double z = (static_cast<long double>(f) - 1) / (static_cast<long double>(f) + 1);
  if constexpr (kMixed) {
    constexpr long double LN_2_HI = 0x1.62e42feep-1L;
    constexpr long double LN_2_LO = 1.908214929270587816144266e-10L;  // ln 2 - LN_2_HI
    const long double series = 2 * z * MixedHorner(ATANH, ATANH_D, 2, 13, z * z);
    return (k * LN_2_HI + series) + k * LN_2_LO;
  } else {
    return k * LN_2_L + 2 * z * Horner(ATANH, 13, z * z);
  }
}

// e^s and e^-s in long double for |s| < 2^30: s = m ln 2 + r with |r| <= ln 2 / 2 (ln 2 cut to
// 32 bits, so that m LN_2_HI is exact), e^(+-r) from the series of cosh(r) and sinh(r)/r
// (r^2 <= 0.121: 10 terms leave less than 2^-80).
template <bool kMixed = false>
void ExpPair(long double s, long double* e, long double* inverse) {
  constexpr long double LN_2_HI = 0x1.62e42feep-1L;
  constexpr long double LN_2_LO = 1.908214929270587816144266e-10L;  // ln 2 - LN_2_HI
  const double md = Floor(static_cast<double>(s) * LOG2_E + 0.5);
  const long double m = md;
  const long double r = (s - m * LN_2_HI) - m * LN_2_LO;
  // With kMixed the terms from r^4/4! on in double (r^4/24 <= 6.1e-4).
  const long double cosh_r =
      kMixed ? MixedHorner(COSH, COSH_D, 2, 10, r * r) : Horner(COSH, 10, r * r);
  const long double r_sinhc_r =
      r * (kMixed ? MixedHorner(SINHC, SINHC_D, 2, 10, r * r) : Horner(SINHC, 10, r * r));
  const long long mi = static_cast<long long>(md);
  *e = IvLdexp(cosh_r + r_sinhc_r, mi);
  *inverse = IvLdexp(cosh_r - r_sinhc_r, -mi);
}

// K_mu(x) and K_(mu+1)(x) for |mu| <= 1/2 and 0 < x <= TEMME_TO by Temme's series:
//   K_mu = sum c_k f_k, K_(mu+1) = (2/x) sum c_k (p_k - k f_k), c_k = (x^2/4)^k / k!,
//   f_0 = (mu pi / sin(mu pi)) (cosh(s) G1 + sinh(s)/s ln(2/x) G2), s = mu ln(2/x),
//   p_0 = (x/2)^-mu Gamma(1+mu) / 2, q_0 = (x/2)^mu Gamma(1-mu) / 2,
//   f_k = (k f_(k-1) + p_(k-1) + q_(k-1)) / (k^2 - mu^2), p_k = p_(k-1)/(k - mu),
//   q_k = q_(k-1)/(k + mu),
// with G1 = (1/Gamma(1-mu) - 1/Gamma(1+mu)) / (2 mu) and G2 = (1/Gamma(1-mu) + 1/Gamma(1+mu))/2.
// The first terms in long double: t/sin(t), cosh(s), sinh(s)/s and ln(2/x) by their series, for
// |s| > 1/2 (x below 2/e) from e^(+-s) by the series of the reduced argument. Each step takes one
// division, 1/(k (k - mu) (k + mu)), for its four quotients.
//
// kMixed (K's own paths; IvScaledSteed keeps the plain form) takes the parts of the Taylor series
// that are below 2^-8 of their sums in double (MixedHorner, ReciprocalGammaK, LogLong<true>):
// the same values within a few units of 2^-64.
template <bool kMixed = false>
void TemmeLong(double mu, double x, long double* k0, long double* k1) {
  long double even, odd;
  if constexpr (kMixed) {
    const GammaParts g = ReciprocalGammaK(mu);
    even = g.even;
    odd = g.odd;
  } else {
    KvReciprocalGammaParts(mu, &even, &odd);
  }
  const long double g1 = -odd;
  const long double g2 = even;
  const long double mu_l = mu;
  const long double log_2_over_x = LN_2_L - LogLong<kMixed>(x);
  const long double s = mu_l * log_2_over_x;
  long double cosh_s, sinhc_s, es, inverse_es;
  if (AbsL(s) <= 0.5L) {
    const long double s2 = s * s;
    // the next terms are below 2^-70 for s^2 <= 1/4; s^4/4! <= 2.6e-3
    cosh_s = kMixed ? MixedHorner(COSH, COSH_D, 2, 10, s2) : Horner(COSH, 10, s2);
    sinhc_s = kMixed ? MixedHorner(SINHC, SINHC_D, 2, 10, s2) : Horner(SINHC, 10, s2);
    es = cosh_s + s * sinhc_s;
    inverse_es = cosh_s - s * sinhc_s;
  } else {
    ExpPair<kMixed>(s, &es, &inverse_es);
    cosh_s = 0.5L * (es + inverse_es);
    sinhc_s = (es - inverse_es) / (2 * s);
  }
  // t/sin(t) for |t| <= pi/2: t^2 <= 2.47, 13 terms of sin(t)/t leave less than 2^-67 (kMixed:
  // from t^6/7! on in double, below 3.1e-3 of it).
  const long double t = PI_L * mu_l;
  const long double t_over_sin =
      1 / (kMixed ? MixedHorner(SINC, SINC_D, 3, 13, t * t) : Horner(SINC, 13, t * t));
  long double f = t_over_sin * (cosh_s * g1 + sinhc_s * log_2_over_x * g2);
  long double p = 0.5L * es / (even + mu_l * odd);
  long double q = 0.5L * inverse_es / (even - mu_l * odd);
  const long double quarter_x2 = 0.25L * x * x;
  long double c = 1;
  long double sum0 = f, sum1 = p;
  int k = 1;
  for (; k < 500; ++k) {
    const long double kl = k;
    const long double below = kl - mu_l, above = kl + mu_l;
    const long double r = 1 / (kl * below * above);
    f = (kl * f + p + q) * (kl * r);
    p = p * (kl * above * r);
    q = q * (kl * below * r);
    c = c * quarter_x2 * (below * above * r);
    const long double d0 = c * f;
    const long double d1 = c * (p - kl * f);
    sum0 += d0;
    sum1 += d1;
    if (AbsL(d0) < 0x1p-12L * AbsL(sum0) && AbsL(d1) < 0x1p-12L * AbsL(sum1)) break;
  }
  // The tail in double: its terms are below 2^-12 of the sums, so the roundings of double (in
  // them and in the state carried over) count for less than 2^-64 of the sums.
  const double threshold = static_cast<double>(EPS_L * AbsL(sum0));
  const double mu_d = mu, quarter_x2_d = 0.25 * x * x;
  double fd = static_cast<double>(f), pd = static_cast<double>(p), qd = static_cast<double>(q);
  double cd = static_cast<double>(c), tail0 = 0, tail1 = 0;
  for (++k; k < 500; ++k) {
    const double kd = k;
    const double below = kd - mu_d, above = kd + mu_d;
    const double r = 1 / (kd * below * above);
    fd = (kd * fd + pd + qd) * (kd * r);
    pd = pd * (kd * above * r);
    qd = qd * (kd * below * r);
    cd = cd * quarter_x2_d * (below * above * r);
    const double d0 = cd * fd;
    tail0 += d0;
    tail1 += cd * (pd - kd * fd);
    if (Abs(d0) < threshold) break;
  }
  sum0 += tail0;
  sum1 += tail1;
  *k0 = sum0;
  *k1 = sum1 * 2 / x;
}

// e^x K_mu(x) and e^x K_(mu+1)(x) for |mu| <= 1/2 and x > 2 by Steed's continued fraction for
// K_(mu+1)/K_mu together with the normalising sum of Temme's CF2, in long double while its
// steps still count for 2^-12 of the sums, then in double (the roundings of double in what is
// left, and in the state carried over, then count for less than 2^-64 of them). Returns false
// where it does not settle.
bool SteedLong(double mu, double x, long double* k0, long double* k1) {
  long double b = 2 * (1 + static_cast<long double>(x));
  long double d = 1 / b;
  long double h = d, delh = d;
  long double q1 = 0, q2 = 1;
  const long double a1 = 0.25L - static_cast<long double>(mu) * mu;
  long double q = a1, c = a1, a = -a1;
  long double s = 1 + q * delh;
  int i = 1;
  for (; i < 100000; ++i) {
    a -= 2 * i;
    c = -a * c / (i + 1.0L);
    const long double qnew = (q1 - b * q2) / a;
    q1 = q2;
    q2 = qnew;
    q += c * qnew;
    b += 2;
    d = 1 / (b + a * d);
    delh = (b * d - 1) * delh;
    h += delh;
    const long double dels = q * delh;
    s += dels;
    if (AbsL(dels) < 0x1p-12L * AbsL(s)) break;
  }
  const double threshold = static_cast<double>(EPS_L * AbsL(s));
  double bd = static_cast<double>(b), dd = static_cast<double>(d);
  double delhd = static_cast<double>(delh), q1d = static_cast<double>(q1);
  double q2d = static_cast<double>(q2), qd = static_cast<double>(q);
  double cd = static_cast<double>(c), ad = static_cast<double>(a);
  double tail_h = 0, tail_s = 0;
  bool settled = false;
  for (++i; i < 100000; ++i) {
    ad -= 2 * i;
    cd = -ad * cd / (i + 1.0);
    const double qnew = (q1d - bd * q2d) / ad;
    q1d = q2d;
    q2d = qnew;
    qd += cd * qnew;
    bd += 2;
    dd = 1 / (bd + ad * dd);
    delhd = (bd * dd - 1) * delhd;
    tail_h += delhd;
    const double dels = qd * delhd;
    tail_s += dels;
    if (Abs(dels) < threshold) {
      settled = true;
      break;
    }
  }
  if (!settled) return false;
  h = a1 * (h + tail_h);
  s = s + tail_s;
  *k0 = Sqrt(PI / (2 * x)) / s;
  *k1 = *k0 * (mu + x + 0.5L - h) / x;
  return true;
}

// 1/j for j < RECIPROCAL_COUNT, in long double: Hankel's and Miller's steps multiply by them
// instead of dividing.
constexpr int RECIPROCAL_COUNT = 256;
struct Reciprocals {
  long double r[RECIPROCAL_COUNT];
};
constexpr Reciprocals MakeReciprocals() {
  Reciprocals t{};
  t.r[0] = 0;
  for (int j = 1; j < RECIPROCAL_COUNT; ++j) t.r[j] = 1.0L / j;
  return t;
}
constexpr Reciprocals INVERSE = MakeReciprocals();
constexpr int MILLER_MAX = 212;  // 200/x + 11 at x = 1
struct ReciprocalsD {
  double r[MILLER_MAX + 1];
};
constexpr ReciprocalsD MakeReciprocalsD() {
  ReciprocalsD t{};
  for (int j = 1; j <= MILLER_MAX; ++j) t.r[j] = 1.0 / j;
  return t;
}
constexpr ReciprocalsD INVERSE_D_TABLE = MakeReciprocalsD();
constexpr const double* INVERSE_D = INVERSE_D_TABLE.r;

// sqrt(pi/(2x)) in long double: Sqrt of the double quotient, then one Newton step on the long
// double quotient (within a few units of 2^-64).
long double SqrtPiOver2x(double x) {
  const long double q = PI_L / (2 * static_cast<long double>(x));
  const long double s0 = Sqrt(static_cast<double>(q));
  return 0.5L * (s0 + q / s0);
}

// e^x K_v(x) by Hankel's expansion, sqrt(pi/(2x)) sum a_k with
// a_k = prod_(j<=k) (4v^2 - (2j-1)^2) / (8 j x), for x >= KV_HANKEL_FROM and v^2 <= 8x, where the
// terms stay below about 10 before they fall below 2^-60 of the sum (within 45 terms); each
// term one product with a factor formed apart from the chain. Returns false if they do not.
bool KvHankelSum(double v, double x, long double* k) {
  const long double m = 4 * static_cast<long double>(v) * v;
  const long double inverse_8x = 1 / (8 * static_cast<long double>(x));
  long double term = 1, sum = 1;
  for (int j = 1; j < 80; ++j) {
    const long double odd = 2 * j - 1;
    term = term * ((m - odd * odd) * (inverse_8x * INVERSE.r[j]));
    sum += term;
    if (AbsL(term) < 0x1p-60L * sum) {
      // Sqrt within an ulp of the double quotient: SqrtPiOver2x's long double step would cost a
      // fifth of the time here.
      *k = sum * static_cast<long double>(Sqrt(PI / (2 * x)));
      return true;
    }
  }
  return false;
}

// e^x K_mu(x) and e^x K_(mu+1)(x) for |mu| <= 1/2 and x > 2 from Temme's CF2 in Miller's form:
// the minimal solution z_k of z_(k-1) = 2(x+k) z_k - (a1 + k(k+1)) z_(k+1), a1 = 1/4 - mu^2, by
// that recurrence downwards from z_(N+1) = 0, z_N = 2^-1000, with the normalising sum
// S = sum C_k z_k / z_0 (C_0 = 1, C_(k+1) = C_k (a1/(k+1) + k)) by Horner's rule in the same loop:
//   e^x K_mu = sqrt(pi/(2x)) / S,  K_(mu+1) / K_mu = (mu + x + 1/2 - a1 z_1/z_0) / x.
// N = 200/x + 10 (rounded up to even) leaves less than 2^-60 of S and of z_1/z_0 (measured against
// N = 600 over x in [1, 100] and |mu| <= 1/2, the largest N at mu = 0). No division in the loop;
// the recurrence is stable downwards, and z_0/z_N stays below 2^660 for x > 2. K_v measured within
// 2 units from x = 2 to 30 (against 2.7 by Steed's fraction in long double, at about a third of
// its cost).
void KvMiller(double mu, double x, long double* k0, long double* k1) {
  const double a1 = static_cast<double>(0.25L - static_cast<long double>(mu) * mu);
  int k = static_cast<int>(200 / x) + 11;
  k = k & ~1;  // even, for the steps in pairs
  double z_above = 0, z = 0x1p-1000, t = z;
  // Two steps at a time, from (z_(k+1), z_k, T_k) to (z_(k-1), z_(k-2), T_(k-2)):
  //   z_(k-1) = b_k z_k - c_k z_(k+1),   z_(k-2) = (b_(k-1) b_k - c_(k-1)) z_k - b_(k-1) c_k z_(k+1),
  //   T_(k-2) = z_(k-2) + r_(k-2) z_(k-1) + r_(k-2) r_(k-1) T_k,
  // b_k = 2(x+k), c_k = a1 + k(k+1), r_(k-1) = a1/k + k - 1, so that each chain takes one product
  // and one sum per pair. The last pair keeps T_1: S = 1 + a1 T_1/z_0 in long double, where the
  // roundings of double count only in a1 T_1/z_0 (below 0.4).
  double t1 = t, z1 = z, z0 = z;
  for (;; k -= 2) {
    const double kd = k;
    const double b0 = 2 * (x + kd), b1 = b0 - 2;
    const double c0 = a1 + kd * (kd + 1), c1 = a1 + (kd - 1) * kd;
    const double r1 = a1 * INVERSE_D[k] + (kd - 1), r2 = a1 * INVERSE_D[k - 1] + (kd - 2);
    z1 = b0 * z - c0 * z_above;
    z0 = (b1 * b0 - c1) * z - (b1 * c0) * z_above;
    if (k == 2) {
      t1 = z1 + r1 * t;
      break;
    }
    t = (z0 + r2 * z1) + (r2 * r1) * t;
    z_above = z1;
    z = z0;
  }
  const long double s = 1 + static_cast<long double>(a1) * (static_cast<long double>(t1) / z0);
  const long double h = a1 * (static_cast<long double>(z1) / z0);
  *k0 = SqrtPiOver2x(x) / s;
  *k1 = *k0 * (mu + x + 0.5L - h) / x;
}

}  // namespace

double KvLogEstimate(double v, double x) {
  const double w = Sqrt(v * v + x * x);
  // (v + W)/x leaves the range for x near the subnormals: its logarithm in two parts there.
  const double log_ratio = x >= 0x1p-900 ? Log((v + w) / x) : Log(v + w) - Log(x);
  return v * log_ratio - w + 0.5 * Log(PI / (2 * w));
}

bool KvLeadingTermHolds(double v, double x) {
  int e;
  Frexp(x, &e);  // x < 2^e
  return e <= -35 && (v >= 1 || v * -e >= 34);
}

bool KvScaledParts(double v, double x, long double* mantissa, double* e_hi, double* e_lo) {
  if (v >= KV_DEBYE_ORDER && x < v * v) {
    // e^x K_v = m e^(e + x), e + x in double-double: the two nearly cancel when x >> v.
    const ExpScaled k = KnDebye(v, x);
    const dd::DoubleDouble s = dd::Add(dd::TwoSum(k.e_hi, x), k.e_lo);
    *mantissa = k.mantissa;
    *e_hi = s.hi;
    *e_lo = s.lo;
    return true;
  }
  *e_hi = 0;
  *e_lo = 0;
  if (x > 1e300) {
    // Beyond 1e300 Hankel's 2x leaves the double range; its first term, sqrt(pi/(2x)), is all
    // there is while the next, (4v^2 - 1)/(8x), is below 2^-64.
    if (v * v > 1e-20 * x) return false;
    *mantissa = static_cast<long double>(Sqrt(PI / 2)) / Sqrt(x);
    return true;
  }
  if (x >= KV_HANKEL_FROM && v * v <= 8 * x && KvHankelSum(v, x, mantissa)) return true;
  const double n = Floor(v + 0.5);
  const double mu = v - n;  // exact, in [-1/2, 1/2)
  const long double mu_l = mu;
  if (KvLeadingTermHolds(v, x)) {
    // e^x K_v = Gamma(v)/2 e^(v ln(2/x) + x): Gamma(v) = Gamma(1+mu) (1+mu)...(n-1+mu), or
    // Gamma(1+mu)/mu for n = 0, each factor exact.
    const GammaParts g = ReciprocalGammaK(mu_l);
    long double p[4] = {1, 1, 1, 1};  // four interleaved products, for their latency
    for (int j = 1; j < n; ++j) p[j & 3] = p[j & 3] * (mu_l + j);
    const long double product = n == 0 ? 1 / mu_l : (p[0] * p[1]) * (p[2] * p[3]);
    *mantissa = 0.5L * product / (g.even + mu_l * g.odd);
    const long double e = static_cast<long double>(v) * (LN_2_L - LogLong<true>(x));
    const double hi = static_cast<double>(e);
    const dd::DoubleDouble s = dd::Add(dd::TwoSum(hi, x), static_cast<double>(e - hi));
    *e_hi = s.hi;
    *e_lo = s.lo;
    return true;
  }
  long double k0, k1;
  double shift = 0;  // e^x K_mu = k0 e^shift
  if (x <= KV_TEMME_TO) {
    TemmeLong<true>(mu, x, &k0, &k1);
    shift = x;
  } else {
    KvMiller(mu, x, &k0, &k1);
  }
  // Forward recurrence K_(j+1) = K_(j-1) + (2j/x) K_j, stable upwards, two steps at a time:
  // K_(j+2) = t_(j+1) K_(j-1) + (1 + t_j t_(j+1)) K_j with t_j = 2j/x, so that each pair takes
  // one product and one sum after the other; rescaled by 2^-8000 whenever it grows past 2^8000.
  const long double two_over_x = 2.0L / x;
  long double km = k0, k = k1;
  long long k_scale = 0;
  if (n == 0) {
    k = k0;
  } else {
    const int steps = static_cast<int>(n) - 1;
    long double j = mu_l + 1;
    int i = 0;
    for (; i + 2 <= steps; i += 2, j += 2) {
      const long double t0 = j * two_over_x;
      const long double t1 = (j + 1) * two_over_x;
      const long double next = km + t0 * k;
      const long double after = t1 * km + (1 + t0 * t1) * k;
      km = next;
      k = after;
      if (k > 0x1p8000L) {
        km = km * 0x1p-8000L;
        k = k * 0x1p-8000L;
        k_scale += 8000;
      }
    }
    if (i < steps) {
      const long double next = km + j * two_over_x * k;
      km = k;
      k = next;
    }
  }
  // 2^k_scale as a power of e in double-double (ln 2 in two parts, k_scale below 2^20), and the
  // shift.
  constexpr double LN_2_HI = 0x1.62e42fefa39efp-1;
  constexpr double LN_2_LO = 0x1.abc9e3b39803fp-56;
  const dd::DoubleDouble s = dd::TwoProd(static_cast<double>(k_scale), LN_2_HI);
  const dd::DoubleDouble e = dd::Add(dd::Add(s, static_cast<double>(k_scale) * LN_2_LO), shift);
  *mantissa = k;
  *e_hi = e.hi;
  *e_lo = e.lo;
  return true;
}

bool IvScaledSteed(double v, double x, long double* i, long long* i_scale) {
  *i_scale = 0;
  long double upper, lower;
  int rescaled;
  if (!IvRatioRecurrence(v, x, &upper, &lower, &rescaled)) return false;
  const double mu = v - Floor(v + 0.5);  // exact
  long double k0, k1;
  if (x <= TEMME_TO) {
    long double e, inverse;
    TemmeLong(mu, x, &k0, &k1);
    ExpPair(x, &e, &inverse);
    k0 = k0 * e;
    k1 = k1 * e;
  } else if (!SteedLong(mu, x, &k0, &k1)) {
    return false;
  }
  // e^-x I_mu from the Wronskian I_mu K_(mu+1) + I_(mu+1) K_mu = 1/x, scaled back to the order v.
  const long double i_mu = (1 / static_cast<long double>(x)) / (k1 + (upper / lower) * k0);
  *i = i_mu / lower;
  *i_scale = -8000LL * rescaled;
  return true;
}

long double KvValueFromParts(long double m, double e_hi, double e_lo) {
  if (e_hi > -700 && e_hi < 700) {
    // e^e = 2^j e^r, e = j ln 2 + r with |r| <= ln 2 / 2 (ln 2 cut to 32 bits, so that j LN_2_HI
    // is exact), e^r = e^r0 (1 + (r - r0)) with r0 the double nearest r: 2^j a normal double.
    constexpr long double LN_2_HI = 0x1.62e42feep-1L;
    constexpr long double LN_2_LO = 1.908214929270587816144266e-10L;  // ln 2 - LN_2_HI
    const double j = Floor(e_hi * LOG2_E + 0.5);
    const long double r = ((static_cast<long double>(e_hi) - j * LN_2_HI) - j * LN_2_LO) + e_lo;
    const double r0 = static_cast<double>(r);
    return m * (Exp(r0) * (1 + (r - r0))) * Ldexp(1.0, static_cast<int>(j));
  }
  return KvFromParts(m, e_hi, e_lo);
}

long double KvFromParts(long double m, double e_hi, double e_lo) {
  if (m == 0 || (e_hi == 0 && e_lo == 0)) return m;
  if (e_hi > 20000) return m > 0 ? INF_VALUE : -INF_VALUE;
  if (e_hi < -20000) return 0;
  long double e;
  long long scale;
  IvExpL(static_cast<long double>(e_hi) + e_lo, &e, &scale);
  return IvLdexp(m * e, scale);
}

double KvLogFromParts(long double m, double e_hi, double e_lo) {
  if (!(m > 0 && m < INF_VALUE)) return m == 0 ? -INF_VALUE : NAN_VALUE;
  // m = f 2^j with f in [2^-1000, 2^1000]; ln f = ln(double f) + the rest relative to it.
  long long j = 0;
  while (m > 0x1p1000L) {
    m = m * 0x1p-1000L;
    j += 1000;
  }
  while (m < 0x1p-1000L) {
    m = m * 0x1p1000L;
    j -= 1000;
  }
  const double f = static_cast<double>(m);
  const long double rest = (m - f) / f;
  const long double sum = (static_cast<long double>(Log(f)) + rest + j * LN_2_L) + e_lo;
  return static_cast<double>(sum + e_hi);
}

}  // namespace sf
