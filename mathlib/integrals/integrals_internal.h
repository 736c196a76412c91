// Constants shared by the sine and cosine integrals and their hyperbolic counterparts.
#pragma once

#include "foundations/bits.h"

namespace sf {

// Euler's constant, the limit of Ci(x) - ln x and Chi(x) - ln x as x -> 0.
inline constexpr double EULER_GAMMA = 0.5772156649015329;
static_assert(bits::ToBits(EULER_GAMMA) == 0x3FE2788CFC6FB619);

}  // namespace sf
