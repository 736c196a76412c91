// Log10(x): the common (base-10) logarithm.
#include "elementary/elementary.h"
#include "elementary/log_internal.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/series.h"

namespace sf {

namespace {

// log(1 + t) = t - t^2/2 + t^3 P(t) / Q(t), 1/sqrt(2) - 1 <= t < sqrt(2) - 1; relative error of
// the form 2.4e-18, Log10 through it measured 1.11 ulp.
// Coefficients as given with the method, not generated here.
constexpr double LOG10_P[] = {
    4.584829484581434e-05,
    0.4985310672540507,
    6.563120937699929,
    29.787742509798694,
    60.61271344677672,
    56.73492873917543,
    19.889244657287406,
};
constexpr double LOG10_Q[] = {
    15.031418263425,
    82.74104492224352,
    220.66438498212193,
    307.25418997953005,
    214.95558669642296,
    59.66773397186222,
};

// log10(e) = L10E_HIGH + L10E_LOW and log10(2) = L102_HIGH + L102_LOW; the high parts have few
// significant bits, so that their products with t, u and e lose little or nothing.
constexpr double L10E_HIGH = 0.43359375;
constexpr double L10E_LOW = 0.0007007319032518276;
constexpr double L102_HIGH = 0.30078125;
constexpr double L102_LOW = 0.0002487456639811952;

}  // namespace

// Base-10 logarithm. Accuracy: the report's figures (docs/accuracy/figures.tsv). Zero reports
// "Log10" SING and gives -infinity; a negative argument reports "Log10" DOMAIN and gives NAN_VALUE.
double Log10(double x) {
  double special = 0;
  if (LogSpecialCase(x, "Log10", &special)) return special;

  int e = 0;
  const double f = Frexp(x, &e);  // x = f 2^e, 0.5 <= f < 1

  // x = (1 + t) 2^e with 1 + t in [1/sqrt(2), sqrt(2)).
  const double t = LogMantissa(f, &e);
  const double s = t * t;
  double u = t * (s * PolyEval(t, LOG10_P, 6) / PolyEval1(t, LOG10_Q, 6));
  u = u - Ldexp(s, -1);  // log(1 + t) = t + u

  // log10 x = (t + u) log10(e) + e log10(2), the small products first.
  double z = (t + u) * L10E_LOW;
  z = z + u * L10E_HIGH;
  z = z + t * L10E_HIGH;
  z = z + e * L102_LOW;
  z = z + e * L102_HIGH;
  return z;
}

}  // namespace sf
