// Pow and Powi: accuracy against mpmath reference tables (binomial and main paths, negative
// bases, integer powers, results near overflow and underflow), the special cases in their order
// and every failure case with its report and returned bits.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "elementary/pow_internal.h"
#include "mathlib/library.h"
#include "support/test_support.h"

namespace {

using sf::test::ExpectReportAndResult;
using sf::test::kInf;
using sf::test::kOddNaN;
using sf::test::kTiny;

const double kMax = sf::NUM_MAX;

double CallPow(const std::vector<double>& a) {
  return sf::Pow(a[0], a[1]);
}
double CallPowi(const std::vector<double>& a) {
  return sf::Powi(a[0], static_cast<int>(a[1]));
}

// Below |y log2 x| = 256 the main path rounds v = f/2^(-i/16) - 1 and log2(x) - E to double:
// the error grows with |y (log2 x - E)| (109 ulp for x = -0.967, y = 5000). From there on log2 x
// is carried as a pair and multiplied by y exactly. Results tiny enough for Powi to invert the
// base first inherit |n| times the rounding of 1/x.
TEST(PowAccuracy, MatchesReferenceTables) {
  sf::test::ExpectTables(CallPow,
                         {
                             {"pow_unit", 2.2},            // measured 1.98 ulp
                             {"pow_main", 5.6},            // measured 5.09 ulp
                             {"pow_binomial", 0.95},       // measured 0.876 ulp
                             {"pow_far", 1.1},             // measured 0.992 ulp
                             {"pow_large_exponent", 1.2},  // measured 1.03 ulp
                             {"pow_negative", 120},        // measured 109 ulp
                             {"pow_integer", 16},          // measured 14.8 ulp
                             {"pow_integer_limits", 115},  // measured 104 ulp
                         });
}

TEST(PowiAccuracy, MatchesReferenceTables) {
  // Each squaring doubles the relative error it inherits, so the error grows with |n|.
  sf::test::ExpectTables(CallPowi,
                         {
                             {"powi_moderate", 36},  // measured 32.0 ulp
                             {"powi_large", 2.0e4},  // measured 1.82e4 ulp
                         });
}

struct PowCase {
  double x, y;
  const char* text;  // the report left in math_error_text, "" for none
  double result;
};

void ExpectPowCases(const std::vector<PowCase>& cases) {
  for (const PowCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "Pow(" << c.x << ", " << c.y << ")");
    ExpectReportAndResult([&c] { return sf::Pow(c.x, c.y); }, c.text, c.result);
  }
}

// The failure cases: domain errors, zero bases with negative powers, results out of range (on
// Pow's own path and through Powi).
TEST(PowFailures, ReportAndReturnTheirValues) {
  ExpectPowCases({
      {1, kInf, "Pow domain error", sf::NAN_VALUE},
      {1, -kInf, "Pow domain error", sf::NAN_VALUE},
      {-1, kInf, "Pow domain error", sf::NAN_VALUE},
      {-1, -kInf, "Pow domain error", sf::NAN_VALUE},
      {-8, 1.0 / 3, "Pow domain error", sf::NAN_VALUE},
      {-2.5, 0.5, "Pow domain error", sf::NAN_VALUE},
      {-kTiny, -1e-300, "Pow domain error", sf::NAN_VALUE},
      {-1e300, 1e300 * 1e-300 + 0.5, "Pow domain error", sf::NAN_VALUE},
      {0.0, -2, "", kInf},
      {0.0, -3, "", kInf},
      {-0.0, -3, "", -kInf},
      {-0.0, -2, "", kInf},
      {-0.0, -0.5, "", kInf},
      {-0.0, -kInf, "", kInf},
      {2, 1024.5, "", kInf},
      {10.5, 400, "", kInf},
      {-2.5, 1001, "", -kInf},
      {-2.5, 1000, "", kInf},
      {0.5, -1100.25, "", kInf},
      {2, -1075.5, "", 0.0},
      {-2.5, -1001, "", -0.0},
      {-2.5, -1000, "", 0.0},
      {10, 400, "powi overflow error", kInf},
      {-10, 401, "powi overflow error", -kInf},
      {-10, 400, "powi overflow error", kInf},
      {10, -400, "", 0.0},
      {-10, -401, "", -0.0},
  });
}

