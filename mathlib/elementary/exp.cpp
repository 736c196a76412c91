// Exp(x): the natural exponential e^x.
#include "elementary/elementary.h"
#include "foundations/bits.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/series.h"

namespace sf {

namespace {

// e^r = 1 + 2 r P(r^2) / (Q(r^2) - r P(r^2)), |r| <= ln2/2: a rational form of
// r / tanh(r/2) = Q/P; relative error of the form 1.0e-19. Exp through it measured 0.76 ulp
// for |x| <= 2.
// Coefficients as given with the method, not generated here.
constexpr double EXP_P[] = {
    0.00012617719307481058,
    0.030299440770744195,
    1.0,
};
constexpr double EXP_Q[] = {
    3.0019850513866446e-06,
    0.002524483403496841,
    0.22726554820815503,
    2.0,
};

// ln 2 split so that n * LN2_HIGH is exact for every |n| < 2^14: the high part has its low 38
// fraction bits zero.
constexpr double LN2_HIGH = 0.693145751953125;
constexpr double LN2_LOW = 1.4286068203094173e-06;

}  // namespace

// e^x. Accuracy: the report's figures (docs/accuracy/figures.tsv). Above LOG_MAX the result is
// +infinity and below LOG_MIN 0, without a report. NaNs come back unchanged.
double Exp(double x) {
  if ((bits::ToBits(x) & ~bits::SIGN_MASK) < bits::ToBits(0x1p-53)) {
    // Below 2^-53 the reduction leaves n = 0 and r = x, P and Q round to their constant terms,
    // q - p = 2 - x rounds to 2 and 2p/2 is x: the result is 1 + x rounded, as below, without
    // the square of x (subnormal below 1e-154) and the division. |x| is compared through its
    // bits: with Abs and a floating comparison the subnormal results took twice as long
    // (measured; the code around the call of LdexpSlow is the same).
    return 1 + x;
  }
  if (IsNan(x)) return x;
  if (x > LOG_MAX) return INF_VALUE;
  if (x < LOG_MIN) return 0.0;

  // x = n ln2 + r, |r| <= ln2/2; n is the nearest integer to x log2(e).
  const double px = Floor(LOG2_E * x + 0.5);
  const int n = static_cast<int>(px);
  double r = x - px * LN2_HIGH;  // exact product
  r = r - px * LN2_LOW;

  const double s = r * r;
  const double p = r * PolyEval(s, EXP_P, 2);
  const double q = PolyEval(s, EXP_Q, 3);
  const double y = 1 + 2 * p / (q - p);
  return Ldexp(y, n);
}

}  // namespace sf
