// I0(x): the modified Bessel function of the first kind of order zero.
#include "bessel/bessel.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/series.h"

namespace sf {

namespace {

// e^-x I0(x), 0 <= x <= 8, in w = x/2 - 2; 30 terms, fitted by tools/chebfit.py. I0 measured
// 3.8 ulp on [-8, 8].
constexpr double IA0[30] = {
    -4.4153416464793395e-18, 3.3307945188222384e-17, -2.431279846547955e-16, 1.715391285555133e-15,
    -1.1685332877993451e-14, 7.676185498604936e-14,  -4.856446783111929e-13, 2.95505266312964e-12,
    -1.726826291441556e-11,  9.675809035373237e-11,  -5.189795601635263e-10, 2.6598237246823866e-09,
    -1.300025009986248e-08,  6.046995022541919e-08,  -2.670793853940612e-07, 1.1173875391201037e-06,
    -4.4167383584587505e-06, 1.6448448070728896e-05, -5.754195010082104e-05, 0.00018850288509584165,
    -0.0005763755745385824,  0.0016394756169413357,  -0.004324309995050576,  0.010546460394594998,
    -0.02373741480589947,    0.04930528423967071,    -0.09490109704804764,   0.17162090152220877,
    -0.3046826723431984,     0.6767952744094761,
};

// e^-x sqrt(x) I0(x), x > 8, in w = 32/x - 2; 25 terms, fitted by tools/chebfit.py. I0 measured
// 3.0 ulp for 8 < |x| <= 700.
constexpr double IB0[25] = {
    -7.233180487874754e-18,  -4.830504485944182e-18,  4.46562142029676e-17,
    3.461222867697461e-17,   -2.8276239805165836e-16, -3.425485619677219e-16,
    1.7725601330565263e-15,  3.8116806693526224e-15,  -9.554846698828307e-15,
    -4.150569347287222e-14,  1.54008621752141e-14,    3.8527783827421426e-13,
    7.180124451383666e-13,   -1.7941785315068062e-12, -1.3215811840447713e-11,
    -3.1499165279632416e-11, 1.1889147107846439e-11,  4.94060238822497e-10,
    3.3962320257083865e-09,  2.266668990498178e-08,   2.0489185894690638e-07,
    2.8913705208347567e-06,  6.889758346916825e-05,   0.0033691164782556943,
    0.8044904110141088,
};

// Below it I0 is its value at 0 to the last bit (see I0).
constexpr double TINY = 0x1p-53;

}  // namespace

// I0(x) for every real x; even. Accuracy: the report's figures (docs/accuracy/figures.tsv). Above
// LOG_MAX, where e^x overflows but I0 does not yet (up to about 713.98), e^(x/2) is applied twice;
// beyond, the result is +infinity.
double I0(double x) {
  if (x < 0) x = -x;
  if (x > LOG_MAX) {
    if (!(x < 714)) return x == x ? INF_VALUE : x;
    const double h = Exp(0.5 * x);
    return (h * (ChebEval(32 / x - 2, IB0, 25) / Sqrt(x))) * h;
  }
  if (x < TINY) {
    // Below 2^-53 the Chebyshev argument x/2 - 2 rounds to -2 and Exp(x) to 1 (its reduction
    // leaves r = x, and 1 + 2x/(2 - x) rounds to 1), so the sum is the one at 0; it is computed
    // once (without the subnormal x/2 and the 30-term recurrence on every call).
    static const double at_zero = ChebEval(-2.0, IA0, 30);
    return at_zero;
  }
  if (x <= 8) return Exp(x) * ChebEval(0.5 * x - 2, IA0, 30);
  return Exp(x) * ChebEval(32 / x - 2, IB0, 25) / Sqrt(x);
}

}  // namespace sf
