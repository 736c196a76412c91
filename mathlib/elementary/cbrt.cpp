// Cbrt(x): the real cube root, for either sign.
#include "elementary/elementary.h"
#include "foundations/fp.h"

namespace sf {

namespace {

// Quartic first guess for cbrt(f), 0.5 <= f < 1, evaluated in nested form (relative error
// below 1e-5, so that two Newton steps reach double precision).
constexpr double GUESS4 = -0.13466110473359522;
constexpr double GUESS3 = 0.5466460136639553;
constexpr double GUESS2 = -0.9543822477150945;
constexpr double GUESS1 = 1.1399983354717294;
constexpr double GUESS0 = 0.4023897956454475;

// Cube roots of 2^r for the remainder r of the exponent divided by three.
constexpr double CBRT2 = 1.2599210498948732;
constexpr double CBRT4 = 1.5874010519681996;
constexpr double CBRT_HALF = 0.7937005259840998;
constexpr double CBRT_QUARTER = 0.6299605249474366;

constexpr double ONE_THIRD = 0.3333333333333333;

}  // namespace

// Real cube root by two Newton steps from a polynomial guess. Accuracy: the report's figures
// (docs/accuracy/figures.tsv). NaNs, infinities and zeros come back unchanged; never reports.
double Cbrt(double x) {
  if (IsNan(x)) return x;
  if (!IsFinite(x)) return x;
  if (x == 0) return x;

  int sign = 1;
  if (!(x > 0)) {
    sign = -1;
    x = -x;
  }
  const double z = x;

  int e = 0;
  const double f = Frexp(x, &e);  // x = f 2^e, 0.5 <= f < 1
  double y = (((GUESS4 * f + GUESS3) * f + GUESS2) * f + GUESS1) * f + GUESS0;

  // cbrt(2^e) = 2^q cbrt(2^r), e = 3q + r, the division truncated toward zero.
  int new_e;
  if (e >= 0) {
    const int q = e / 3;
    const int r = e - 3 * q;
    if (r == 1) y = y * CBRT2;
    if (r == 2) y = y * CBRT4;
    new_e = q;
  } else {
    const int m = -e;
    const int q = m / 3;
    const int r = m - 3 * q;
    if (r == 1) y = y * CBRT_HALF;
    if (r == 2) y = y * CBRT_QUARTER;
    new_e = -q;
  }
  y = Ldexp(y, new_e);

  // Newton's steps for y^3 = z.
  y = y - (y - z / (y * y)) * ONE_THIRD;
  y = y - (y - z / (y * y)) * ONE_THIRD;

  if (sign < 0) y = -y;
  return y;
}

}  // namespace sf
