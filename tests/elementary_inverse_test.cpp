// Inverse circular functions (ASin, ACos, ATan, ATan2): accuracy against the mpmath tables, the
// reports and returned values of the failure cases, exact values, signed zeros and the quadrants
// of ATan2.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sfcalc.h"
#include "support/test_support.h"

namespace {

using sf::bits::FromBits;
using sf::test::ExpectFailures;
using sf::test::ExpectReportAndResult;
using sf::test::ExpectTableWithin;
using sf::test::kInf;
using sf::test::LoadTable;
using sf::test::Unary;

// NaNs with payloads: "the argument" must come back with exactly these bits.
const double kNaNA = FromBits(0x7FF8000000000123);
const double kNaNB = FromBits(0xFFF8000000000456);

TEST(ASin, AccurateOverTheWholeDomain) {
  ExpectTableWithin("asin_uniform", Unary(sf::ASin), 1.5);    // measured 1.33 ulp
  ExpectTableWithin("asin_log", Unary(sf::ASin), 1.25);       // measured 1.10 ulp
  ExpectTableWithin("asin_near_one", Unary(sf::ASin), 1.25);  // measured 1.11 ulp
  // Below 1e-7 asin x is taken as x, off by x^3/6: up to x^2/3 ulp.
  ExpectTableWithin("asin_tiny", Unary(sf::ASin), 13);  // measured 12.6 ulp
}

TEST(ACos, AccurateOverTheWholeDomain) {
  ExpectTableWithin("acos_uniform", Unary(sf::ACos), 1.25);        // measured 1.21 ulp
  ExpectTableWithin("acos_near_one", Unary(sf::ACos), 1.5);        // measured 1.26 ulp
  ExpectTableWithin("acos_near_minus_one", Unary(sf::ACos), 1.0);  // measured 0.870 ulp
  // Within 2e-14 of 1 the arc sine of sqrt((1 - x)/2) < 1e-7 is taken as its argument.
  ExpectTableWithin("acos_nearest_one", Unary(sf::ACos), 13);  // measured 12.2 ulp
}

TEST(ATan, AccurateOverTheWholeDomain) {
  ExpectTableWithin("atan_uniform", Unary(sf::ATan), 0.8);  // measured 0.765 ulp
  ExpectTableWithin("atan_log", Unary(sf::ATan), 0.6);      // measured 0.495 ulp
}

TEST(ATan2, AccurateInEveryQuadrant) {
  const sf::test::Routine atan2 = [](const std::vector<double>& a) {
    return sf::ATan2(a[0], a[1]);
  };
  ExpectTableWithin("atan2_uniform", atan2, 1.25);  // measured 1.15 ulp
  ExpectTableWithin("atan2_log", atan2, 1.0);       // measured 0.978 ulp
}

TEST(InverseFailures, ReportsAndReturnedValues) {
  ExpectFailures({
      {"ASin above 1", sf::ASin, 1.0000001, "Asin domain error", sf::NAN_VALUE},
      {"ASin next above 1", sf::ASin, std::nextafter(1.0, 2.0), "Asin domain error", sf::NAN_VALUE},
      {"ASin below -1", sf::ASin, -1.5, "Asin domain error", sf::NAN_VALUE},
      {"ASin +inf", sf::ASin, kInf, "Asin domain error", sf::NAN_VALUE},
      {"ASin -inf", sf::ASin, -kInf, "Asin domain error", sf::NAN_VALUE},
      {"ASin NaN", sf::ASin, kNaNA, "", kNaNA},
      {"ASin negative NaN", sf::ASin, kNaNB, "", kNaNB},
      {"ACos below -1", sf::ACos, -1.5, "Acos domain error", sf::NAN_VALUE},
      {"ACos next above 1", sf::ACos, std::nextafter(1.0, 2.0), "Acos domain error", sf::NAN_VALUE},
      {"ACos +inf", sf::ACos, kInf, "Acos domain error", sf::NAN_VALUE},
      {"ACos -inf", sf::ACos, -kInf, "Acos domain error", sf::NAN_VALUE},
      {"ACos NaN", sf::ACos, kNaNA, "Acos domain error", sf::NAN_VALUE},
      {"ATan NaN", sf::ATan, kNaNA, "", kNaNA},
      {"ATan negative NaN", sf::ATan, kNaNB, "", kNaNB},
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
