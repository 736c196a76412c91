// Powi(x, n): a double raised to an integer power by repeated squaring.
#include <cstdint>

#include "elementary/elementary.h"
#include "elementary/pow_internal.h"
#include "foundations/bits.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

namespace {

// ln2 max |2.914213562373095 u - 0.5 - log2(f)| = 0.0013272 over 0.5 <= f < 1, rounded up: the
// error of the logarithm estimate per unit of |n|.
constexpr double ESTIMATE_SLACK = 0.0014;

// w when the lowest bit of k is set, else 1 (whose product is exact), chosen through the bits:
// a branch on the bits of a random k mispredicts.
inline double BitFactor(double w, unsigned k) {
  const std::uint64_t one = bits::ToBits(1.0);
  const std::uint64_t take = -static_cast<std::uint64_t>(k & 1);
  return bits::FromBits(one ^ ((bits::ToBits(w) ^ one) & take));
}

// x^k, k >= 1, by squaring: one rounding per product.
double SquarePower(double x, unsigned k) {
  double result = (k & 1) ? x : 1.0;
  double w = x;
  k >>= 1;
  while (k != 0) {
    w = w * w;
    result = result * BitFactor(w, k);
    k >>= 1;
  }
  return result;
}

// The same for 32 <= k < 1024 with nine squarings whatever k, so that the loop does not
// mispredict its end: the squarings past the top bit of k are multiplied in as 1.
double SquarePowerBelow1024(double x, unsigned k) {
  double result = (k & 1) ? x : 1.0;
  double w = x;
#pragma GCC unroll 9
  for (int bit = 1; bit < 10; ++bit) {
    w = w * w;
    result = result * BitFactor(w, k >> bit);
  }
  return result;
}

// x^k by the form that suits k.
inline double Squarings(double x, unsigned k) {
  return (k >= 32 && k < 1024) ? SquarePowerBelow1024(x, k) : SquarePower(x, k);
}

}  // namespace

// x^n for n other than INT_MIN. Internal to Pow, which calls it only for integer x and
// |n| < 32768. An estimate of log|x^n| screens overflow ("powi" OVERFLOW, +-infinity) and
// underflow (+-0, no report) before the squarings. For integer x the result is exact whenever
// x^n is an integer below 2^53 (every product is then an exact integer); otherwise each product
// rounds: measured 21 ulp, and 108 ulp for results below 2^-1015, where the base is inverted
// first and the rounding of 1/x is raised to the power |n|. For other bases (not passed by Pow)
// each squaring doubles the relative error it inherits, so the error grows about as |n|/2 ulp:
// 32 ulp for |n| <= 64 and 1.8e4 ulp for |n| < 32768.
double Powi(double x, int n) {
  if (x == 0) {
    if (n == 0) return 1.0;
    if (n < 0) return INF_VALUE;
    if (n & 1) return x;  // keeps the sign of the zero
    return 0.0;
  }
  if (n == 0) return 1.0;
  if (n == -1) return 1 / x;

  bool negative_base = false;
  if (x < 0) {
    negative_base = true;
    x = -x;
  }
  const unsigned k = n < 0 ? -static_cast<unsigned>(n) : static_cast<unsigned>(n);
  if ((k & 1) == 0) negative_base = false;  // an even power is positive

  // Estimate L of log(x^n) from x = f 2^p: (p - 1) n ln2 when that is small and not zero, else a
  // first-order fit of log2(f) around 1/sqrt(2). 64-bit product: p n may leave the int range.
  // Both forms lie within (|p| + 1) |n| ln2 of zero (2.914213562373095 u - 0.5 is in [-1, 0]):
  // for (|p| + 1) |n| <= 1000 that is inside (-694, 694), where none of the tests below (nor the
  // check of the slack) takes effect, and L = 0 stands for the estimate.
  int p = 0;
  const double f = Frexp(x, &p);
  double L = 0;
  if (k > 1000 || (static_cast<unsigned>(p < 0 ? -p : p) + 1) * k > 1000) {
    const std::int64_t t = std::int64_t{p - 1} * k;
    if (t == 0 || t > 64 || t < -64) {
      const double u = (f - SQRT_1_2) / (f + SQRT_1_2);
      L = (2.914213562373095 * u - 0.5 + p) * n * LN_2;
      // The fit of log2(f) puts L off by up to ESTIMATE_SLACK |n|: next to a limit that
      // misjudges results in range (3^646 = 1.66e308 taken for an overflow, 3^-678 for an
      // underflow), so there the true logarithm decides.
      const double slack = ESTIMATE_SLACK * k;
      if (IsFinite(x) && (Abs(L - LOG_MAX) < slack || Abs(L - LOG_MIN) < slack)) L = Log(x) * n;
    } else {
      L = t * LN_2;  // |log x^n| < 90 here: far from the limits
    }
  }

  double result;
  if (L > LOG_MAX) {
    MathError("powi", OVERFLOW);
    result = INF_VALUE;
  } else if (L < LOG_MIN) {
    result = 0.0;
  } else if (n > 0) {
    result = Squarings(x, k);
  } else if (L < 2 - LOG_MAX) {
    // A tiny result: invert first, so that the squarings of a large x do not overflow.
    result = Squarings(1 / x, k);
  } else {
    result = Squarings(x, k);
    // The estimate may miss a result below 1/NUM_MAX, whose reciprocal x^k overflows: 1/inf
    // would give 0 for a representable value, so the inverted base is squared instead.
    result = (result == INF_VALUE) ? Squarings(1 / x, k) : 1 / result;
  }

  if (negative_base) result = (result == 0) ? NEG_ZERO : -result;
  return result;
}

}  // namespace sf
