// Kernels of Hyp2F1 beside Hyp2F1Series and Hyp2F1Transform (hypergeometric_internal.h): the
// power series summed in double-double and the connection formula to 1 - z with its limit forms.
#pragma once

#include "foundations/double_double.h"

namespace sf {

// 1/Gamma(z), 1/Gamma(z + eps) and the difference quotient (1/Gamma(z + eps) - 1/Gamma(z)) / eps,
// the last without dividing by eps (its limit, the derivative, at eps = 0). |eps| <= 0.5 and
// |z| <= 170.
struct RecipGammaDifference {
  double at_z;
  double at_z_eps;
  double quotient;
};
RecipGammaDifference RecipGammaDiff(double z, double eps);
// The same with z and z + eps given as pairs (so that z + eps near a pole keeps its digits).
RecipGammaDifference RecipGammaDiff(dd::DoubleDouble z, dd::DoubleDouble z_eps);

// Hyp2F1Series (hypergeometric_internal.h), returning as well whether its sum stopped where no
// later term can grow back (*settled) and its largest term against the sum (*growth).
double Hyp2F1SeriesChecked(double a, double b, double c, double x, double* err, bool* settled,
                           double* growth);

// Power series of 2F1(a, b; c; z) with parameters and argument as double-double pairs, each term
// and the sum in double-double. For |z| <= 1/2 (it converges for |z| < 1). err: relative error
// estimate of the rounded sum; 1.0 when the series does not settle within 5000 terms.
dd::DoubleDouble Hyp2F1SeriesDD(dd::DoubleDouble a, dd::DoubleDouble b, dd::DoubleDouble c,
                                dd::DoubleDouble z, double* err);
// 2F1(a, b; c; 1 - w) for 0 < w <= 1/2 (the argument of the series on the right), by the
// connection formula to w: with c - a - b = m + eps, m the nearest integer, a finite sum of m
// terms and a series whose terms are difference quotients in eps of gamma-function ratios, so
// that no term divides by eps or by a gamma function at its pole (m < 0 goes through Euler's
// transformation first). |a|, |b|, |c| <= 150. err: relative error estimate.
double Hyp2F1OneMinus(dd::DoubleDouble a, dd::DoubleDouble b, double c, dd::DoubleDouble w,
                      double* err);

// 2F1(a, b; c; x) for |x| < 1 by its power series in x, Euler's transformation or Pfaff's two
// transformations (the one of fewest terms among those whose largest term against the value is
// nearly the least), summed in double-double or a binary format of 192, 256 or 320 bits (the
// narrowest that holds the cancellation measured): for large parameters, whose
// terms far exceed the value. err: relative error estimate, 1 where no form settles within 4000
// terms (a NaN is returned then) or the cancellation passes 320 bits. pair_form: the form (0
// the series in x, 2 Pfaff's with (1-x)^-a) whose double-double sum the caller has already
// found short of the bound, with its estimate pair_err; -1 for none.
double Hyp2F1Wide(double a, double b, double c, double x, double* err, int pair_form = -1,
                  double pair_err = 1);

}  // namespace sf
