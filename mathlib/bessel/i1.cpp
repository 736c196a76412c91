// I1(x): the modified Bessel function of the first kind of order one.
#include "bessel/bessel.h"
#include "elementary/elementary.h"
#include "foundations/fp.h"
#include "foundations/series.h"

namespace sf {

namespace {

// e^-x I1(x) / x, 0 <= x <= 8, in w = x/2 - 2; 29 terms, fitted by tools/chebfit.py. I1
// measured 10.5 ulp on [-8, 8], most of it near 8, where the series cancels.
constexpr double IA1[29] = {
    2.7779141127610464e-18,  -2.111421214358166e-17,  1.5536319577362005e-16,
    -1.1055969477353862e-15, 7.600684294735408e-15,   -5.042185504727912e-14,
    3.223793365945575e-13,   -1.9839743977649436e-12, 1.1736186298890901e-11,
    -6.663489723502027e-11,  3.625590281552117e-10,   -1.8872497517228294e-09,
    9.381537386495773e-09,   -4.445059128796328e-08,  2.0032947535521353e-07,
    -8.568720264695455e-07,  3.4702513081376785e-06,  -1.3273163656039436e-05,
    4.781565107550054e-05,   -0.00016176081582589674, 0.0005122859561685758,
    -0.0015135724506312532,  0.004156422944312888,    -0.010564084894626197,
    0.024726449030626516,    -0.05294598120809499,    0.1026436586898471,
    -0.17641651835783406,    0.25258718644363365,
};

// e^-x sqrt(x) I1(x), x > 8, in w = 32/x - 2; 25 terms, fitted by tools/chebfit.py. I1 measured
// 2.5 ulp for 8 < |x| <= 700.
constexpr double IB1[25] = {
    7.517296310842105e-18,   4.414348323071708e-18,   -4.6503053684893586e-17,
    -3.209525921993424e-17,  2.96262899764595e-16,    3.3082023109209285e-16,
    -1.8803547755107825e-15, -3.8144030724370075e-15, 1.0420276984128802e-14,
    4.272440016711951e-14,   -2.1015418427726643e-14, -4.0835511110921974e-13,
    -7.198551776245908e-13,  2.0356285441470896e-12,  1.4125807436613782e-11,
    3.2526035830154884e-11,  -1.8974958123505413e-11, -5.589743462196584e-10,
    -3.835380385964237e-09,  -2.6314688468895196e-08, -2.512236237870209e-07,
    -3.882564808877691e-06,  -0.00011058893876262371, -0.009761097491361469,
    0.7785762350182801,
};

// Below it the series part of I1 is its value at 0 (see I1).
constexpr double TINY = 0x1p-53;

}  // namespace

// I1(x) for every real x; odd. Accuracy: the report's figures (docs/accuracy/figures.tsv). Above
// LOG_MAX, where e^x overflows but I1 does not yet (up to about 713.98), e^(x/2) is applied twice;
// beyond, the result is an infinity of the sign of x.
double I1(double x) {
  const double z = Abs(x);
  if (z > LOG_MAX) {
    if (!(z < 714)) return x < 0 ? -INF_VALUE : INF_VALUE;
    const double h = Exp(0.5 * z);
    const double r = (h * (ChebEval(32 / z - 2, IB1, 25) / Sqrt(z))) * h;
    return x < 0 ? -r : r;
  }
  double r;
  if (z < TINY) {
    // Below 2^-53 the Chebyshev argument z/2 - 2 rounds to -2 and Exp(z) to 1 (its reduction
    // leaves r = z, and 1 + 2z/(2 - z) rounds to 1): the product is the sum at 0 times z, the
    // sum computed once (without the 29-term recurrence and Exp on every call).
    static const double series_at_zero = ChebEval(-2.0, IA1, 29);
    r = series_at_zero * z;
  } else if (z <= 8) {
    r = ChebEval(0.5 * z - 2, IA1, 29) * z * Exp(z);
  } else {
    r = Exp(z) * ChebEval(32 / z - 2, IB1, 25) / Sqrt(z);
  }
  if (x < 0) r = -r;
  return r;
}

}  // namespace sf
