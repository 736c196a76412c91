// Sqrt(x): the square root.
#include "elementary/elementary.h"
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
