// Kernels shared inside the gamma family: the reflection sine of Gamma, LogGamma and Beta, and
// the pieces of erfc that NormDist takes apart.
#pragma once

#include <cmath>
#include <cstdint>

#include "foundations/constants.h"
#include "foundations/double_double.h"

namespace sf {

// For q > 0 not an integer (so q < 2^52): sin(π d) > 0, d in (0, 1/2] the distance from q to
// the nearer integer (exact), and whether floor(q) is even (then sin(πq) > 0). The reflections
// Γ(-q) = -π / (q sin(πq) Γ(q)) take q sin(πd) for |q sin(πq)|; the sine is formed from the
// reduced d so that it keeps its relative accuracy next to the integers.
inline double ReflectionSine(double q, bool* floor_even) {
  const double p = std::floor(q);
  *floor_even = (static_cast<std::int64_t>(p) & 1) == 0;
  double d = q - p;
  if (d > 0.5) d = (p + 1) - q;
  return std::sin(PI * d);
}

// erfc(x) e^(x²) for x >= 1: the rational forms of Erfc (one switch, at 8).
double ErfcRational(double x);

// e^-(hi + lo) for a square split exactly as hi + lo (TwoProd), hi below LOG_MAX: e^-hi (1 - lo),
// lo being at most half an ulp of hi.
double ExpMinusSquare(dd::DoubleDouble square);

}  // namespace sf
