// Sqrt and Cbrt: accuracy against mpmath reference tables over the whole domain, every failure
// case with its report and returned bits, exact roots and signs of zeros.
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

TEST(SqrtAccuracy, MatchesReferenceTables) {
  ExpectTables(sf::Sqrt,
               {
                   {"sqrt_wide", 0.8},       // measured 0.750 ulp
                   {"sqrt_unit", 0.8},       // measured 0.749 ulp
                   {"sqrt_subnormal", 0.8},  // measured 0.749 ulp
               });
}

TEST(CbrtAccuracy, MatchesReferenceTables) {
  ExpectTables(sf::Cbrt,
               {
                   {"cbrt_wide", 0.75},       // measured 0.683 ulp
                   {"cbrt_unit", 0.78},       // measured 0.719 ulp
                   {"cbrt_subnormal", 0.75},  // measured 0.682 ulp
               });
}

TEST(RootFailures, ReportAndReturnTheirValues) {
  ExpectFailures({
      {SF_CALL(sf::Sqrt(-1.0)), "Sqrt domain error", sf::NAN_VALUE},
      {SF_CALL(sf::Sqrt(-kTiny)), "Sqrt domain error", sf::NAN_VALUE},
      {SF_CALL(sf::Sqrt(-kInf)), "Sqrt domain error", sf::NAN_VALUE},
      {SF_CALL(sf::Sqrt(kOddNaN)), "Sqrt domain error", sf::NAN_VALUE},
      {SF_CALL(sf::Sqrt(sf::NAN_VALUE)), "Sqrt domain error", sf::NAN_VALUE},
      {SF_CALL(sf::Sqrt(0.0)), "", 0.0},
      {SF_CALL(sf::Sqrt(-0.0)), "", 0.0},
      {SF_CALL(sf::Sqrt(kInf)), "", kInf},
      {SF_CALL(sf::Cbrt(kOddNaN)), "", kOddNaN},
      {SF_CALL(sf::Cbrt(kInf)), "", kInf},
      {SF_CALL(sf::Cbrt(-kInf)), "", -kInf},
      {SF_CALL(sf::Cbrt(0.0)), "", 0.0},
      {SF_CALL(sf::Cbrt(-0.0)), "", -0.0},
  });
}

TEST(RootEdges, ExactRoots) {
  const struct {
    double x, sqrt;
  } squares[] = {{4, 2},
                 {0.25, 0.5},
                 {1, 1},
                 {9, 3},
                 {144, 12},
                 {0x1p-1074, 0x1p-537},
                 {0x1p1022, 0x1p511},
                 {0x1p-1022, 0x1p-511}};
  for (const auto& c : squares) {
    SCOPED_TRACE(c.x);
    EXPECT_SAME(c.sqrt, sf::Sqrt(c.x));
  }
  // Three Newton steps are within an ulp, not always correctly rounded.
  EXPECT_LE(sf::test::UlpError(sf::Sqrt(2.0), 1.41421356237309504880L), 1.0);
  EXPECT_LE(sf::test::UlpError(sf::Sqrt(sf::NUM_MAX), 1.34078079299425970996e154L), 1.0);
  EXPECT_LE(sf::test::UlpError(sf::Sqrt(0x1p-1073), 0x1.6a09e667f3bcc908b2fp-537L), 1.0);
  const struct {
    double x, cbrt;
  } cubes[] = {{8, 2},
               {-27, -3},
               {0.125, 0.5},
               {-0.125, -0.5},
               {1, 1},
               {-1, -1},
               {1000, 10},
               {0x1p-1074, 0x1p-358},
               {0x1p-1071, 0x1p-357},
               {0x1p1020, 0x1p340},
               {-0x1p-3, -0x1p-1}};
  for (const auto& c : cubes) {
    SCOPED_TRACE(c.x);
    EXPECT_SAME(c.cbrt, sf::Cbrt(c.x));
  }
}

// Cbrt is odd: the negative branch differs from the positive one only in the sign.
TEST(RootEdges, CbrtIsOdd) {
  for (double x : {0.25, 0.125, 3.0, 1e-310, 7e300, 0.7937005259840998}) {
    SCOPED_TRACE(x);
    EXPECT_SAME(-sf::Cbrt(x), sf::Cbrt(-x));
  }
}

}  // namespace
