// Q, the upper normal tail in extended precision: accuracy against mpmath over [-40, 40] down to
// the subnormal results, its agreement with NormDist, and its silent limits.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mathlib/library.h"
#include "support/test_support.h"

namespace {

using sf::test::ExpectReportAndResult;
using sf::test::ExpectTables;
using sf::test::kInf;
using Args = std::vector<double>;

double QOf(const Args& a) {
  return sf::Q(a[0]);
}

TEST(QAccuracy, CentreAndTails) {
  // Below 26, x √½ uses the double √½, 6.8e-17 above the true one: Q comes out 0.3 to 0.6 x²
  // ulp low, the dominant error past x = 2.
  ExpectTables(
      QOf,
      {
          {"q_central", 6.0},  // measured 5.3 ulp
          {"q_wide", 400.0},   // measured 378 ulp
          // Against erfc(x s)/2 with that same double s: the extended kernel alone, rounded once.
          {"q_kernel", 3.0},  // measured 2.45 ulp
          // From 26 on, the correctly rounded extended √½ (Q(37) was 824 ulp low).
          {"q_far", 1.2},  // measured 0.97 ulp
      });
}

TEST(QEdges, LimitsWithoutReports) {
  const struct {
    double x;
    double result;
  } cases[] = {
      {0.0, 0.5},
      {40.0, 0.0},
      {200.0, 0.0},
      {-200.0, 1.0},
      {kInf, 0.0},
      {-kInf, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    ExpectReportAndResult([&c] { return sf::Q(c.x); }, "", c.result);
  }
}

TEST(QEdges, AgreesWithNormDistAndItself) {
  for (double x : {-8.0, -3.0, -1.5, -1.0, -0.3, 0.3, 1.0, 1.5, 3.0, 8.0}) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(sf::Q(x) + sf::NormDist(x), 1.0, 4 * sf::MACH_EPS);
    EXPECT_NEAR(sf::Q(-x), 1 - sf::Q(x), 2 * sf::MACH_EPS);
  }
}

TEST(QEdges, ExtendedKernels) {
  // Q(1) reaches ErfExt (|a| = 0.707 < 1), Q(1.5) the rational form at 1.06.
  EXPECT_DOUBLE_EQ(sf::Q(1.0), 0.15865525393145705);  // mpmath's values, rounded
  EXPECT_DOUBLE_EQ(sf::Q(1.5), 0.06680720126885807);
  // The reflection is done in extended precision; the silent limits of ErfcExt.
  for (long double a : {1.25L, 3.0L, 9.0L}) {
    SCOPED_TRACE(static_cast<double>(a));
    EXPECT_EQ(sf::ErfcExt(-a), 2 - sf::ErfcExt(a));
  }
  EXPECT_EQ(sf::ErfcExt(200.0L), 0.0L);
  EXPECT_EQ(sf::ErfcExt(-200.0L), 2.0L);
  EXPECT_EQ(sf::ErfExt(0.0L), 0.0L);
  EXPECT_EQ(1 - sf::ErfExt(0.5L), sf::ErfcExt(0.5L));
}

}  // namespace
