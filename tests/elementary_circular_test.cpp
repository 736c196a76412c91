// Circular functions of radians (Sin, Cos, Tan, TangentCore) and of degrees (SinDG, CosDG,
// TanDG): accuracy against the mpmath tables, the reports and returned values of the failure
// cases, exact values, signs of zeros and symmetries.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "elementary/circular_internal.h"
#include "mathlib/library.h"
#include "support/test_support.h"

namespace {

using sf::bits::FromBits;
using sf::test::ExpectFailures;
using sf::test::ExpectTables;
using sf::test::ExpectTableWithin;
using sf::test::kInf;
using sf::test::LoadTable;
using sf::test::Unary;

// A NaN with a payload and the sign set: "the argument" must come back with these bits.
const double kPayloadNaN = FromBits(0xFFF8000000000123);

// Where sin, cos or tan is tiny, the error is the reduction's own: the octant count y times
// 4.2e-32, the part of pi/4 that R1 + R2 + R3 misses (below 6e-23), against a remainder that
// can be as small as 1e-18. Relative error means little there; absolute error is measured
// against the amplitude 1 of sin and cos (ulp of 1 = 2.2e-16).
const sf::test::Scale kUnitAmplitude = [](const std::vector<double>&) { return 1.0; };

TEST(Sin, AccurateOverTheWholeDomain) {
  ExpectTables(sf::Sin,
               {
                   {"sin_reduced", 0.75},  // measured 0.624 ulp
                   {"sin_uniform", 1.5},   // measured 1.34 ulp
                   {"sin_log", 1.5},       // measured 1.36 ulp
                   {"sin_far", 1.5},       // measured 1.34 ulp
               });
}

TEST(Cos, AccurateOverTheWholeDomain) {
  ExpectTables(sf::Cos,
               {
                   {"cos_reduced", 1.25},  // measured 1.08 ulp
                   {"cos_uniform", 1.5},   // measured 1.29 ulp
                   {"cos_log", 1.5},       // measured 1.28 ulp
                   {"cos_far", 1.5},       // measured 1.23 ulp
               });
}

TEST(Tan, AccurateOverTheWholeDomain) {
  ExpectTables(
      sf::Tan,
      {
          {"tan_reduced", 1.0},  // measured 0.937 ulp
          {"tan_uniform", 2.0},  // measured 1.90 ulp
          {"tan_log", 2.0},      // measured 1.65 ulp
          {"tan_far", 2.0},      // measured 1.81 ulp
          // Below |z| = 1e-7 (zz <= 1e-14) tan z is taken as z, off by z^3/3: up to 2 z^2/3 ulp.
          {"tan_tiny", 26},  // measured 25.2 ulp
          // Within 2^-19 of an odd multiple of pi/2 the remainder is refined and -cot z taken
          // from its series: the huge values keep their digits, at the nearest doubles too.
          {"tan_poles", 0.75},              // measured 0.50 ulp
          {"tan_pole_worst", 0.75},         // measured 0.499 ulp
          {"tan_pole_neighbourhood", 2.0},  // measured 1.93 ulp (outside 2^-19: the octant path)
      });
}

TEST(CircularNearZerosAndPoles, ErrorIsTheReductionConstantsOwn) {
  // Relative error where the value is tiny (zeros): large, and honest.
  ExpectTableWithin("sin_zeros", Unary(sf::Sin), 2.6e4);  // measured 2.55e4 ulp
  ExpectTableWithin("cos_zeros", Unary(sf::Cos), 2.6e4);  // measured 2.55e4 ulp
  ExpectTableWithin("tan_zeros", Unary(sf::Tan), 3500);   // measured 3.40e3 ulp
  // Absolute error in ulp of 1: 2.54e-7 of those is 5.6e-23. For tan the z^3/3 that the
  // shortcut below |z| = 1e-7 leaves out dominates: 1.69e-6 ulp of 1 is 3.7e-22.
  ExpectTableWithin("sin_zeros", Unary(sf::Sin), 3e-7, kUnitAmplitude);  // measured 2.53e-7
  ExpectTableWithin("cos_zeros", Unary(sf::Cos), 3e-7, kUnitAmplitude);  // measured 2.54e-7
  ExpectTableWithin("tan_zeros", Unary(sf::Tan), 2e-6, kUnitAmplitude);  // measured 1.69e-6
}

TEST(SinDG, AccurateOverTheWholeDomain) {
  ExpectTables(sf::SinDG,
               {
                   {"sindg_reduced", 1.5},  // measured 1.29 ulp
                   {"sindg_uniform", 1.5},  // measured 1.26 ulp
                   {"sindg_log", 1.25},     // measured 1.13 ulp
               });
}

TEST(CosDG, AccurateOverTheWholeDomain) {
  ExpectTables(sf::CosDG,
               {
                   {"cosdg_reduced", 1.25},  // measured 1.16 ulp
                   {"cosdg_uniform", 1.5},   // measured 1.29 ulp
                   {"cosdg_log", 1.25},      // measured 1.13 ulp
               });
}

TEST(TanDG, AccurateOverTheWholeDomain) {
  ExpectTables(sf::TanDG,
               {
                   {"tandg_reduced", 2.0},  // measured 1.68 ulp
                   {"tandg_uniform", 2.0},  // measured 1.82 ulp
                   {"tandg_log", 2.0},      // measured 1.86 ulp
                   // Below 1e-7 radians tan z is taken as z.
                   {"tandg_tiny", 10},  // measured 9.53 ulp
                   // Next to the poles the remainder in degrees is exact: only tan z ~ z below
                   // 1e-7 radians (-1/z off by z^2/3) costs more than an ulp.
                   {"tandg_poles", 20},  // measured 18.2 ulp (18.8 at 20000 more)
               });
}

TEST(CircularFailures, ReportsAndReturnedValues) {
  const double above = 1073741825;  // the first integer past 2^30
  ExpectFailures({
      {SF_CALL(sf::Sin(kPayloadNaN)), "", kPayloadNaN},
      {SF_CALL(sf::Sin(kInf)), "Sin domain error", sf::NAN_VALUE},
      {SF_CALL(sf::Sin(-kInf)), "Sin domain error", sf::NAN_VALUE},
      {SF_CALL(sf::Sin(above)), "Sin total loss of precision error", 0.0},
      {SF_CALL(sf::Sin(-above)), "Sin total loss of precision error", 0.0},
      {SF_CALL(sf::Sin(std::nextafter(1073741824.0, kInf))),
       "Sin total loss of precision error",
       0.0},
      {SF_CALL(sf::Sin(1e300)), "Sin total loss of precision error", 0.0},
      {SF_CALL(sf::Cos(kPayloadNaN)), "", kPayloadNaN},
      {SF_CALL(sf::Cos(kInf)), "Cos domain error", sf::NAN_VALUE},
      {SF_CALL(sf::Cos(-kInf)), "Cos domain error", sf::NAN_VALUE},
      {SF_CALL(sf::Cos(above)), "Cos total loss of precision error", 0.0},
      {SF_CALL(sf::Cos(-above)), "Cos total loss of precision error", 0.0},
      {SF_CALL(sf::Tan(kPayloadNaN)), "", kPayloadNaN},
      {SF_CALL(sf::Tan(kInf)), "Tan domain error", sf::NAN_VALUE},
      {SF_CALL(sf::Tan(-kInf)), "Tan domain error", sf::NAN_VALUE},
      {SF_CALL(sf::Tan(above)), "Tan total loss of precision error", 0.0},
      {SF_CALL(sf::Tan(-above)), "Tan total loss of precision error", 0.0},
      {SF_CALL(sf::TangentCore(-above)), "Tan total loss of precision error", 0.0},
      // The degree functions refuse infinities as a loss of precision, not as a domain error.
      {SF_CALL(sf::SinDG(std::nextafter(1e14, kInf))), "sindg total loss of precision error", 0.0},
      {SF_CALL(sf::SinDG(-1e15)), "sindg total loss of precision error", 0.0},
      {SF_CALL(sf::SinDG(kInf)), "sindg total loss of precision error", 0.0},
      {SF_CALL(sf::SinDG(-kInf)), "sindg total loss of precision error", 0.0},
      {SF_CALL(sf::CosDG(std::nextafter(1e14, kInf))), "cosdg total loss of precision error", 0.0},
      {SF_CALL(sf::CosDG(-kInf)), "cosdg total loss of precision error", 0.0},
      {SF_CALL(sf::TanDG(std::nextafter(1e14, kInf))), "tandg total loss of precision error", 0.0},
      {SF_CALL(sf::TanDG(kInf)), "tandg total loss of precision error", 0.0},
      {SF_CALL(sf::TanDG(-kInf)), "tandg total loss of precision error", 0.0},
      {SF_CALL(sf::TanDG(90)), "tandg singularity error", sf::NUM_MAX},
      {SF_CALL(sf::TanDG(-90)), "tandg singularity error", -sf::NUM_MAX},
      {SF_CALL(sf::TanDG(270)), "tandg singularity error", sf::NUM_MAX},
      {SF_CALL(sf::TanDG(-450)), "tandg singularity error", -sf::NUM_MAX},
      {SF_CALL(sf::TanDG(90.0 * 1111111111111)), "tandg singularity error", sf::NUM_MAX},
  });
}

TEST(CircularFailures, NaNsOfTheDegreeFunctionsComeBackWithoutAReport) {
  for (double (*f)(double) : {sf::SinDG, sf::CosDG, sf::TanDG}) {
    for (const double nan : {kPayloadNaN, -sf::NAN_VALUE}) {
      sf::math_error_text[0] = '\0';
      EXPECT_TRUE(std::isnan(f(nan)));
      EXPECT_STREQ(sf::math_error_text, "");
    }
  }
}

TEST(CircularEdges, ZerosAndExactValues) {
  EXPECT_SAME(-0.0, sf::Sin(-0.0));
  EXPECT_SAME(0.0, sf::Sin(0.0));
  EXPECT_SAME(-0.0, sf::Tan(-0.0));
  EXPECT_SAME(0.0, sf::Tan(0.0));
  EXPECT_SAME(1.0, sf::Cos(0.0));
  EXPECT_SAME(1.0, sf::Cos(-0.0));
  // -0 keeps the count -0, so the reduction -0 - (-0) R1 ... gives +0.
  EXPECT_SAME(0.0, sf::TangentCore(-0.0));
  EXPECT_SAME(0.0, sf::TanDG(-0.0));
  EXPECT_SAME(-1.0, sf::Cos(sf::PI));
  // The double PI is below pi, PI_2 below pi/2: small positive values, off by the reduction's
  // 4.2e-32 per octant (a few ulp of these tiny results).
  EXPECT_NEAR(sf::Sin(sf::PI), 1.2246467991473532e-16, 1e-30);
  EXPECT_NEAR(sf::Cos(sf::PI_2), 6.123233995736766e-17, 1e-31);
  EXPECT_NEAR(sf::Tan(sf::PI_4), 1.0, 1.2e-16);
  // Tan has no singularity report: PI_2 gives a large finite value of the right sign.
  sf::math_error_text[0] = '\0';
  const double big = sf::Tan(sf::PI_2);
  EXPECT_NEAR(big / 1.633123935319537e16, 1.0, 2e-15);
  EXPECT_LT(sf::Tan(std::nextafter(sf::PI_2, 2.0)), -1e15);
  EXPECT_STREQ(sf::math_error_text, "");
}

TEST(CircularEdges, TheLossLimitItselfIsComputed) {
  // sin, cos, tan of 2^30 to 30 digits (mpmath).
  const struct {
    double (*routine)(double);
    double x;
    double value;
  } cases[] = {
      {sf::Sin, 1073741824, -0.6173264150460421},
      {sf::Sin, -1073741824, 0.6173264150460421},
      {sf::Cos, -1073741824, 0.7867071229411882},
      {sf::Tan, 1073741824, -0.7846966133192005},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    sf::math_error_text[0] = '\0';
    EXPECT_NEAR(c.routine(c.x), c.value, 2.3e-16);
    EXPECT_STREQ(sf::math_error_text, "");
  }
}

TEST(CircularEdges, SymmetriesHoldBitForBit) {
  for (const char* table : {"sin_uniform", "sin_far", "cos_log", "tan_poles"}) {
    SCOPED_TRACE(table);
    for (const auto& c : LoadTable(table)) {
      const double x = c.args[0];
      EXPECT_SAME(-sf::Sin(x), sf::Sin(-x));
      EXPECT_SAME(sf::Cos(x), sf::Cos(-x));
      EXPECT_SAME(-sf::Tan(x), sf::Tan(-x));
      EXPECT_SAME(sf::Tan(x), sf::TangentCore(x));
    }
  }
  for (const char* table : {"sindg_uniform", "cosdg_log", "tandg_uniform"}) {
    SCOPED_TRACE(table);
    for (const auto& c : LoadTable(table)) {
      const double x = c.args[0];
      EXPECT_SAME(-sf::SinDG(x), sf::SinDG(-x));
      EXPECT_SAME(sf::CosDG(x), sf::CosDG(-x));
      EXPECT_SAME(-sf::TanDG(x), sf::TanDG(-x));
    }
  }
}

TEST(DegreeEdges, MultiplesOfNinetyAreExact) {
  EXPECT_SAME(0.0, sf::SinDG(0));
  EXPECT_SAME(1.0, sf::CosDG(0));
  EXPECT_SAME(1.0, sf::SinDG(90));
  EXPECT_SAME(-0.0, sf::SinDG(180));  // the half-turn flips the sign of the zero
  EXPECT_EQ(sf::CosDG(90), 0.0);
  EXPECT_SAME(-1.0, sf::CosDG(180));
  EXPECT_SAME(-1.0, sf::SinDG(270));
  // Far out the reduction is still exact: 99999999999810 is 360 times an integer plus 90.
  const double far = 99999999999810;
  EXPECT_SAME(1.0, sf::SinDG(far));
  EXPECT_EQ(sf::CosDG(far), 0.0);
  for (int k = -40; k <= 40; ++k) {
    SCOPED_TRACE(k);
    const double x = 90.0 * k;
    const int q = ((k % 4) + 4) % 4;
    EXPECT_EQ(sf::SinDG(x), (q == 1) ? 1.0 : (q == 3) ? -1.0 : 0.0);
    EXPECT_EQ(sf::CosDG(x), (q == 0) ? 1.0 : (q == 2) ? -1.0 : 0.0);
    if (k % 2 == 0) {
      EXPECT_EQ(sf::TanDG(x), 0.0);
    }
  }
}

TEST(DegreeEdges, SpecialAnglesToDoublePrecision) {
  // 30 degrees in radians is rounded once: the sine is 0.5 to within an ulp.
  EXPECT_NEAR(sf::SinDG(30), 0.5, 1.2e-16);
  EXPECT_NEAR(sf::CosDG(60), 0.5, 1.2e-16);
  EXPECT_SAME(-sf::SinDG(30), sf::SinDG(-30));
  EXPECT_SAME(sf::CosDG(60), sf::CosDG(-60));
  // 45 is an odd octant count rounded up: tan is -1 / tan(-pi/4).
  EXPECT_SAME(1.0, sf::TanDG(45));
  EXPECT_SAME(-1.0, sf::TanDG(-45));
  sf::math_error_text[0] = '\0';
  EXPECT_NEAR(sf::SinDG(1e14), -0.984807753012208, 2.3e-16);  // sin 280 degrees
  EXPECT_STREQ(sf::math_error_text, "");
}

}  // namespace
