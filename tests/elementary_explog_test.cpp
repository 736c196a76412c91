// Exp, Log and Log10: accuracy against mpmath reference tables over the whole domain, every
// failure case with its report and returned bits, exact values and branch boundaries.
#include <gtest/gtest.h>

#include <cmath>

#include "mathlib/library.h"
#include "support/test_support.h"

namespace {

using sf::test::ExpectFailures;
using sf::test::ExpectTables;
using sf::test::kInf;
using sf::test::kOddNaN;
using sf::test::kTiny;

TEST(ExpAccuracy, MatchesReferenceTables) {
  ExpectTables(sf::Exp,
               {
                   {"exp_uniform", 1.25},  // measured 1.18 ulp
                   {"exp_reduced", 0.8},   // measured 0.761 ulp
                   {"exp_edges", 1.45},    // measured 1.37 ulp
               });
}

TEST(LogAccuracy, MatchesReferenceTables) {
  ExpectTables(sf::Log,
               {
                   {"log_wide", 0.65},       // measured 0.612 ulp
                   {"log_direct", 0.8},      // measured 0.752 ulp
                   {"log_near_one", 0.55},   // measured 0.523 ulp
                   {"log_outer", 0.72},      // measured 0.682 ulp
                   {"log_subnormal", 0.55},  // measured 0.500 ulp
               });
}

TEST(Log10Accuracy, MatchesReferenceTables) {
  ExpectTables(sf::Log10,
               {
                   {"log10_wide", 0.62},       // measured 0.584 ulp
                   {"log10_unit", 1.2},        // measured 1.11 ulp
                   {"log10_near_one", 1.1},    // measured 1.00 ulp
                   {"log10_subnormal", 0.55},  // measured 0.500 ulp
               });
}

// Every special case of the three routines: the report left in math_error_text (empty for
// none) and the returned bits.
TEST(ExpLogFailures, ReportAndReturnTheirValues) {
  ExpectFailures({
      {SF_CALL(sf::Exp(kOddNaN)), "", kOddNaN},
      {SF_CALL(sf::Exp(std::nextafter(sf::LOG_MAX, kInf))), "", sf::INF_VALUE},
      {SF_CALL(sf::Exp(1000)), "", sf::INF_VALUE},
      {SF_CALL(sf::Exp(kInf)), "", sf::INF_VALUE},
      {SF_CALL(sf::Exp(std::nextafter(sf::LOG_MIN, -kInf))), "", 0.0},
      {SF_CALL(sf::Exp(-1000)), "", 0.0},
      {SF_CALL(sf::Exp(-kInf)), "", 0.0},
      {SF_CALL(sf::Log(kOddNaN)), "", kOddNaN},
      {SF_CALL(sf::Log(kInf)), "", kInf},
      {SF_CALL(sf::Log(0.0)), "log singularity error", -kInf},
      {SF_CALL(sf::Log(-0.0)), "log singularity error", -kInf},
      {SF_CALL(sf::Log(-1.0)), "log domain error", sf::NAN_VALUE},
      {SF_CALL(sf::Log(-kTiny)), "log domain error", sf::NAN_VALUE},
      {SF_CALL(sf::Log(-kInf)), "log domain error", sf::NAN_VALUE},
      {SF_CALL(sf::Log10(kOddNaN)), "", kOddNaN},
      {SF_CALL(sf::Log10(kInf)), "", kInf},
      {SF_CALL(sf::Log10(0.0)), "Log10 singularity error", -kInf},
      {SF_CALL(sf::Log10(-0.0)), "Log10 singularity error", -kInf},
      {SF_CALL(sf::Log10(-1.0)), "Log10 domain error", sf::NAN_VALUE},
      {SF_CALL(sf::Log10(-sf::NUM_MAX)), "Log10 domain error", sf::NAN_VALUE},
      {SF_CALL(sf::Log10(-kInf)), "Log10 domain error", sf::NAN_VALUE},
  });
}

TEST(ExpLogEdges, ExactValues) {
  EXPECT_SAME(1.0, sf::Exp(0.0));
  EXPECT_SAME(1.0, sf::Exp(-0.0));
  EXPECT_SAME(0.0, sf::Log(1.0));
  EXPECT_SAME(0.0, sf::Log10(1.0));
  EXPECT_LE(sf::test::UlpError(sf::Exp(1.0), 2.71828182845904523536L), 1.0);
  EXPECT_SAME(0.6931471805599453, sf::Log(2.0));
  // The doubles nearest 10^k give k exactly.
  for (int k = -22; k <= 22; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(static_cast<double>(k), sf::Log10(std::pow(10.0, k)));
  }
}

TEST(ExpLogEdges, RangeLimitsOfExp) {
  sf::math_error_text[0] = '\0';
  const double top = sf::Exp(sf::LOG_MAX);  // finite, just below NUM_MAX
  EXPECT_TRUE(std::isfinite(top));
  EXPECT_GT(top, 0.9999999999999 * sf::NUM_MAX);
  // Subnormal results, down to the least one.
  EXPECT_EQ(kTiny, sf::Exp(-744.44007192138122));
  EXPECT_EQ(std::ldexp(1.0, -1060), sf::Exp(-1060 * 0.6931471805599453094));
  EXPECT_STREQ(sf::math_error_text, "");
}

TEST(ExpLogEdges, LogarithmsOfSubnormalsAreFinite) {
  // Frexp normalises the mantissa first: log(2^-1074) = -1074 ln 2.
  EXPECT_DOUBLE_EQ(-744.44007192138127, sf::Log(kTiny));
  EXPECT_DOUBLE_EQ(-323.30621534311580, sf::Log10(kTiny));
}

// The two ways of Log meet at 0.125 and 4, and the mantissa switches at 1/sqrt(2): the results
// on either side are monotone and close (the tables hold the accuracy there).
TEST(ExpLogEdges, LogIsMonotoneAcrossItsBranchBoundaries) {
  for (double b : {0.125,
                   4.0,
                   0.7071067811865476 * 0.125,
                   0.7071067811865476 * 8,
                   0.7071067811865476,
                   1.4142135623730951}) {
    SCOPED_TRACE(b);
    double x = b;
    for (int i = 0; i < 4; ++i) x = std::nextafter(x, 0.0);
    double previous = sf::Log(x);
    double previous10 = sf::Log10(x);
    for (int i = 0; i < 8; ++i) {
      x = std::nextafter(x, kInf);
      EXPECT_LE(previous, sf::Log(x));
      EXPECT_LE(previous10, sf::Log10(x));
      previous = sf::Log(x);
      previous10 = sf::Log10(x);
    }
  }
}

}  // namespace
