// Internal routines of the power function Pow.
#pragma once

namespace sf {

// x^n by repeated squaring: internal to Pow, which passes integer x and |n| < 32768 only.
double Powi(double x, int n);
// The largest multiple of 1/16 not above t (Pow's split of y log2 x), out of line for the tests.
double FloorToSixteenth(double t);

}  // namespace sf