// The special cases, in the order they are tested.
TEST(PowSpecialCases, InTheirOrder) {
  ExpectPowCases({
      // y = 0 gives 1 for every x, NaN included.
      {kOddNaN, 0.0, "", 1.0},
      {kInf, -0.0, "", 1.0},
      {0.0, 0.0, "", 1.0},
      {-2, 0.0, "", 1.0},
      // NaNs come back unchanged: x first.
      {kOddNaN, 2, "", kOddNaN},
      {kOddNaN, sf::NAN_VALUE, "", kOddNaN},
      {2, kOddNaN, "", kOddNaN},
      {1, kOddNaN, "", kOddNaN},
      // y = 1 gives x.
      {-0.0, 1, "", -0.0},
      {-kInf, 1, "", -kInf},
      {-2.5, 1, "", -2.5},
      // x = 1 gives 1 for finite y.
      {1, 5.5, "", 1.0},
      {1, -kMax, "", 1.0},
      // |y| of NUM_MAX or more counts as infinite.
      {2, kMax, "", kInf},
      {0.5, kMax, "", 0.0},
      {-2, kInf, "", kInf},
      {-0.5, kInf, "", 0.0},
      {0.0, kInf, "", 0.0},
      {-1, kMax, "", 1.0},
      {2, -kInf, "", 0.0},
      {0.5, -kMax, "", kInf},
      {-2, -kMax, "", 0.0},
      {-0.5, -kInf, "", kInf},
      {0.0, -kMax, "", kInf},
      {-1, -kMax, "", 1.0},
      // Infinite bases; NUM_MAX itself is a finite base like any other.
      {kMax, 0.5, "", 1.3407807929942596e+154},
      {kMax, -1, "", 5.5626846462680035e-309},
      {-kMax, -1, "", -5.5626846462680035e-309},
      {-kMax, 0.5, "Pow domain error", sf::NAN_VALUE},
      {kInf, -2, "", 0.0},
      {kInf, 3, "", kInf},
      {-kInf, 3, "", -kInf},
      {-kInf, 2, "", kInf},
      {-kInf, 0.5, "", kInf},
      {-kMax, -3, "", -0.0},
      {-kInf, -2, "", 0.0},
      // Zero bases.
      {-0.0, 3, "", -0.0},
      {0.0, 3, "", 0.0},
      {-0.0, 2, "", 0.0},
      {-0.0, 0.5, "", 0.0},
      {-0.0, kInf, "", 0.0},
  });
}

TEST(PowEdges, ExactAndSignedResults) {
  ExpectPowCases({
      {-2, 3, "", -8.0},       // through Powi
      {-2.5, 3, "", -15.625},  // main path and the final sign
      {2, -1074, "", kTiny},   // through Powi
      {2, 10, "", 1024.0},
      {3, -2, "", 1.0 / 9},
      {4, 0.5, "", 2.0},
      {0.25, -0.5, "", 2.0},
      {16, 0.25, "", 2.0},
      {2, 0.5, "", 1.4142135623730951},
      {-1, 32768, "", 1.0},  // too large for Powi: main path
      {-1, 32769, "", -1.0},
      {-1, 1e300, "", 1.0},
  });
  // The binomial series just inside its limits and the main path just outside agree.
  for (double y : {0.5, 2.0, -3.0}) {
    SCOPED_TRACE(y);
    EXPECT_NEAR(std::pow(1.0005, y), sf::Pow(1.0005, y), 2e-16);
    EXPECT_NEAR(std::pow(1.01, y), sf::Pow(1.01, y), 4e-16);
  }
  // Pow(10, -320) takes Powi, which inverts the base first and keeps the subnormal result.
  EXPECT_NEAR(1e-320, sf::Pow(10, -320), 2 * kTiny);
}

