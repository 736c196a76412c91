// Sine and cosine integrals Si(x) = integral of sin t / t over [0, x] and
// Ci(x) = gamma + ln x + integral of (cos t - 1)/t over [0, x].
#include "integrals/integrals.h"

#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/series.h"

namespace sf {

namespace {

// Below it the ratio P/Q of Si(x)/x rounds to 1 (see SineCosineIntegrals).
constexpr double SI_TINY = 0x1p-30;

// Si(x)/x = P(x^2)/Q(x^2), 0 < x <= 4; Si within 2.9 ulp, measured.
// Coefficients as given with the method, not generated here.
constexpr double SI_SMALL_P[] = {
    -8.391678279103039e-11,
    4.625917144270128e-08,
    -9.757593038436328e-06,
    0.0009769454381704354,
    -0.04134703162294066,
    1.0,
};
constexpr double SI_SMALL_Q[] = {
    2.0326926619595193e-12,
    1.279978911799433e-09,
    4.418278428012189e-07,
    9.964121220438756e-05,
    0.01420852393261499,
    1.0,
};
// (Ci(x) - ln x - gamma)/x^2 = P(x^2)/Q(x^2), 0 < x <= 4; Ci within 4.6 ulp of 1, measured.
// Coefficients as given with the method, not generated here.
constexpr double CI_SMALL_P[] = {
    2.0252400238910228e-11,
    -1.3524950491579076e-08,
    3.593250514199931e-06,
    -0.0004740072068734079,
    0.028915965260755523,
    -1.0,
};
constexpr double CI_SMALL_Q[] = {
    4.077460400618806e-12,
    3.067809975818878e-09,
    1.2321035568588342e-06,
    0.00031744202477503275,
    0.051002805623644606,
    4.0,
};

// The auxiliary functions of Si = pi/2 - f cos x - g sin x and Ci = f sin x - g cos x, with
// z = 1/x^2: f = P(z)/(x Q(z)) and g = z P(z)/Q(z), Q monic. With them Si is within 1.4 ulp and Ci
// within 3.1 ulp of 1/x (its envelope), measured over 4 < x <= 1e3.
// f, 4 < x < 8.
// Coefficients as given with the method, not generated here.
constexpr double AUX_F_P_4[] = {
    4.236128628922166,
    5.4593771716181285,
    1.6208328770153833,
    0.16700661183132304,
    0.006810201324725182,
    0.00010893658065032867,
    5.489002234213736e-07,
};
constexpr double AUX_F_Q_4[] = {
    8.16496634205391,
    7.308288225055645,
    1.867922579501842,
    0.1787920529631499,
    0.007017106683227897,
    0.00011003435715391573,
    5.489002527562557e-07,
};
// g, 4 < x < 8.
// Coefficients as given with the method, not generated here.
constexpr double AUX_G_P_4[] = {
    0.08710016989731142,
    0.6113791099522193,
    0.3971802963923375,
    0.07485277376284691,
    0.005388686814621773,
    0.00016199979459893403,
    1.9796387414096365e-06,
    7.825790407440903e-09,
};
constexpr double AUX_G_Q_4[] = {
    1.6440220241335535,
    0.666296701268988,
    0.09887717612776888,
    0.006223963454417684,
    0.0001732210814741771,
    2.0265918208634397e-06,
    7.825792189335346e-09,
};
// f, x >= 8.
// Coefficients as given with the method, not generated here.
constexpr double AUX_F_P_8[] = {
    0.4558808734704653,
    0.7137152741001467,
    0.16030015822231947,
    0.01160642294081244,
    0.00034955644244785906,
    4.8621543082645475e-06,
    3.200927900910049e-08,
    9.41779576128513e-11,
    9.70507110881952e-14,
};
constexpr double AUX_F_Q_8[] = {
    0.9174636118736841,
    0.17868554533207454,
    0.012225359477197129,
    0.00035869648188185157,
    4.924350643178815e-06,
    3.21956939101046e-08,
    9.437205903502767e-11,
    9.70507110881952e-14,
};
// g, x >= 8.
// Coefficients as given with the method, not generated here.
constexpr double AUX_G_P_8[] = {
    0.6973599534432762,
    0.33041097930563207,
    0.03848787676499743,
    0.001717182390523479,
    3.4894116550227946e-05,
    3.471311670841167e-07,
    1.7040445278204452e-09,
    3.859459254302766e-12,
    3.1404009894636335e-15,
};
constexpr double AUX_G_Q_8[] = {
    1.6854889881101165,
    0.48785225869530496,
    0.04679131942596258,
    0.0019028442667439953,
    3.684755044425611e-05,
    3.5704322344374083e-07,
    1.7269374896631615e-09,
    3.878301660239547e-12,
    3.1404009894636335e-15,
};

}  // namespace

// Si(x) and Ci(|x|). Max error measured: Si 2.9 ulp for |x| <= 4 and 1.4 ulp above, to 1e3;
// Ci 1 ulp for |x| <= 0.3, then, as an absolute error since Ci has zeros, 4.6 ulp of 1 up to 4
// and 3.1 ulp of 1/|x| above. Beyond about 1e9 the accuracy is that of Sin and Cos, which report
// their total loss of precision.
int SineCosineIntegrals(double x, double* si, double* ci) {
  bool negative = false;
  if (!(x >= 0)) {  // negative, or a NaN
    negative = true;
    x = -x;
  }
  if (x == 0 || IsNan(x)) {
    *si = 0;
    if (ci != nullptr) *ci = -NUM_MAX;  // the logarithmic pole of Ci, kept finite
    return 0;
  }
  if (x <= 4) {
    const double z = x * x;
    double s;
    if (x < SI_TINY) {
      // Below 2^-30 both polynomials of Si round to their constant terms, 1 (z < 2^-60 times
      // any partial sum of Horner's rule is far below 2^-54), so (x * 1) / 1 is x.
      s = x;
    } else {
      s = (x * PolyEval(z, SI_SMALL_P, 5)) / PolyEval(z, SI_SMALL_Q, 5);
    }
    *si = negative ? -s : s;
    if (ci != nullptr) {
      const double c = (z * PolyEval(z, CI_SMALL_P, 5)) / PolyEval(z, CI_SMALL_Q, 5);
      *ci = (Log(x) + EULER_GAMMA) + c;
    }
    return 0;
  }
  const double s = Sin(x);
  const double c = Cos(x);
  const double z = 1 / (x * x);
  double f;
  double g;
  if (x < 8) {
    f = PolyEval(z, AUX_F_P_4, 6) / (x * PolyEval1(z, AUX_F_Q_4, 7));
    g = z * PolyEval(z, AUX_G_P_4, 7) / PolyEval1(z, AUX_G_Q_4, 7);
  } else {
    f = PolyEval(z, AUX_F_P_8, 8) / (x * PolyEval1(z, AUX_F_Q_8, 8));
    g = z * PolyEval(z, AUX_G_P_8, 8) / PolyEval1(z, AUX_G_Q_8, 9);
  }
  const double value = PI_2 - f * c - g * s;
  *si = negative ? -value : value;
  if (ci != nullptr) *ci = f * s - g * c;
  return 0;
}

}  // namespace sf
