// Logarithm, exponential and log-gamma in long double for the prefactors of the 1F1 expansions
// with large parameters, where a sum of logarithms of 10^7 must keep 1e-14 absolute.
#include <cmath>

#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "gamma/gamma.h"
#include "hypergeometric/hyper_geo_internal.h"

namespace sf {

namespace {

constexpr long double LN2_LO = 2.319046813846299558417771e-17L;  // ln 2 - LN_2
constexpr long double LOG_PI = 1.144729885849400174143427351353058712L;
constexpr long double HALF_LOG_TWO_PI = 0.918938533204672741780329736405617639L;
constexpr long double ULP_L = 0x1p-63L;

long double AbsL(long double v) {
  return v < 0 ? -v : v;
}

}  // namespace

// ln v for v > 0: v = m 2^e with m in [sqrt(1/2), sqrt(2)), ln m = 2 atanh(s), s = (m-1)/(m+1),
// |s| <= 0.172, by its series to s^29 (the next term below 2^-70).
long double LogLong(long double v) {
  int e = 0;
  long double m = std::frexp(v, &e);  // exact: v = m 2^e, m in [1/2, 1)
  if (m < SQRT_1_2) {
    m = 2 * m;
    e = e - 1;
  }
  const long double s = (m - 1) / (m + 1);
  const long double s2 = s * s;
  long double sum = 0;
  for (int k = 14; k >= 1; --k) sum = (sum + 1.0L / (2 * k + 1)) * s2;
  return 2 * s * (1 + sum) + (static_cast<long double>(e) * LN_2 + e * LN2_LO);
}

// e^v for |v| below about 11000: v = k ln 2 + r, |r| <= ln(2)/2 (k LN_2 exact in 64 bits for
// |k| < 2^11), e^r by its Taylor series to r^18.
long double ExpLong(long double v) {
  const double k = Round(static_cast<double>(v / LN_2));
  const long double r = (v - k * static_cast<long double>(LN_2)) - k * LN2_LO;
  long double sum = 1;
  for (int n = 18; n >= 1; --n) sum = 1 + sum * r / n;
  return std::ldexp(sum, static_cast<int>(k));  // exact scaling
}

// ln |Gamma(z)| in long double, its sign in *sign, and its absolute error bound in *err:
// |z| <= 170 the log of the double Gamma value; above, Stirling's series to z^-11; below -170 the
// reflection formula with the fraction of z (exact) in the sine.
long double LogGammaLong(double z, int* sign, long double* err) {
  if (Abs(z) < 0.5) {  // Gamma(z) = Gamma(1 + z) / z, also for z too small for Gamma itself
    const double g = Gamma(1 + z);
    *sign = (g < 0) != (z < 0) ? -1 : 1;
    *err = 8 * MACH_EPS;
    return LogLong(Abs(g)) - LogLong(Abs(z));
  }
  if (Abs(z) <= 170) {
    const double g = Gamma(z);
    *sign = g < 0 ? -1 : 1;
    *err = 8 * MACH_EPS;
    return LogLong(Abs(g));
  }
  const double w = z > 0 ? z : 1 - z;  // exact below 2^52
  const long double lw = LogLong(w);
  const long double iw = 1.0L / w, iw2 = iw * iw;
  const long double series =
      iw * (1.0L / 12 +
            iw2 * (-1.0L / 360 +
                   iw2 * (1.0L / 1260 +
                          iw2 * (-1.0L / 1680 + iw2 * (1.0L / 1188 + iw2 * (-691.0L / 360360))))));
  const long double stirling = (w - 0.5L) * lw - w + HALF_LOG_TWO_PI + series;
  *err = 4 * ULP_L * (AbsL((w - 0.5L) * lw) + w);
  if (z > 0) {
    *sign = 1;
    return stirling;
  }
  const double n = Round(z);
  const double r = z - n;  // exact
  const double sine = Sin(PI * r);
  const bool odd = n - 2 * Floor(n / 2) != 0;
  *sign = ((sine < 0) != odd) ? -1 : 1;
  *err = *err + 4 * MACH_EPS;
  return LOG_PI - LogLong(Abs(sine)) - stirling;
}

long double ExpTimesPowerOfTwo(double x, int k) {
  return ExpLong((x + k * static_cast<long double>(LN_2)) + k * LN2_LO);
}

}  // namespace sf
