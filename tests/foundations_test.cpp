// Math foundations: MathError and its texts, the shared constants' bits, the series evaluators
// and the bit-level primitives with their edge cases.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>

#include "mathlib/library.h"
#include "support/test_support.h"

namespace {

using sf::bits::ToBits;
using sf::test::kInf;
using sf::test::kNaN;

// The smallest positive double, 2^-1074, has a zero exponent field and a single fraction bit, so
// it reaches the subnormal branches in the tests below.
const double kMinSubnormal = std::numeric_limits<double>::denorm_min();

// Codes outside the six named kinds, including 0 and negatives, must give the "unknown" text.
TEST(MathError, WritesNameKindAndError) {
  const struct {
    int kind;
    const char* text;
  } cases[] = {
      {sf::DOMAIN, "f domain error"},
      {sf::SING, "f singularity error"},
      {sf::OVERFLOW, "f overflow error"},
      {sf::UNDERFLOW, "f underflow error"},
      {sf::TLOSS, "f total loss of precision error"},
      {sf::PLOSS, "f partial loss of precision error"},
      {0, "f unknown error"},
      {-1, "f unknown error"},
      {7, "f unknown error"},
      {9, "f unknown error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // The return value is 0 for each code, so it says nothing about the kind; the text alone
    // carries that.
    EXPECT_EQ(sf::MathError("f", c.kind), 0);
    EXPECT_STREQ(sf::math_error_text, c.text);
  }
}

TEST(MathError, LastReportReplacesTheText) {
  sf::MathError("Acosh", sf::DOMAIN);
  sf::MathError("sec", sf::OVERFLOW);
  EXPECT_STREQ(sf::math_error_text, "sec overflow error");
}

// The name alone fills the 79 characters kept, so the " domain error" part is lost entirely.
TEST(MathError, OverlongNameIsCutToTheBuffer) {
  const std::string name(200, 'n');
  sf::MathError(name.c_str(), sf::DOMAIN);
  EXPECT_EQ(std::string(sf::math_error_text), std::string(79, 'n'));
}

// Bits are compared because == cannot check two of the rows: -0.0 equals 0.0, and a NaN differs
// from itself. SF_CALL fills both the label and the callable of a row.
TEST(Constants, HaveExactBitPatterns) {
  const struct {
    const char* call;
    std::function<double()> value;
    std::uint64_t bits;
  } cases[] = {
      {SF_CALL(sf::MACH_EPS), 0x3CA0000000000000},
      {SF_CALL(sf::LOG_MAX), 0x40862E42FEFA39EF},
      {SF_CALL(sf::LOG_MIN), 0xC0874910D52D3052},
      {SF_CALL(sf::NUM_MAX), 0x7FEFFFFFFFFFFFFF},
      {SF_CALL(sf::PI), 0x400921FB54442D18},
      {SF_CALL(sf::PI_2), 0x3FF921FB54442D18},
      {SF_CALL(sf::PI_4), 0x3FE921FB54442D18},
      {SF_CALL(sf::SQRT_2), 0x3FF6A09E667F3BCD},
      {SF_CALL(sf::SQRT_1_2), 0x3FE6A09E667F3BCD},
      {SF_CALL(sf::LOG2_E), 0x3FF71547652B82FE},
      {SF_CALL(sf::SQRT_2_OVER_PI), 0x3FE9884533D43651},
      {SF_CALL(sf::LN_2), 0x3FE62E42FEFA39EF},
      {SF_CALL(sf::THREE_PI_4), 0x4002D97C7F3321D2},
      {SF_CALL(sf::TWO_OVER_PI), 0x3FE45F306DC9C883},
      {SF_CALL(sf::SQRT_TWO_PI), 0x40040D931FF62706},
      {SF_CALL(sf::EULER_GAMMA), 0x3FE2788CFC6FB619},
      {SF_CALL(sf::INF_VALUE), 0x7FF0000000000000},
      {SF_CALL(sf::NAN_VALUE), 0x7FFC000000000000},
      {SF_CALL(sf::NEG_ZERO), 0x8000000000000000},
  };
  for (const auto& c : cases) EXPECT_EQ(ToBits(c.value()), c.bits) << c.call;
  // The decimal forms name the same doubles.
  EXPECT_EQ(sf::LOG_MAX, 709.782712893384);
  // This is -1075 ln 2, the logarithm of half the smallest subnormal, so it lies further from zero
  // than LOG_MAX.
  EXPECT_EQ(sf::LOG_MIN, -745.1332191019412);
  EXPECT_EQ(sf::TWO_OVER_PI, 0.6366197723675814);
  EXPECT_EQ(sf::SQRT_1_2, 0.7071067811865476);
}

TEST(SeriesEvaluators, PolyEvalIsHornerHighestPowerFirst) {
  const double linear[] = {3, 5};
  // The last argument is the degree, one less than the number of coefficients: 3*2 + 5 = 11.
  EXPECT_EQ(sf::PolyEval(2, linear, 1), 11);
  const double quadratic[] = {1, 0, -1};
  EXPECT_EQ(sf::PolyEval(2, quadratic, 2), 3);
  const double cubic[] = {2, -3, 0, 7};  // 2x^3 - 3x^2 + 7
  // Horner's steps are 2*-1.5 - 3 = -6, then -6*-1.5 + 0 = 9, then 9*-1.5 + 7 = -6.5, the sum of
  // the three terms written here.
  EXPECT_EQ(sf::PolyEval(-1.5, cubic, 3), -6.75 - 6.75 + 7);
}

TEST(SeriesEvaluators, PolyEval1HasImplicitLeadingOne) {
  const double q[] = {0, -1};
  // The leading 1 is not stored, so here the degree equals the array length: (2 + 0)*2 - 1 = 3.
  // Storing the 1 as well would raise the degree.
  EXPECT_EQ(sf::PolyEval1(2, q, 2), 3);
  const double cubic[] = {-6, 11, -6};  // (x-1)(x-2)(x-3)
  for (double x : {1.0, 2.0, 3.0}) EXPECT_EQ(sf::PolyEval1(x, cubic, 3), 0) << x;
  EXPECT_EQ(sf::PolyEval1(4, cubic, 3), 6);
}

// The last argument counts coefficients, unlike the degree that PolyEval takes. They run from the
// highest order down, and x is twice the Chebyshev variable t, so x in [-2, 2] covers t in [-1,
// 1].
TEST(SeriesEvaluators, ChebEvalHalvesTheLastCoefficient) {
  const double constant[] = {0, 2};
  for (double x : {-2.0, 0.3, 2.0}) EXPECT_EQ(sf::ChebEval(x, constant, 2), 1) << x;
  const double t2[] = {1, 0, 0};
  EXPECT_EQ(sf::ChebEval(2, t2, 3), 1);     // T2(1)
  EXPECT_EQ(sf::ChebEval(0, t2, 3), -1);    // T2(0)
  EXPECT_EQ(sf::ChebEval(1, t2, 3), -0.5);  // T2(1/2) = 2/4 - 1
  // 3 T3(t) + T1(t) - 4/2, at x = 2t = 1: T3(0.5) = -1, T1(0.5) = 0.5.
  const double mixed[] = {3, 0, 1, -4};
  EXPECT_EQ(sf::ChebEval(1, mixed, 4), -3 + 0.5 - 2);
}

// 4503599627370495.5 is the last double below 2^52 and the largest with a fractional part; from
// there on floor has nothing to remove. The subnormal rows show that even the tiniest negative
// value goes down to -1.
TEST(Floor, EdgeCases) {
  const double cases[][2] = {
      {2.5, 2},
      {-2.5, -3},
      {-0.5, -1},
      {0.5, 0},
      {1e300, 1e300},
      {-1e300, -1e300},
      {-kMinSubnormal, -1},
      {kMinSubnormal, 0},
      {4503599627370495.5, 4503599627370495},
      {-4503599627370495.5, -4503599627370496},
      {9007199254740991.0, 9007199254740991.0},
      {-3.0, -3.0},
      {1.0, 1.0},
      {0.9999999999999999, 0},
      {-1.0000000000000002, -2},
  };
  for (const auto& c : cases) EXPECT_SAME(c[1], sf::Floor(c[0]));
  // The sign of a zero must survive, which EXPECT_EQ could not tell.
  EXPECT_SAME(-0.0, sf::Floor(-0.0));
  EXPECT_SAME(0.0, sf::Floor(0.0));
  EXPECT_SAME(kInf, sf::Floor(kInf));
  EXPECT_SAME(-kInf, sf::Floor(-kInf));
  EXPECT_TRUE(sf::IsNan(sf::Floor(kNaN)));
}

TEST(Ceil, EdgeCases) {
  const double cases[][2] = {
      {0.5, 1},
      {2.0, 2.0},
      {2.5, 3},
      {-2.5, -2},
      {kMinSubnormal, 1},
      {1e300, 1e300},
      {-1.5, -1},
  };
  for (const auto& c : cases) EXPECT_SAME(c[1], sf::Ceil(c[0]));
  // Arguments between -1 and 0 round up to a negative zero, not a plain 0.
  EXPECT_SAME(-0.0, sf::Ceil(-0.5));
  EXPECT_SAME(-0.0, sf::Ceil(-0.0));
  EXPECT_SAME(-0.0, sf::Ceil(-kMinSubnormal));
  EXPECT_SAME(-kInf, sf::Ceil(-kInf));
  EXPECT_TRUE(sf::IsNan(sf::Ceil(kNaN)));
}

TEST(Round, HalvesGoToEven) {
  const double cases[][2] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {-0.5, 0},
      {-1.5, -2},
      {-2.5, -2},
      {2.4, 2},
      {2.6, 3},
      {3.5, 4},
      {-3.5, -4},
      {1e300, 1e300},
  };
  // Compared by value, so the -0.5 row accepts a zero of either sign.
  for (const auto& c : cases) EXPECT_EQ(c[1], sf::Round(c[0])) << c[0];
  EXPECT_SAME(kInf, sf::Round(kInf));
  EXPECT_TRUE(sf::IsNan(sf::Round(kNaN)));
}

// x = f * 2^e with |f| in [0.5, 1): -3 is -0.75 * 2^2. An infinity is not passed through but split
// as 0.5 * 2^1025, one exponent above NUM_MAX.
TEST(Frexp, SplitsIntoFractionAndExponent) {
  const struct {
    double x, f;
    int e;
  } cases[] = {
      {1.0, 0.5, 1},
      {-3.0, -0.75, 2},
      {kMinSubnormal, 0.5, -1073},
      {-kMinSubnormal, -0.5, -1073},
      {0x1.8p-1030, 0.75, -1029},  // subnormal with more than one bit
      {0x1p-1022, 0.5, -1021},     // smallest normal
      {sf::NUM_MAX, 0x1.fffffffffffffp-1, 1024},
      {kInf, 0.5, 1025},
      {-kInf, -0.5, 1025},
  };
  for (const auto& c : cases) {
    // Starting from 99, which no row expects, reveals a call that leaves the exponent unwritten.
    int e = 99;
    EXPECT_SAME(c.f, sf::Frexp(c.x, &e));
    EXPECT_EQ(e, c.e) << c.x;
  }
  int e = 99;
  // The sign of a negative zero is dropped here, unlike in Floor and Ceil.
  EXPECT_SAME(0.0, sf::Frexp(-0.0, &e));
  EXPECT_EQ(e, 0);
}

// Results that underflow to zero come out as +0 even for negative x, and overflow as +infinity,
// while an infinite x keeps its sign. Subnormal results are rounded once, half to even: 1.5 units
// of 2^-1074 become 2 units. The shifts near the int limits check that adding n to the exponent of
// x does not wrap.
TEST(Ldexp, ScalesOverflowsAndUnderflows) {
  const struct {
    double x;
    int n;
    double expected;
  } cases[] = {
      {1, 1023, 0x1p1023},
      {1, 1024, kInf},
      {-1, 1024, kInf},  // an overflow is positive infinity whatever the sign
      {1, -1074, kMinSubnormal},
      {1, -1077, 0.0},
      {-1, -1100, 0.0},
      {-0.0, 5, 0.0},
      {kMinSubnormal, 100, 0x1p-974},
      {kMinSubnormal, 0, kMinSubnormal},
      {0x1p-1073, -1, kMinSubnormal},
      {0x1.8p-1073, -1, 0x1p-1073},  // 1.5 * 2^-1074 rounds to even
      {-3.0, -1, -1.5},
      {0.75, -1022, 0x1.8p-1023},  // exact subnormal
      {0x1.0000000000001p0, -1074, kMinSubnormal},
      {0x1.8p0, -1074, 0x1p-1073},  // 1.5 * 2^-1074: one rounding, to even
      {1, -1075, 0.0},              // exactly half the smallest subnormal: to even, 0
      {1, 2147483647, kInf},
      {1, -2147483647, 0.0},
      {sf::NUM_MAX, 1, kInf},
      {kInf, 0, kInf},
      {kInf, -816, kInf},  // an infinity scaled down stays infinite, of its sign
      {-kInf, -1, -kInf},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " * 2^" << c.n);
    EXPECT_SAME(c.expected, sf::Ldexp(c.x, c.n));
  }
  // A NaN stays a NaN, scaled either way (it became a finite number when scaled down).
  for (int n : {-816, -1, 0, 1, 2000}) {
    EXPECT_TRUE(sf::IsNan(sf::Ldexp(-kNaN, n))) << n;
    EXPECT_TRUE(sf::IsNan(sf::Ldexp(kNaN, n))) << n;
  }
}

