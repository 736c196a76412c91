// Modified Bessel functions I_v(x) and K_v(x) of real order together, by Temme's method: the ratio
// I_(v+1)/I_v from its continued fraction, the backward recurrence down to the order mu in
// [-1/2, 1/2), K_mu and K_(mu+1) from Temme's series (x <= 2) or Steed's continued fraction
// (x > 2), and the Wronskian I_mu K_(mu+1) + I_(mu+1) K_mu = 1/x to normalise; for large x
// against the order, Hankel's expansion alone. Everything in long double.
#include "bessel/iv_internal.h"

#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "gamma/gamma.h"

namespace sf {

namespace {

long double AbsL(long double v) {
  return v < 0 ? -v : v;
}

constexpr long double EPS_L = 0x1p-64L;
constexpr long double PI_L = 3.14159265358979323846264338327950288L;
constexpr long double LN_2_L = 0.693147180559945309417232121458176568L;

// Taylor coefficients g_k of 1/Gamma(1 + z), highest power first (g_25 ... g_0), written by
// tools/rgamma_taylor.py iv_kernels.
constexpr long double RECIPROCAL_GAMMA[] = {
    -1.18125930169745876951e-16L,  // g_25
    1.22677862823826079016e-15L,   // g_24
    -5.34812253942301798237e-15L,  // g_23
    -2.05832605356650678322e-14L,  // g_22
    5.10037028745447597902e-13L,   // g_21
    -3.69680561864220570819e-12L,  // g_20
    7.78226343990507125405e-12L,   // g_19
    1.04342671169110051049e-10L,   // g_18
    -1.18127457048702014459e-9L,   // g_17
    5.00200764446922293006e-9L,    // g_16
    6.11609510448141581786e-9L,    // g_15
    -2.05633841697760710345e-7L,   // g_14
    1.13302723198169588237e-6L,    // g_13
    -1.25049348214267065735e-6L,   // g_12
    -2.01348547807882386557e-5L,   // g_11
    1.28050282388116186153e-4L,    // g_10
    -2.15241674114950972816e-4L,   // g_9
    -1.16516759185906511211e-3L,   // g_8
    7.2189432466630995424e-3L,     // g_7
    -9.62197152787697356211e-3L,   // g_6
    -4.21977345555443367482e-2L,   // g_5
    0.166538611382291489502L,      // g_4
    -4.2002635034095235529e-2L,    // g_3
    -0.655878071520253881077L,     // g_2
    0.577215664901532860607L,      // g_1
    1.0L,                          // g_0
};
constexpr int RECIPROCAL_GAMMA_COUNT = sizeof(RECIPROCAL_GAMMA) / sizeof(RECIPROCAL_GAMMA[0]);

// 1/Gamma(1 + mu) = even + mu odd, 1/Gamma(1 - mu) = even - mu odd, for |mu| <= 1/2: even and
// odd the sums of the even and the odd powers' coefficients in mu^2.
void ReciprocalGammaParts(long double mu, long double* even, long double* odd) {
  const long double m2 = mu * mu;
  long double e = 0, o = 0;
  for (int i = 0; i < RECIPROCAL_GAMMA_COUNT; ++i) {
    const int k = RECIPROCAL_GAMMA_COUNT - 1 - i;  // the power of this coefficient
    if (k % 2 == 0) {
      e = e * m2 + RECIPROCAL_GAMMA[i];
    } else {
      o = o * m2 + RECIPROCAL_GAMMA[i];
    }
  }
  *even = e;
  *odd = o;
}

// e^t for a long double t, about 1 ulp (of a double): t = m ln 2 + r.
long double ExpL(long double t) {
  long double e;
  long long m;
  IvExpL(t, &e, &m);
  return IvLdexp(e, m);
}

// ln x for x > 0 as a long double: x = 2^k f with f in [1/2, 1), ln x = k ln 2 + ln f, the
// double logarithm of f within 0.75 ulp of a value below 0.7.
long double LogL(double x) {
  int k;
  const double f = Frexp(x, &k);
  return k * LN_2_L + Log(f);
}

// sinh(s)/s and t/sin(t), near 0 by their Taylor series.
long double SinhcL(long double s) {
  if (AbsL(s) > 0.5L) return (ExpL(s) - ExpL(-s)) / (2 * s);
  const long double s2 = s * s;
  long double term = 1, sum = 1;
  for (int k = 1; k <= 12; ++k) {
    term = term * s2 / ((2 * k) * (2 * k + 1));
    sum += term;
  }
  return sum;
}

long double TOverSin(long double t) {
  if (AbsL(t) > 1e-3L) return t / Sin(static_cast<double>(t));
  const long double t2 = t * t;
  return 1 + t2 * (1.0L / 6 + t2 * (7.0L / 360));  // the next term, 31 t^6/15120, is below 2^-64
}

// K_mu(x) and K_(mu+1)(x) for |mu| <= 1/2 and 0 < x <= 2 by Temme's series:
//   K_mu = sum c_k f_k, K_(mu+1) = (2/x) sum c_k (p_k - k f_k), c_k = (x^2/4)^k / k!,
//   f_0 = (mu pi / sin(mu pi)) (cosh(s) G1 + sinh(s)/s ln(2/x) G2), s = mu ln(2/x),
//   p_0 = (x/2)^-mu Gamma(1+mu) / 2, q_0 = (x/2)^mu Gamma(1-mu) / 2,
//   f_k = (k f_(k-1) + p_(k-1) + q_(k-1)) / (k^2 - mu^2), p_k = p_(k-1)/(k - mu),
//   q_k = q_(k-1)/(k + mu),
// with G1 = (1/Gamma(1-mu) - 1/Gamma(1+mu)) / (2 mu) and G2 = (1/Gamma(1-mu) + 1/Gamma(1+mu))/2.
void TemmeSeries(double mu, double x, long double* k0, long double* k1) {
  long double even, odd;
  ReciprocalGammaParts(mu, &even, &odd);
  const long double g1 = -odd;
  const long double g2 = even;
  const long double log_2_over_x = LN_2_L - LogL(x);
  const long double s = mu * log_2_over_x;
  const long double es = ExpL(s);  // (2/x)^mu
  long double f = TOverSin(PI_L * mu) * (0.5L * (es + 1 / es) * g1 + SinhcL(s) * log_2_over_x * g2);
  long double p = 0.5L * es / (even + mu * odd);
  long double q = 0.5L / (es * (even - mu * odd));
  const long double quarter_x2 = 0.25L * x * x;
  long double c = 1;
  long double sum0 = f, sum1 = p;
  for (int k = 1; k < 500; ++k) {
    f = (k * f + p + q) / (static_cast<long double>(k) * k - static_cast<long double>(mu) * mu);
    p = p / (k - static_cast<long double>(mu));
    q = q / (k + static_cast<long double>(mu));
    c = c * quarter_x2 / k;
    const long double d0 = c * f;
    sum0 += d0;
    sum1 += c * (p - k * f);
    if (AbsL(d0) < EPS_L * AbsL(sum0)) break;
  }
  *k0 = sum0;
  *k1 = sum1 * 2 / x;
}

// e^x K_mu(x) and e^x K_(mu+1)(x) for |mu| <= 1/2 and x > 2 by Steed's continued fraction for
// K_(mu+1)/K_mu together with the normalising sum of Temme's CF2.
bool SteedCf2(double mu, double x, long double* k0, long double* k1) {
  long double b = 2 * (1 + static_cast<long double>(x));
  long double d = 1 / b;
  long double h = d, delh = d;
  long double q1 = 0, q2 = 1;
  const long double a1 = 0.25L - static_cast<long double>(mu) * mu;
  long double q = a1, c = a1, a = -a1;
  long double s = 1 + q * delh;
  bool settled = false;
  for (int i = 1; i < 100000; ++i) {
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
    if (AbsL(dels) < EPS_L * AbsL(s)) {
      settled = true;
      break;
    }
  }
  if (!settled) return false;
  h = a1 * h;
  *k0 = Sqrt(PI / (2 * x)) / s;
  *k1 = *k0 * (mu + x + 0.5L - h) / x;
  return true;
}

// e^-x I_v(x) and e^x K_v(x) by Hankel's expansions for large x:
//   sqrt(2 pi x) e^-x I_v ~ sum (-1)^k a_k, sqrt(2x/pi) e^x K_v ~ sum a_k,
//   a_k = prod_(j<=k) (4v^2 - (2j-1)^2) / (8 j x);
// the e^-2x smaller part of I_v is left out (below 2^-80 for x >= 30). Taken only where the
// terms fall below 2^-64 of the sums before they grow again and stay below 16 times them.
bool Hankel(double v, double x, long double* i, long double* k) {
  const long double m = 4 * static_cast<long double>(v) * v;
  long double term = 1, sum_i = 1, sum_k = 1, previous = 1;
  bool falling = false;
  for (int j = 1; j < 400; ++j) {
    const long double odd = 2 * j - 1;
    term = term * (m - odd * odd) / (8.0L * j * x);
    const long double t = AbsL(term);
    if (t > 16) return false;
    if (t < previous) {
      falling = true;
    } else if (falling) {
      return false;
    }
    previous = t;
    sum_i += (j % 2 == 1) ? -term : term;
    sum_k += term;
    if (t < EPS_L * AbsL(sum_i) && t < EPS_L * AbsL(sum_k)) {
      *i = sum_i / Sqrt(2 * PI * x);
      if (k != nullptr) *k = sum_k * Sqrt(PI / (2 * x));
      return true;
    }
    if (term == 0) break;
  }
  if (term != 0) return false;
  *i = sum_i / Sqrt(2 * PI * x);
  if (k != nullptr) *k = sum_k * Sqrt(PI / (2 * x));
  return true;
}

// The coefficients g_4 ... g_25 of RECIPROCAL_GAMMA rounded to double, g_4 first.
struct ReciprocalGammaTail {
  double c[RECIPROCAL_GAMMA_COUNT - 4];
};
constexpr ReciprocalGammaTail MakeReciprocalGammaTail() {
  ReciprocalGammaTail t{};
  for (int k = 4; k < RECIPROCAL_GAMMA_COUNT; ++k) {
    t.c[k - 4] = static_cast<double>(RECIPROCAL_GAMMA[RECIPROCAL_GAMMA_COUNT - 1 - k]);
  }
  return t;
}
constexpr ReciprocalGammaTail RECIPROCAL_GAMMA_TAIL = MakeReciprocalGammaTail();

// sum_(j < 22) c_j y^j by Estrin's scheme in double, written out so that the values stay in
// registers: pairs c_2j + y c_(2j+1), then levels in y^2, y^4, y^8, y^16, an odd entry passed
// up unchanged.
double Estrin22(const double* c, double y) {
  const double y2 = y * y, y4 = y2 * y2, y8 = y4 * y4, y16 = y8 * y8;
  const double a0 = c[0] + y * c[1], a1 = c[2] + y * c[3], a2 = c[4] + y * c[5];
  const double a3 = c[6] + y * c[7], a4 = c[8] + y * c[9], a5 = c[10] + y * c[11];
  const double a6 = c[12] + y * c[13], a7 = c[14] + y * c[15], a8 = c[16] + y * c[17];
  const double a9 = c[18] + y * c[19], a10 = c[20] + y * c[21];
  const double b0 = a0 + y2 * a1, b1 = a2 + y2 * a3, b2 = a4 + y2 * a5;
  const double b3 = a6 + y2 * a7, b4 = a8 + y2 * a9, b5 = a10;
  const double d0 = b0 + y4 * b1, d1 = b2 + y4 * b3, d2 = b4 + y4 * b5;
  return (d0 + y8 * d1) + y16 * d2;
}

// 1/Gamma(1 + mu) for |mu| <= 1/2 from the same coefficients: g_0 + g_1 mu + g_2 mu^2 + g_3 mu^3
// in long double, and mu^4 (g_4 + g_5 mu + ... + g_25 mu^21) with the sum in double by Estrin's
// scheme (below 0.011 in magnitude, so that its rounding stays below 2^-59 of the value, which
// is above 0.88).
long double ReciprocalGammaShort(long double mu) {
  static_assert(RECIPROCAL_GAMMA_COUNT - 4 == 22, "the tail has 22 coefficients");
  const double tail = Estrin22(RECIPROCAL_GAMMA_TAIL.c, static_cast<double>(mu));
  const long double* g = RECIPROCAL_GAMMA + RECIPROCAL_GAMMA_COUNT - 1;  // g[-k] = g_k
  const long double m2 = mu * mu;
  const long double head = (g[0] + mu * g[-1]) + m2 * (g[-2] + mu * g[-3]);
  return head + (m2 * m2) * tail;
}

// 1/j! for j = 0 ... 15 in long double (j! is exact in 64 bits; one rounding each).
struct Factorials {
  long double r[16];
};
constexpr Factorials MakeInverseFactorials() {
  Factorials t{};
  long double f = 1;
  for (int j = 0; j < 16; ++j) {
    if (j > 0) f = f * j;
    t.r[j] = 1 / f;
  }
  return t;
}
constexpr Factorials INVERSE_FACTORIAL = MakeInverseFactorials();

// 1/4!, ..., 1/15! rounded to double.
struct ExpTail {
  double c[12];
};
constexpr ExpTail MakeExpTail() {
  ExpTail t{};
  for (int j = 4; j < 16; ++j) t.c[j - 4] = static_cast<double>(INVERSE_FACTORIAL.r[j]);
  return t;
}
constexpr ExpTail EXP_TAIL = MakeExpTail();

// e^t = *e 2^(*m) for |t| <= 1000 in long double, *e in [0.7, 1.42] within 2^-61 (measured
// 2^-61.6 for t in [-40, 5]): t = m ln 2 + r with |r| <= 0.35 (ln 2 in two parts, m LN_2_HI
// exact), e^r by its Taylor polynomial of degree 15 (the first dropped term below 2^-67):
// 1 + r + r^2/2 + r^3/6 in long double, and r^4 (1/4! + r/5! + ... + r^11/15!) with the sum in
// double by Estrin's scheme (below 9e-4, so that its rounding, and that of r to double, stay
// below 2^-63 of the value).
void ExpTaylorL(long double t, long double* e, long long* m) {
  constexpr long double LN_2_HI = 0x1.62e42feep-1L;                 // ln 2 cut to 32 bits
  constexpr long double LN_2_LO = 1.908214929270587816144266e-10L;  // ln 2 - LN_2_HI
  const double kd = Floor(static_cast<double>(t) * LOG2_E + 0.5);
  const long double k = kd;
  const long double r = (t - k * LN_2_HI) - k * LN_2_LO;
  const double y = static_cast<double>(r);
  const double* c = EXP_TAIL.c;
  const double y2 = y * y, y4 = y2 * y2, y8 = y4 * y4;
  const double a0 = c[0] + y * c[1], a1 = c[2] + y * c[3], a2 = c[4] + y * c[5];
  const double a3 = c[6] + y * c[7], a4 = c[8] + y * c[9], a5 = c[10] + y * c[11];
  const double tail = ((a0 + y2 * a1) + y4 * (a2 + y2 * a3)) + y8 * (a4 + y2 * a5);
  const long double r2 = r * r;
  const long double head = (1 + r) + r2 * (0.5L + r * INVERSE_FACTORIAL.r[3]);
  *e = head + (r2 * r2) * tail;
  *m = static_cast<long long>(kd);
}

// 1/j! for j = 0 ... 63 in long double, each from the one before by a division (within
// j 2^-64 of its value).
struct InverseFactorials64 {
  long double r[64];
};
constexpr InverseFactorials64 MakeInverseFactorials64() {
  InverseFactorials64 t{};
  t.r[0] = 1;
  for (int j = 1; j < 64; ++j) t.r[j] = t.r[j - 1] / j;
  return t;
}
constexpr InverseFactorials64 INVERSE_FACTORIAL_64 = MakeInverseFactorials64();

// q^j / j! for 0 <= j <= 63: q^j by squaring, within about 2^-58.
long double PowerOverFactorial(long double q, int j) {
  long double power = 1, f = q;
  for (int i = j; i > 0; i >>= 1) {
    power = power * ((i & 1) ? f : 1.0L);
    f = f * f;
  }
  return power * INVERSE_FACTORIAL_64.r[j];
}

// m^|n| in long double by repeated squaring (the mantissa's power in the series' (x/2)^v), a
// select rather than a branch on the order's bits.
long double MantissaPower(double m, double n) {
  long double power = 1, f = m;
  for (long long j = static_cast<long long>(n < 0 ? -n : n); j > 0; j >>= 1) {
    power = power * ((j & 1) ? f : 1.0L);
    f = f * f;
  }
  return power;
}

}  // namespace

void KvTemme(double mu, double x, long double* k0, long double* k1) {
  TemmeSeries(mu, x, k0, k1);
}

bool KvSteed(double mu, double x, long double* k0, long double* k1) {
  return SteedCf2(mu, x, k0, k1);
}

bool KvHankel(double v, double x, long double* k) {
  long double i;
  return Hankel(v, x, &i, k);
}

void KvReciprocalGammaParts(long double mu, long double* even, long double* odd) {
  // ReciprocalGammaParts' two Horner chains, one loop each: the same operations in the same
  // order, without the test on every index. The power of entry i is COUNT - 1 - i.
  const long double m2 = mu * mu;
  long double e = 0, o = 0;
  for (int i = (RECIPROCAL_GAMMA_COUNT % 2 == 0) ? 1 : 0; i < RECIPROCAL_GAMMA_COUNT; i += 2) {
    e = e * m2 + RECIPROCAL_GAMMA[i];
  }
  for (int i = (RECIPROCAL_GAMMA_COUNT % 2 == 0) ? 0 : 1; i < RECIPROCAL_GAMMA_COUNT; i += 2) {
    o = o * m2 + RECIPROCAL_GAMMA[i];
  }
  *even = e;
  *odd = o;
}

void IvExp(double x, long double* e, long long* m) {
  IvExpL(x, e, m);
}

void IvExpL(long double x, long double* e, long long* m) {
  if (!(x > -1e6L && x < 1e6L)) {  // far beyond the range (or NaN): 0, infinity or NaN
    *e = x > 0 ? INF_VALUE : (x < 0 ? 0 : x);
    *m = 0;
    return;
  }
  // x = m ln 2 + r with |r| <= ln 2 / 2; ln 2 split so that m LN_2_HI is exact for |m| < 2^31.
  constexpr long double LN_2_HI = 0x1.62e42feep-1L;                 // ln 2 cut to 32 bits
  constexpr long double LN_2_LO = 1.908214929270587816144266e-10L;  // ln 2 - LN_2_HI
  const double kd = Floor(static_cast<double>(x) * LOG2_E + 0.5);
  const long double k = kd;
  const long double r = (x - k * LN_2_HI) - k * LN_2_LO;
  const double r0 = static_cast<double>(r);
  *e = Exp(r0) * (1 + (r - r0));
  *m = static_cast<long long>(kd);
}

long double IvLdexp(long double value, long long m) {
  if (m > 40000) m = 40000;  // beyond the long double range either way
  if (m < -40000) m = -40000;
  while (m > 1000) {
    value = value * 0x1p1000L;
    m -= 1000;
  }
  while (m < -1000) {
    value = value * 0x1p-1000L;
    m += 1000;
  }
  return value * static_cast<long double>(Ldexp(1.0, static_cast<int>(m)));  // exact
}

bool IvSeries(double v, double x, long double* value, long long* scale) {
  // (x/2)^v = m^n (x/2)^mu 2^(e n), x/2 = 2^e m with m in [1/2, 1), v = n + mu, |mu| <= 1/2.
  const double n = Floor(v + 0.5);
  const double mu = v - n;  // exact
  int e;
  const double m = Frexp(x, &e);  // x/2 = 2^(e-1) m, also for subnormal x
  e = e - 1;
  long double power = MantissaPower(m, n);
  if (n < 0) power = 1 / power;
  // (x/2)^mu by Pow (x/2 exact, 2 ulp for x/2 <= 4 and |mu| <= 1/2); below 1e-8, where Pow's
  // error grows with |mu log2(x/2)|, through the long double logarithm.
  if (mu != 0) power = power * (x >= 1e-8 ? Pow(0.5 * x, mu) : ExpL(mu * (LogL(x) - LN_2_L)));
  // 1/Gamma(v+1) = 1/(v Gamma(v)): v is exact where v + 1 would be rounded. Then
  // 1/Gamma(v+k+1) = 1/Gamma(v+k) / (v+k).
  long double reciprocal;
  if (v == 0) {
    reciprocal = 1;
  } else {
    const double g = Gamma(v);
    if (!IsFinite(g) || g == 0) return false;
    reciprocal = 1 / (static_cast<long double>(v) * g);
  }
  // The ratios q / (k (v+k)) do not depend on the terms: formed in double, where the
  // divisions overlap, each within an ulp; the terms after the first are at most half the sum.
  const double q = 0.25 * x * x;
  long double term = reciprocal, sum = reciprocal, magnitude = AbsL(reciprocal);
  for (int k = 1; k < 200; ++k) {
    term = term * (q / (k * (v + k)));
    sum += term;
    magnitude += AbsL(term);
    if (AbsL(term) <= 0x1p-60L * magnitude && k + v > 0) break;
  }
  *value = sum * power;
  *scale = static_cast<long long>(e) * static_cast<long long>(n);
  return true;
}

bool IvScaledSeries(double v, double x, long double* value, long long* scale) {
  // (x/2)^v e^-x = m^n 2^(e n) e^t, x/2 = 2^e m with m in [1/2, 1), v = n + mu, |mu| <= 1/2,
  // t = mu ln(x/2) - x in long double (ln(x/2) within 2^-64 |ln(x/2)| + 2^-54).
  const double n = Floor(v + 0.5);
  const double mu = v - n;  // exact
  int e;
  const double m = Frexp(x, &e);  // x/2 = 2^(e-1) m, also for subnormal x
  e = e - 1;
  long double power = MantissaPower(m, n);
  const long double t = (mu == 0 ? 0.0L : static_cast<long double>(mu) * (LogL(x) - LN_2_L)) -
                        static_cast<long double>(x);
  long double ex;
  long long m_ex;
  ExpTaylorL(t, &ex, &m_ex);
  // 1/Gamma(v+1) from 1/Gamma(1+mu) (its Taylor series): divided by (1+mu)(2+mu)...(n+mu) for
  // n > 0, times (mu+n+1)...(mu-1)mu for n < 0; the factors in four interleaved products. The
  // divisions by the product (n > 0) or by m^-n (n < 0) are left to the end, where they are one.
  const long double rgamma = ReciprocalGammaShort(mu);
  long double reciprocal = rgamma;
  long double numerator = power, denominator = 1;
  const long double mu_l = mu;
  long double p0 = 1, p1 = 1, p2 = 1, p3 = 1;
  if (n != 0) {
    // The factors g, g + 1, g + 2, g + 3, then g + 4 ..., each within 2^-64 of its value.
    const int count = static_cast<int>(n > 0 ? n : -n);
    long double g = n > 0 ? mu_l + 1 : mu_l + (n + 1);
    int j = 0;
    for (; j + 4 <= count; j += 4) {
      p0 = p0 * g;
      p1 = p1 * (g + 1);
      p2 = p2 * (g + 2);
      p3 = p3 * (g + 3);
      g += 4;
    }
    p0 = p0 * (j < count ? g : 1.0L);  // the last count mod 4 factors, by selects
    p1 = p1 * (j + 1 < count ? g + 1 : 1.0L);
    p2 = p2 * (j + 2 < count ? g + 2 : 1.0L);
    const long double product = (p0 * p1) * (p2 * p3);
    if (n > 0) {
      denominator = product;
    } else {
      reciprocal = reciprocal * product;
      numerator = 1;
      denominator = power;
    }
  }
  // The ratios q / (k (v+k)) do not depend on the terms: formed in double, two from one division
  // (each within a few ulps). While v + k < 0 the terms alternate, and however small they get,
  // the term past the last such k is divided by v + k, which may be tiny (v near a negative
  // integer): all of them are summed. From there on they share one sign and, once k (v+k) > q,
  // fall: summed as magnitudes two at a time until one is below 2^-58 of the sum so far.
  const double q = 0.25 * x * x;
  const double q2 = q * q;
  long double term = reciprocal, sum = reciprocal;
  int k = 1;
  if (v + 1 < 0) {
    // v = mu - N; the first k with v + k > 0 is N (mu > 0) or N + 1. For x <= 2 the terms fall
    // in magnitude up to k = first - 2 (|v + k| > 1 there): once one is below 2^-62 of the
    // magnitudes so far, the rest up to first - 2 add less than 2^-56. The terms from first - 1
    // on, divided by the small v + first - 1 and v + first, may carry the sum: they start from
    // term_(first-2) formed directly, 1/Gamma(1+mu) (q^j / j!) P with P = (v + first - 1)...
    // (v + N), j = first - 2 and q in long double, not from the ratios' rounding errors.
    const int big_n = static_cast<int>(-n);
    const int first = mu > 0 ? big_n : big_n + 1;
    long double magnitude = AbsL(term);
    for (; k + 1 < first; ++k) {
      term = term * (q / (k * (v + k)));
      sum += term;
      magnitude += AbsL(term);
      if (AbsL(term) <= 0x1p-62L * magnitude) break;
    }
    if (first >= 3) {
      const long double p = mu > 0 ? (mu_l - 1) * mu_l : mu_l;
      term = rgamma * PowerOverFactorial(0.25L * x * x, first - 2) * p;
    }
    for (k = first - 1; k <= first; ++k) {  // the last alternating term and the first positive
      term = term * (q / (k * (v + k)));
      sum += term;
    }
  }
  const bool negative_terms = term < 0;
  long double a = AbsL(term), tail = 0;
  const long double threshold = 0x1p-58L * AbsL(sum);
  for (; k < 200; k += 2) {
    const double d1 = k * (v + k), d2 = (k + 1) * (v + k + 1);
    const double inverse = 1 / (d1 * d2);
    const long double a1 = a * (q * d2 * inverse);
    a = a * (q2 * inverse);
    tail += a1 + a;
    if (a <= threshold) break;
  }
  sum += negative_terms ? -tail : tail;
  *value = sum * ex * numerator / denominator;
  *scale = static_cast<long long>(e) * static_cast<long long>(n) + m_ex;
  return true;
}

bool IvRatioRecurrence(double v, double x, long double* upper_out, long double* lower_out,
                       int* rescaled_out) {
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
  *upper_out = upper;
  *lower_out = lower;
  *rescaled_out = rescaled;
  return true;
}

bool IvKvScaled(double v, double x, long double* i, long long* i_scale, long double* k,
                long long* k_scale) {
  *i_scale = 0;
  *k_scale = 0;
  if (x >= 30 && Hankel(v, x, i, k)) return true;

  long double upper, lower;
  int rescaled;
  if (!IvRatioRecurrence(v, x, &upper, &lower, &rescaled)) return false;
  const long double two_over_x = 2.0L / x;
  const double n = Floor(v + 0.5);
  const double mu = v - n;                  // exact
  const long double ratio = upper / lower;  // I_(mu+1) / I_mu

  long double k0, k1;
  if (x <= 2) {
    TemmeSeries(mu, x, &k0, &k1);
    const long double e = Exp(x);
    k0 = k0 * e;
    k1 = k1 * e;
  } else if (!SteedCf2(mu, x, &k0, &k1)) {
    return false;
  }
  // e^-x I_mu from the Wronskian, scaled back to the order v.
  const long double i_mu = (1 / static_cast<long double>(x)) / (k1 + ratio * k0);
  *i = i_mu / lower;
  *i_scale = -8000LL * rescaled;
  if (k != nullptr) {
    // Forward recurrence K_(j+1) = K_(j-1) + (2j/x) K_j, stable upwards, rescaled by 2^-8000
    // whenever it grows past 2^8000.
    long double km = k0, kj = k1;
    if (n == 0) {
      kj = k0;
    } else {
      for (long double j = static_cast<long double>(mu) + 1; j < v - 0.5L; j += 1) {
        const long double next = km + j * two_over_x * kj;
        km = kj;
        kj = next;
        if (kj > 0x1p8000L) {
          km = km * 0x1p-8000L;
          kj = kj * 0x1p-8000L;
          *k_scale += 8000;
        }
      }
    }
    *k = kj;
  }
  return true;
}

}  // namespace sf
