// The two hypergeometric summations behind the Struve function.
#pragma once

namespace sf {

// Sum of 1F2(a; b, c; x) with a relative error estimate in *err (1e38 when the sum failed).
double StruveSeries(double a, double b, double c, double x, double* err);
// Sum of the divergent 3F0(a, b, c; ; x) up to its smallest term, with a relative error estimate
// in *err (1e38 when the sum failed).
double StruveAsymptotic(double a, double b, double c, double x, double* err);

}  // namespace sf
