// The fields of an IEEE 754 binary64 double as an integer and back.
#pragma once

#include <bit>
#include <cstdint>

namespace sf::bits {

inline constexpr std::uint64_t SIGN_MASK = 0x8000000000000000;
inline constexpr std::uint64_t EXPONENT_MASK = 0x7FF0000000000000;
inline constexpr std::uint64_t FRACTION_MASK = 0x000FFFFFFFFFFFFF;

constexpr std::uint64_t ToBits(double x) {
  return std::bit_cast<std::uint64_t>(x);
}
constexpr double FromBits(std::uint64_t b) {
  return std::bit_cast<double>(b);
}

// The biased exponent field, 0 to 2047.
constexpr int ExponentField(double x) {
  return static_cast<int>((ToBits(x) >> 52) & 0x7FF);
}

// x with its exponent field replaced by field (0 to 2047), sign and fraction kept.
constexpr double WithExponentField(double x, int field) {
  return FromBits((ToBits(x) & ~EXPONENT_MASK) | (static_cast<std::uint64_t>(field) << 52));
}

}  // namespace sf::bits
