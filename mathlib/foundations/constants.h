// Shared double constants of the function library, each defined by its exact bit pattern.
#pragma once

#include "foundations/bits.h"

namespace sf {

inline constexpr double MACH_EPS = bits::FromBits(0x3CA0000000000000);     // 2^-53
inline constexpr double LOG_MAX = bits::FromBits(0x40862E42FEFA39EF);      // 709.782712893384
inline constexpr double LOG_MIN = bits::FromBits(0xC0874910D52D3052);      // -745.1332191019412
inline constexpr double NUM_MAX = bits::FromBits(0x7FEFFFFFFFFFFFFF);      // largest finite double
inline constexpr double PI = bits::FromBits(0x400921FB54442D18);           // 3.141592653589793
inline constexpr double PI_2 = bits::FromBits(0x3FF921FB54442D18);         // pi/2
inline constexpr double PI_4 = bits::FromBits(0x3FE921FB54442D18);         // pi/4
inline constexpr double SQRT_2 = bits::FromBits(0x3FF6A09E667F3BCD);       // 1.4142135623730951
inline constexpr double SQRT_1_2 = bits::FromBits(0x3FE6A09E667F3BCD);     // 0.7071067811865476
inline constexpr double INV_SQRT_PI = bits::FromBits(0x3FE20DD750429B6D);  // 1/sqrt(pi)
inline constexpr double LOG2_E = bits::FromBits(0x3FF71547652B82FE);       // 1.4426950408889634
inline constexpr double SQRT_2_OVER_PI = bits::FromBits(0x3FE9884533D43651);  // sqrt(2/pi)
inline constexpr double LN_2 = bits::FromBits(0x3FE62E42FEFA39EF);            // 0.6931471805599453
inline constexpr double THREE_PI_4 = bits::FromBits(0x4002D97C7F3321D2);      // 3pi/4
inline constexpr double TWO_OVER_PI = bits::FromBits(0x3FE45F306DC9C883);     // 2/pi
inline constexpr double SQRT_TWO_PI = bits::FromBits(0x40040D931FF62706);     // 2.5066282746310007
// Euler's constant γ = 0.5772156649015329: ψ(1) = -γ, and the limit of Ci(x) - ln x and
// Chi(x) - ln x as x -> 0.
inline constexpr double EULER_GAMMA = bits::FromBits(0x3FE2788CFC6FB619);
inline constexpr double INF_VALUE = bits::FromBits(0x7FF0000000000000);  // +infinity
inline constexpr double NAN_VALUE =
    bits::FromBits(0x7FFC000000000000);  // quiet NaN, these exact bits
inline constexpr double NEG_ZERO = bits::FromBits(0x8000000000000000);  // -0.0

}  // namespace sf
