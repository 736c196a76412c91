// The large-argument kernels of the Bessel functions of orders 0 and 1 (J0, J1, Y0, Y1).
#pragma once

#include "elementary/elementary.h"

namespace sf {

// x above which the large-argument forms take the phase from Sin and Cos of x itself. Up to it
// x - pi/4 (or x - 3pi/4) is rounded to double, a phase error of at most 2^-44 (below 2^10), 256
// units of the modulus 2^-52 sqrt(J^2 + Y^2); with the rest, measured at most 280 units on
// (5, 1e3]. Beyond, that rounding would grow with x (590 units at 1030, 3.4e8 near 1e9).
inline constexpr double PHASE_OF_X_LIMIT = 1000;

// Above 2^30 (RADIAN_TLOSS_LIMIT) Sin and Cos report TLOSS and give 0. In the forms below p * 0 is
// then +0 (p near 1), and so is its sum with or difference from wq * 0 (+0 or -0, by the sign of
// Q): the result is +0 without the rational terms. Both functions are still called, in the order the form takes
// them (the sine first for the second kind), for their reports.
inline double LostPhase(double x, bool second_kind) {
  if (second_kind) {
    (void)Sin(x);
    (void)Cos(x);
  } else {
    (void)Cos(x);
    (void)Sin(x);
  }
  return 0.0;
}

// J0(x) (second_kind false) or Y0(x) (true) for x > 5, from the modulus-and-phase form
// sqrt(2/(pi x)) (P cos(x - pi/4) -/+ (5/x) Q sin(x - pi/4)), P and Q rational in 25/x^2. Above
// 2^30 Sin and Cos report TLOSS and the result is 0.
double Bessel0Asymptotic(double x, bool second_kind);

// J1(x) or Y1(x) for x > 5: the same form with the phase x - 3pi/4 and its own P and Q.
double Bessel1Asymptotic(double x, bool second_kind);

}  // namespace sf
