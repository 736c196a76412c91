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

long double AbsL(long double v) {
  return v < 0 ? -v : v;
}

// ln x for x > 0 in long double: x = 2^k f with f in [sqrt(1/2), sqrt(2)), ln f = 2 atanh(z),
// z = (f-1)/(f+1), |z| <= 0.172, z^2 <= 0.0295: 13 terms leave less than 2^-66.
long double LogLong(double x) {
  int k;
  double f = Frexp(x, &k);  // f in [1/2, 1), exact also for subnormal x
  if (f < SQRT_HALF) {
    f = 2 * f;
    k = k - 1;
  }
  const long double z = (static_cast<long double>(f) - 1) / (static_cast<long double>(f) + 1);
  return k * LN_2_L + 2 * z * Horner(ATANH, 13, z * z);
}

// e^s and e^-s in long double for |s| < 2^30: s = m ln 2 + r with |r| <= ln 2 / 2 (ln 2 cut to
// 32 bits, so that m LN_2_HI is exact), e^(+-r) from the series of cosh(r) and sinh(r)/r
// (r^2 <= 0.121: 10 terms leave less than 2^-80).
void ExpPair(long double s, long double* e, long double* inverse) {
  constexpr long double LN_2_HI = 0x1.62e42feep-1L;
  constexpr long double LN_2_LO = 1.908214929270587816144266e-10L;  // ln 2 - LN_2_HI
  const double md = Floor(static_cast<double>(s) * LOG2_E + 0.5);
  const long double m = md;
  const long double r = (s - m * LN_2_HI) - m * LN_2_LO;
  const long double cosh_r = Horner(COSH, 10, r * r);
  const long double r_sinhc_r = r * Horner(SINHC, 10, r * r);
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
void TemmeLong(double mu, double x, long double* k0, long double* k1) {
  long double even, odd;
  KvReciprocalGammaParts(mu, &even, &odd);
  const long double g1 = -odd;
  const long double g2 = even;
  const long double mu_l = mu;
  const long double log_2_over_x = LN_2_L - LogLong(x);
  const long double s = mu_l * log_2_over_x;
  long double cosh_s, sinhc_s, es, inverse_es;
  if (AbsL(s) <= 0.5L) {
    const long double s2 = s * s;
    cosh_s = Horner(COSH, 10, s2);  // the next terms are below 2^-70 for s^2 <= 1/4
    sinhc_s = Horner(SINHC, 10, s2);
    es = cosh_s + s * sinhc_s;
    inverse_es = cosh_s - s * sinhc_s;
  } else {
    ExpPair(s, &es, &inverse_es);
    cosh_s = 0.5L * (es + inverse_es);
    sinhc_s = (es - inverse_es) / (2 * s);
  }
  // t/sin(t) for |t| <= pi/2: t^2 <= 2.47, 13 terms of sin(t)/t leave less than 2^-67.
  const long double t = PI_L * mu_l;
  const long double t_over_sin = 1 / Horner(SINC, 13, t * t);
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

}  // namespace

double KvLogEstimate(double v, double x) {
  const double w = Sqrt(v * v + x * x);
  // (v + W)/x leaves the range for x near the subnormals: its logarithm in two parts there.
  const double log_ratio = x >= 0x1p-900 ? Log((v + w) / x) : Log(v + w) - Log(x);
  return v * log_ratio - w + 0.5 * Log(PI / (2 * w));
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
  if (x >= 30 && KvHankel(v, x, mantissa)) return true;
  const double n = Floor(v + 0.5);
  const double mu = v - n;  // exact, in [-1/2, 1/2)
  long double k0, k1;
  double shift = 0;  // e^x K_mu = k0 e^shift
  if (x <= TEMME_TO) {
    TemmeLong(mu, x, &k0, &k1);
    shift = x;
  } else if (!SteedLong(mu, x, &k0, &k1)) {
    return false;
  }
  // Forward recurrence K_(j+1) = K_(j-1) + (2j/x) K_j, stable upwards, rescaled by 2^-8000
  // whenever it grows past 2^8000.
  const long double two_over_x = 2.0L / x;
  long double km = k0, k = k1;
  long long k_scale = 0;
  if (n == 0) {
    k = k0;
  } else {
    for (long double j = static_cast<long double>(mu) + 1; j < v - 0.5L; j += 1) {
      const long double next = km + j * two_over_x * k;
      km = k;
      k = next;
      if (k > 0x1p8000L) {
        km = km * 0x1p-8000L;
        k = k * 0x1p-8000L;
        k_scale += 8000;
      }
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
  // f = I_(v+1)/I_v = 1/(b_1 + 1/(b_2 + ...)), b_j = 2(v+j)/x, by Lentz's method; every b_j > 0.
  const long double two_over_x = 2.0L / x;
  long double g = (v + 1) * two_over_x;
  long double cc = g, dd = 0;
  bool settled = false;
  for (int j = 2; j < 400000; ++j) {
    const long double b = (v + j) * two_over_x;
    dd = 1 / (b + dd);
    cc = b + 1 / cc;
    const long double delta = cc * dd;
    g = g * delta;
    if (AbsL(delta - 1) < EPS_L) {
      settled = true;
      break;
    }
  }
  if (!settled) return false;
  // Backward recurrence I_(j-1) = (2j/x) I_j + I_(j+1) from (I_v, I_(v+1)) = (1, f) down to
  // the order mu = v - n in [-1/2, 1/2), rescaled by 2^-8000 whenever it grows past 2^8000.
  const double n = Floor(v + 0.5);
  const double mu = v - n;    // exact
  long double upper = 1 / g;  // I_(j+1)
  long double lower = 1;      // I_j
  int rescaled = 0;
  for (long double j = static_cast<long double>(mu) + n; j > mu + 0.5L; j -= 1) {
    const long double next = j * two_over_x * lower + upper;
    upper = lower;
    lower = next;
    if (lower > 0x1p8000L) {
      lower = lower * 0x1p-8000L;
      upper = upper * 0x1p-8000L;
      ++rescaled;
    }
  }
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
