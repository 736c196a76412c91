// Inverse circular functions (ASin, ACos, ATan, ATan2): accuracy against the mpmath tables, the
// reports and returned values of the failure cases, exact values, signed zeros and the quadrants
// of ATan2.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mathlib/library.h"
#include "support/test_support.h"

namespace {

using sf::bits::FromBits;
using sf::test::ExpectFailures;
using sf::test::ExpectReportAndResult;
using sf::test::ExpectTables;
using sf::test::kInf;
using sf::test::LoadTable;

// NaNs with payloads: "the argument" must come back with exactly these bits.
const double kNaNA = FromBits(0x7FF8000000000123);
const double kNaNB = FromBits(0xFFF8000000000456);

TEST(ASin, AccurateOverTheWholeDomain) {
  ExpectTables(sf::ASin,
               {
                   {"asin_uniform", 1.5},    // measured 1.33 ulp
                   {"asin_log", 1.25},       // measured 1.10 ulp
                   {"asin_near_one", 1.25},  // measured 1.11 ulp
                   // Below 1e-7 asin x is taken as x, off by x^3/6: up to x^2/3 ulp.
                   {"asin_tiny", 13},  // measured 12.6 ulp
               });
}

TEST(ACos, AccurateOverTheWholeDomain) {
  ExpectTables(
      sf::ACos,
      {
          {"acos_uniform", 1.25},        // measured 1.21 ulp
          {"acos_near_one", 1.5},        // measured 1.26 ulp
          {"acos_near_minus_one", 1.0},  // measured 0.870 ulp
          // Within 2e-14 of 1 the arc sine of sqrt((1 - x)/2) < 1e-7 is taken as its argument.
          {"acos_nearest_one", 13},  // measured 12.2 ulp
      });
}

TEST(ATan, AccurateOverTheWholeDomain) {
  ExpectTables(sf::ATan,
               {
                   {"atan_uniform", 0.8},  // measured 0.765 ulp
                   {"atan_log", 0.6},      // measured 0.495 ulp
               });
}

TEST(ATan2, AccurateInEveryQuadrant) {
  const sf::test::Routine atan2 = [](const std::vector<double>& a) {
    return sf::ATan2(a[0], a[1]);
  };
  ExpectTables(atan2,
               {
                   {"atan2_uniform", 1.25},  // measured 1.15 ulp
                   {"atan2_log", 1.0},       // measured 0.978 ulp
               });
}

TEST(InverseFailures, ReportsAndReturnedValues) {
  ExpectFailures({
      {SF_CALL(sf::ASin(1.0000001)), "Asin domain error", sf::NAN_VALUE},
      {SF_CALL(sf::ASin(std::nextafter(1.0, 2.0))), "Asin domain error", sf::NAN_VALUE},
      {SF_CALL(sf::ASin(-1.5)), "Asin domain error", sf::NAN_VALUE},
      {SF_CALL(sf::ASin(kInf)), "Asin domain error", sf::NAN_VALUE},
      {SF_CALL(sf::ASin(-kInf)), "Asin domain error", sf::NAN_VALUE},
      {SF_CALL(sf::ASin(kNaNA)), "", kNaNA},
      {SF_CALL(sf::ASin(kNaNB)), "", kNaNB},
      {SF_CALL(sf::ACos(-1.5)), "Acos domain error", sf::NAN_VALUE},
      {SF_CALL(sf::ACos(std::nextafter(1.0, 2.0))), "Acos domain error", sf::NAN_VALUE},
      {SF_CALL(sf::ACos(kInf)), "Acos domain error", sf::NAN_VALUE},
      {SF_CALL(sf::ACos(-kInf)), "Acos domain error", sf::NAN_VALUE},
      {SF_CALL(sf::ACos(kNaNA)), "Acos domain error", sf::NAN_VALUE},
      {SF_CALL(sf::ATan(kNaNA)), "", kNaNA},
      {SF_CALL(sf::ATan(kNaNB)), "", kNaNB},
  });
}

TEST(InverseFailures, ATan2ReturnsTheSecondArgumentIfNaNElseTheFirst) {
  const struct {
    double y, x, returned;
  } cases[] = {
      {kNaNA, kNaNB, kNaNB},
      {kNaNA, 1.0, kNaNA},
      {-1.0, kNaNB, kNaNB},
      {kInf, kNaNA, kNaNA},
      {kNaNB, 0.0, kNaNB},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << ", " << c.x);
    ExpectReportAndResult([&] { return sf::ATan2(c.y, c.x); }, "", c.returned);
  }
}

