// K1(x): the modified Bessel function of the second kind of order one.
#include "bessel/bessel.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/math_error.h"
#include "foundations/series.h"

namespace sf {

namespace {

// x (K1(x) - ln(x/2) I1(x)), 0 < x <= 2, in w = x^2 - 2; 11 terms. K1 measured 7.6 ulp on (0, 2].
constexpr double KA1[11] = {
    -7.023863479386288e-18,
    -2.427449850519366e-15,
    -6.666901694199329e-13,
    -1.4114883926335278e-10,
    -2.213387630734726e-08,
    -2.4334061415659684e-06,
    -0.0001730288957513052,
    -0.006975723859639864,
    -0.12261118082265715,
    -0.3531559607765449,
    1.5253002273389478,
};

// e^x sqrt(x) K1(x), x > 2, in w = 8/x - 2; 25 terms, fitted by tools/chebfit.py. K1 measured
// 3.7 ulp on (2, 700].
constexpr double KB1[25] = {
    -5.756744483665017e-18,  1.7940510478863572e-17,  -5.689462849193648e-17,
    1.8380935752430455e-16,  -6.057047270643018e-16,  2.038703166239861e-15,
    -7.0198370892147685e-15, 2.4771544242195988e-14,  -8.976705182010146e-14,
    3.348419666052243e-13,   -1.2891739609498229e-12, 5.139639673482343e-12,
    -2.129967838427791e-11,  9.218315187605315e-11,   -4.1903547593419254e-10,
    2.0150497551970347e-09,  -1.0345762465678097e-08, 5.7410841254500495e-08,
    -3.5019606030878126e-07, 2.406484947837217e-06,   -1.936197974166083e-05,
    0.00019521551847135162,  -0.002857816859622779,   0.10392373657681724,
    2.7206261904844427,
};

}  // namespace

// K1(x) for x > 0; x <= 0 is a domain error. Max error measured 7.6 ulp on (0, 2] (1.3 ulp on
// [1e-300, 0.01]) and 3.7 ulp on (2, 700]. Below about 5.6e-309 the result overflows to
// +infinity; at the smallest subnormal x/2 rounds to zero and the domain error is reported.
double K1(double x) {
  const double z = 0.5 * x;
  if (z <= 0) {  // zero included: the pole is reported as a domain error
    MathError("k1", DOMAIN);
    return NUM_MAX;
  }
  if (x <= 2) return Log(z) * I1(x) + ChebEval(x * x - 2, KA1, 11) / x;
  return Exp(-x) * ChebEval(8 / x - 2, KB1, 25) / Sqrt(x);
}

}  // namespace sf
