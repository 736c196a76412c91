// Internal routine of the Struve function.
#pragma once

namespace sf {

// H_v(x) from its ascending series summed in double-double (x > 0), with an estimate of its
// absolute error in *err; full precision for x <= 35.
double StruveSeriesDD(double v, double x, double* err);

}  // namespace sf