TEST(PowiEdges, ZerosSignsAndInverse) {
  const struct {
    double x;
    int n;
    const char* text;
    double result;
  } cases[] = {
      {0.0, 0, "", 1.0},
      {-0.0, 0, "", 1.0},
      {0.0, -2, "", kInf},
      {-0.0, -3, "", kInf},  // whatever the sign of zero
      {-0.0, 3, "", -0.0},
      {-0.0, 2, "", 0.0},
      {0.0, 5, "", 0.0},
      {kOddNaN, 0, "", 1.0},
      {-3, 3, "", -27.0},
      {-3, 2, "", 9.0},
      {-3, -1, "", -1.0 / 3},
      {0.1, -1, "", 1 / 0.1},
      {10, 400, "powi overflow error", kInf},
      {-10, 401, "powi overflow error", -kInf},
      {10, -400, "", 0.0},
      {-10, -401, "", -0.0},
      {2, -1074, "", kTiny},
      {0.5, 1074, "", kTiny},
      {2, 1023, "", 0x1p1023},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "Powi(" << c.x << ", " << c.n << ")");
    ExpectReportAndResult([&c] { return sf::Powi(c.x, c.n); }, c.text, c.result);
  }
}

// Near the limits the cheap logarithm estimate is off by up to 0.0013 |n|; the true logarithm
// decides there, so that results in range are computed.
TEST(PowiEdges, ResultsNearTheLimitsAreComputed) {
  const struct {
    double x;
    int n;
    long double expected;
    double bound;  // ulp: a base inverted first brings |n| times the rounding of 1/x
  } cases[] = {
      {3, 646, 1.66085052802334249e308L, 1},  // the estimate alone says overflow
      {-3, 645, -5.53616842674447539e307L, 1},
      {3, -678, 3.24929618066054135e-324L, 0.5},  // the estimate alone says underflow
      {10, 308, 1e308L, 4},
      {10, -308, 1e-308L, 80},  // inverted: measured 66.8 ulp
      // The estimate alone skips the inversion, and x^31552 overflows: measured 192 ulp.
      {0x1.05d3665d4457ep+0, -31552, 4.56997991745404713e-309L, 250},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "Powi(" << c.x << ", " << c.n << ")");
    sf::math_error_text[0] = '\0';
    EXPECT_LE(sf::test::UlpError(sf::Powi(c.x, c.n), c.expected), c.bound);
    EXPECT_STREQ(sf::math_error_text, "");
  }
}

// |y| of 2^64 or more with x other than 1 puts |y log2 x| far beyond the range: infinity or zero
// by the side of 1 that x is on and the sign of y.
TEST(PowEdges, HugeExponentsGoOutOfRange) {
  for (double y : {0x1p64, 0x1p1000, 1e308, 1.7e308}) {
    SCOPED_TRACE(y);
    ExpectPowCases({
        {0.3, y, "", 0.0},
        {0.3, -y, "", kInf},
        {3, y, "", kInf},
        {3, -y, "", 0.0},
        {1e-300, y, "", 0.0},
        {1e300, -y, "", 0.0},
        {-3, -y, "", 0.0},
        {-0.5, y, "", 0.0},
        {1 + 0x1p-52, y, "", kInf},
        {1 - 0x1p-53, y, "", 0.0},
        {1 + 0x1p-52, -y, "", 0.0},
    });
  }
  // Below 2^64 the product is carried out: (1 + 2^-52)^(2^63) = e^2048 overflows, and
  // (1 - 2^-53)^(2^60) = e^-128 is in range.
  EXPECT_SAME(kInf, sf::Pow(1 + 0x1p-52, 0x1p63));
  EXPECT_LE(sf::test::UlpError(sf::Pow(1 - 0x1p-53, 0x1p60), 2.57220937264239655e-56L), 64.0);
}

TEST(FloorToSixteenth, IsTheLargestSixteenthNotAbove) {
  const struct {
    double t, floor;
  } cases[] = {{0, 0},
               {1, 1},
               {0.0625, 0.0625},
               {0.07, 0.0625},
               {-0.01, -0.0625},
               {-0.0625, -0.0625},
               {10.999, 10.9375},
               {-1e-300, -0.0625},
               {12345.678, 12345.625}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_EQ(c.floor, sf::FloorToSixteenth(c.t));
  }
}

}  // namespace
