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

// Temme's series up to this x, Steed's continued fraction above. Temme's series is cheap (about 15
// terms) but its errors grow with x, from the double-precision factors of its first terms
// (measured 2.6 units up to 1.25, 4.1 on (1.25, 1.5], 15 near 2); Steed's fraction is accurate
// but needs about 240/x steps.
constexpr double TEMME_TO = 1.25;

}  // namespace

double KvLogEstimate(double v, double x) {
  const double w = Sqrt(v * v + x * x);
  return v * Log((v + w) / x) - w + 0.5 * Log(PI / (2 * w));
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
    KvTemme(mu, x, &k0, &k1);
    shift = x;
  } else if (!KvSteed(mu, x, &k0, &k1)) {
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

long double KvFromParts(long double m, double e_hi, double e_lo) {
  if (m == 0) return 0;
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
  constexpr long double LN_2_L = 0.693147180559945309417232121458176568L;
  const long double sum = (static_cast<long double>(Log(f)) + rest + j * LN_2_L) + e_lo;
  return static_cast<double>(sum + e_hi);
}

}  // namespace sf