TEST(Classification, AbsSignbitIsNanIsFinite) {
  const double neg_nan = -kNaN;
  EXPECT_SAME(0.0, sf::Abs(-0.0));
  EXPECT_SAME(kInf, sf::Abs(-kInf));
  // Only the sign bit may change, so the NaN's remaining bits are compared as an integer.
  EXPECT_EQ(ToBits(sf::Abs(neg_nan)), ToBits(kNaN));
  EXPECT_EQ(sf::Abs(-kMinSubnormal), kMinSubnormal);
  // The predicates are held to exactly 1 or 0, not merely nonzero or zero.
  EXPECT_EQ(sf::Signbit(-0.0), 1);
  EXPECT_EQ(sf::Signbit(0.0), 0);
  EXPECT_EQ(sf::Signbit(neg_nan), 1);
  EXPECT_EQ(sf::Signbit(-kInf), 1);
  EXPECT_EQ(sf::IsNan(kInf), 0);
  EXPECT_EQ(sf::IsNan(kNaN), 1);
  EXPECT_EQ(sf::IsNan(neg_nan), 1);
  EXPECT_EQ(sf::IsNan(sf::NAN_VALUE), 1);
  EXPECT_EQ(sf::IsNan(sf::NUM_MAX), 0);
  // The exponent field is all ones and only the lowest fraction bit is set, so a test of the quiet
  // bit or the top half alone would take it for an infinity.
  EXPECT_EQ(sf::IsNan(std::bit_cast<double>(std::uint64_t{0x7FF0000000000001})), 1);  // signalling
  EXPECT_EQ(sf::IsFinite(sf::NUM_MAX), 1);
  EXPECT_EQ(sf::IsFinite(kMinSubnormal), 1);
  EXPECT_EQ(sf::IsFinite(-kInf), 0);
  EXPECT_EQ(sf::IsFinite(kNaN), 0);
}

}  // namespace
