// Bit-level floating-point primitives: rounding, splitting, scaling and classification of doubles,
// working directly on the IEEE 754 binary64 fields. Defined here so that every caller inlines them.
#pragma once

#include <cstdint>

#include "foundations/bits.h"
#include "foundations/constants.h"

namespace sf {

// 1 for a NaN (exponent field 2047, fraction not zero), else 0.
inline int IsNan(double x) {
  return (bits::ToBits(x) & ~bits::SIGN_MASK) > bits::EXPONENT_MASK;
}

// 1 unless x is an infinity or a NaN.
inline int IsFinite(double x) {
  return bits::ExponentField(x) != 2047;
}

// 1 when the sign bit is set (negative numbers, -0, NaNs with the sign set).
inline int Signbit(double x) {
  return static_cast<int>(bits::ToBits(x) >> 63);
}

// x with the sign bit cleared, for every input.
inline double Abs(double x) {
  return bits::FromBits(bits::ToBits(x) & ~bits::SIGN_MASK);
}

// The largest integer value not above x; zeros, infinities and NaNs come back unchanged.
inline double Floor(double x) {
  if (IsNan(x) || !IsFinite(x) || x == 0) return x;
  const int e = bits::ExponentField(x) - 1023;
  if (e < 0) return x < 0 ? -1.0 : 0.0;
  // Truncate toward zero by clearing the 52 - e fraction bits below the binary point (one mask
  // on the whole word: the same bits the word-by-word 16-bit masking clears).
  double y = x;
  if (e < 52) y = bits::FromBits(bits::ToBits(x) & ~((std::uint64_t{1} << (52 - e)) - 1));
  if (x < 0 && y != x) y = y - 1;  // exact: |y| < 2^52 here
  return y;
}

// The smallest integer value not below x; a negative argument that rounds up to zero gives -0.
inline double Ceil(double x) {
  if (IsNan(x) || !IsFinite(x)) return x;
  double y = Floor(x);
  if (y < x) y = y + 1;
  if (y == 0 && x < 0) return NEG_ZERO;
  return y;
}

// Splits x into f * 2^e with 0.5 <= |f| < 1; zero gives +0 with e = 0. Infinities and NaNs are
// not screened: their field 2047 gives e = 1025 and a fraction built from their bits.
inline double Frexp(double x, int* e) {
  int b = bits::ExponentField(x);
  if (b == 0) {
    if (x == 0) {
      *e = 0;
      return 0.0;
    }
    // Subnormal: scaling by 2^64 (exact) gives the same field and fraction as doubling step by
    // step until the field is not zero, and b the same count. x = +-m 2^-1074 and x 2^64 =
    // +-m 2^-1010 is formed from the integer m, without a subnormal operand (slow on some
    // processors), the sign put back.
    const std::uint64_t sign = bits::ToBits(x) & bits::SIGN_MASK;
    const double m =
        static_cast<double>(static_cast<std::int64_t>(bits::ToBits(x) & bits::FRACTION_MASK));
    x = bits::FromBits(bits::ToBits(m * 0x1p-1010) | sign);
    b = bits::ExponentField(x) - 64;
  }
  *e = b - 1022;
  return bits::WithExponentField(x, 1022);
}

// x * 2^n for the cases Ldexp's fast path leaves: x zero, subnormal, infinite or NaN, or a result
// outside the normal range.
double LdexpSlow(double x, int n);

// x * 2^n. An overflow gives +infinity and a result below the subnormal range +0, whatever the
// sign of x; a subnormal result is rounded once.
inline double Ldexp(double x, int n) {
  // Normal x and a normal result: only the exponent field changes (exact).
  const int field = bits::ExponentField(x);
  if (field != 0 && field != 2047 && n > -field && n < 2047 - field)
    return bits::WithExponentField(x, field + n);
  return LdexpSlow(x, n);
}

// The nearest integer value, halves to even. A NaN gives a NaN and an infinity itself.
inline double Round(double x) {
  const double f = Floor(x);
  const double d = x - f;
  if (d > 0.5) return f + 1;
  if (d == 0.5) return (f - 2 * Floor(f / 2) == 1) ? f + 1 : f;
  return f;
}

}  // namespace sf