TEST(InverseEdges, ExactValuesAndSignedZeros) {
  EXPECT_SAME(sf::PI_2, sf::ASin(1));
  EXPECT_SAME(-sf::PI_2, sf::ASin(-1));
  EXPECT_SAME(1e-8, sf::ASin(1e-8));
  EXPECT_SAME(-0.0, sf::ASin(-0.0));
  EXPECT_SAME(0.0, sf::ASin(0.0));
  EXPECT_SAME(0.0, sf::ACos(1));
  EXPECT_SAME(sf::PI_2, sf::ACos(0));
  EXPECT_SAME(sf::PI_2, sf::ACos(-0.0));
  EXPECT_SAME(sf::PI, sf::ACos(-1));
  EXPECT_SAME(sf::PI_4, sf::ATan(1));
  EXPECT_SAME(-sf::PI_4, sf::ATan(-1));
  EXPECT_SAME(sf::PI_2, sf::ATan(kInf));
  EXPECT_SAME(-sf::PI_2, sf::ATan(-kInf));
  EXPECT_SAME(-0.0, sf::ATan(-0.0));
  EXPECT_SAME(0.0, sf::ATan(0.0));
  // Both sides of the switch at 0.5 (the PI_4 path, then the ASin-of-Sqrt path) within an ulp.
  EXPECT_NEAR(sf::ACos(0.5), 1.0471975511965979, 2.3e-16);
  EXPECT_NEAR(sf::ACos(std::nextafter(0.5, 1.0)), 1.0471975511965976, 2.3e-16);
}

TEST(InverseEdges, ATan2SpecialCases) {
  const double pi = sf::PI;
  const struct {
    double y, x, returned;  // compared by bits
  } cases[] = {
      {0.0, -0.0, pi},
      {-0.0, -0.0, -pi},
      {-0.0, 0.0, -0.0},
      {0.0, 0.0, 0.0},
      {0.0, 1.0, 0.0},
      {0.0, -1.0, pi},
      {-0.0, 2.0, -0.0},
      {-0.0, -2.0, -pi},
      {0.0, kInf, 0.0},
      {0.0, -kInf, pi},
      {-0.0, -kInf, -pi},
      {-0.0, kInf, -0.0},
      {1.0, 0.0, sf::PI_2},
      {1.0, -0.0, sf::PI_2},
      {-1.0, 0.0, -sf::PI_2},
      {-kInf, -0.0, -sf::PI_2},
      {kInf, kInf, 0.25 * pi},
      {-kInf, kInf, -0.25 * pi},
      {kInf, -kInf, 0.75 * pi},
      {-kInf, -kInf, -0.75 * pi},
      {-1.0, kInf, -0.0},
      {1.0, kInf, 0.0},
      {1.0, -kInf, pi},
      {-1.0, -kInf, -pi},
      {kInf, 1.0, sf::PI_2},
      {-kInf, -5.0, -sf::PI_2},
      {1.0, 1.0, sf::PI_4},
      {-1.0, 1.0, -sf::PI_4},
      // The quotient underflows to a zero: its sign comes from y.
      {-1e-300, 1e300, -0.0},
      {1e-300, 1e300, 0.0},
      {1e-300, -1e300, pi},
      {-1e-300, -1e300, -pi},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "ATan2(" << c.y << ", " << c.x << ")");
    ExpectReportAndResult([&] { return sf::ATan2(c.y, c.x); }, "", c.returned);
  }
}

TEST(InverseEdges, OddSymmetryHoldsBitForBit) {
  for (const char* table : {"asin_uniform", "asin_near_one", "asin_tiny"}) {
    SCOPED_TRACE(table);
    for (const auto& c : LoadTable(table)) {
      const double x = c.args[0];
      EXPECT_SAME(-sf::ASin(x), sf::ASin(-x));
      // acos(-x) = pi - acos(x), to within the rounding of the two sides.
      EXPECT_NEAR(sf::ACos(-x), sf::PI - sf::ACos(x), 4.5e-16);
    }
  }
  for (const char* table : {"atan_uniform", "atan_log"}) {
    SCOPED_TRACE(table);
    for (const auto& c : LoadTable(table)) EXPECT_SAME(-sf::ATan(c.args[0]), sf::ATan(-c.args[0]));
  }
}

}  // namespace
