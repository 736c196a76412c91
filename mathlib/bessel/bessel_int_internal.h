// Kernels shared by the Bessel functions of orders 0 and 1.
#pragma once

namespace sf {

// J0(x) (second_kind false) or Y0(x) (true) for x > 5, from the modulus-and-phase form
// sqrt(2/(pi x)) (P cos(x - pi/4) -/+ (5/x) Q sin(x - pi/4)), P and Q rational in 25/x^2.
double Bessel0Asymptotic(double x, bool second_kind);

// J1(x) or Y1(x) for x > 5: the same form with the phase x - 3pi/4 and its own P and Q.
double Bessel1Asymptotic(double x, bool second_kind);

}  // namespace sf
