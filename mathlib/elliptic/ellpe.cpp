// Complete elliptic integral of the second kind E(m), taken at the complementary parameter m1 = 1 - m.
#include "elliptic/elliptic.h"

#include "elementary/elementary.h"
#include "foundations/math_error.h"
#include "foundations/series.h"

namespace sf {

namespace {

// E = P(m1) - ln(m1) m1 Q(m1) on 0 <= m1 <= 1: P and Q below. At m1 = 0 the logarithmic term
// vanishes and E = P(0) = 1.
// Polynomial part P(m1) of E, 0 <= m1 <= 1 (with ELOG, E within 1.2 ulp, measured).
// Coefficients as given with the method, not generated here.
constexpr double EPOLY[] = {
    0.0001535525773010133,
    0.0025088849216360204,
    0.008687868165658896,
    0.010735094905607619,
    0.007773954925167871,
    0.007583952894135147,
    0.011568843681057412,
    0.021831799601555724,
    0.05680519456178606,
    0.44314718056099084,
    1.0,
};
// Logarithmic part Q(m1) of E, 0 <= m1 <= 1.
// Coefficients as given with the method, not generated here.
constexpr double ELOG[] = {
    3.2795489857648585e-05,
    0.0010096279267935672,
    0.006506094899769275,
    0.016886216399331133,
    0.026176974245449364,
    0.03348339048882249,
    0.04271809265189315,
    0.0585936634471101,
    0.09374999971976443,
    0.2499999999998883,
};

}  // namespace

// E(1 - m1) for 0 <= m1 <= 1. Accuracy: the report's figures (docs/accuracy/figures.tsv).
double Ellpe(double x) {
  if (x <= 0 || x > 1) {
    if (x == 0) return 1.0;
    MathError("ellpe", DOMAIN);
    return 0.0;
  }
  if (x < 0x1p-60) {
    // Every step of Horner's rule rounds to its coefficient (none is more than 1.4 times the
    // next, so the product of the partial sum and x is below 2^-59 of the coefficient it is
    // added to), and P(x) is 1. x Q(x) |ln x| is below 2^-60 * 0.26 * 42 < 2^-56 (x |ln x|
    // grows with x here), under half the spacing of the doubles above 1: the result is 1,
    // without the logarithm and the subnormal products of the smallest x.
    return 1.0;
  }
  return PolyEval(x, EPOLY, 10) - Log(x) * (x * PolyEval(x, ELOG, 9));
}

}  // namespace sf
