// Sqrt(x): the square root.
#include <cstdint>

#include "elementary/elementary.h"
#include "foundations/bits.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

namespace {

// Linear first guess for sqrt(f), 0.5 <= f < 1 (relative error below 0.0075), so that
// three Newton steps reach double precision.
constexpr double GUESS_SLOPE = 0.5901620670906446;
constexpr double GUESS_INTERCEPT = 0.417307599638865;

}  // namespace

// Square root by three Newton steps from a linear guess (not always correctly rounded). Accuracy:
// the report's figures (docs/accuracy/figures.tsv). Both zeros give +0; a negative argument or a
// NaN reports "Sqrt" DOMAIN and gives NAN_VALUE.
double Sqrt(double x) {
  if (x > 0) {
    if (x == INF_VALUE) return x;
    if (x < 0x1p-1022) {
      // A subnormal x = m 2^-1074: every step below on x 2^54 = m 2^-1020 (normal, formed from
      // the integer m without a subnormal operand) is the same step on x scaled by 2^54 or 2^27,
      // with no result outside the normal range in either (sqrt x is above 2^-538), so that
      // scaling back by 2^-27 gives the same bits, without the subnormal operands (slow on some
      // processors) in Frexp and in each division.
      const double m = static_cast<double>(static_cast<std::int64_t>(bits::ToBits(x)));
      return Sqrt(m * 0x1p-1020) * 0x1p-27;
    }
    int e = 0;
    const double f = Frexp(x, &e);  // x = f 2^e, 0.5 <= f < 1
    double y = GUESS_SLOPE * f + GUESS_INTERCEPT;
    if (e & 1) y = y * SQRT_2;
    // sqrt(2^e) = 2^(e >> 1) for even e, and sqrt(2) 2^(e >> 1) for odd e (>> rounds down).
    y = Ldexp(y, e >> 1);
    // Newton's steps for y^2 = x; each one roughly doubles the correct bits.
    y = (y + x / y) * 0.5;
    y = (y + x / y) * 0.5;
    y = (y + x / y) * 0.5;
    return y;
  }
  if (x >= 0) return 0.0;     // +0 and -0 alike
  MathError("Sqrt", DOMAIN);  // x < 0, -infinity or NaN
  return NAN_VALUE;
}

}  // namespace sf
