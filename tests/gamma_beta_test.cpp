// Beta: accuracy against mpmath tables on the direct and the logarithmic path, signs included;
// the failure rows and the exact small cases.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "sfcalc.h"
#include "support/test_support.h"

namespace {

using sf::test::ExpectReportAndResult;
using sf::test::ExpectTableWithin;
using Args = std::vector<double>;

double BetaOf(const Args& a) {
  return sf::Beta(a[0], a[1]);
}
// The third column of beta_log: the magnitude against which the error is measured.
double ThirdColumn(const Args& a) {
  return a[2];
}

TEST(BetaAccuracy, DirectPath) {
  // Arguments on a 2^-24 grid, so that a + b is exact.
  ExpectTableWithin("beta_direct", BetaOf, 8.0);     // measured 7.3 ulp
  ExpectTableWithin("beta_negative", BetaOf, 10.0);  // measured 9.1 ulp
  // Arbitrary doubles: the rounding of a + b adds up to (a + b) ψ(a + b) / 2 ulp.
  ExpectTableWithin("beta_wide", BetaOf, 700.0);  // measured 647 ulp
}

TEST(BetaAccuracy, LogarithmicPath) {
  // exp of ln|Γ(a)| + ln|Γ(b)| - ln|Γ(a + b)|: the absolute error of the logarithms becomes the
  // relative error of the result, so the error is measured in ulps of |B| times the sum of the
  // logarithms' magnitudes. Signs come from gamma_sign (a or b < 0 included); a wrong sign
  // would show as an error of 2^53 / that sum.
  ExpectTableWithin("beta_log", BetaOf, 2.0, ThirdColumn);  // measured 1.64 ulp
}

TEST(BetaFailures, PolesAndOverflowReportAndReturnNumMax) {
  const struct {
    double a, b;
    const char* report;
    double result;
  } cases[] = {
      // a or b zero or a negative integer
      {0.0, 1.0, "beta overflow error", sf::NUM_MAX},
      {1.0, 0.0, "beta overflow error", sf::NUM_MAX},
      {-0.0, 2.0, "beta overflow error", sf::NUM_MAX},
      {-2.0, 0.5, "beta overflow error", sf::NUM_MAX},
      {0.5, -3.0, "beta overflow error", sf::NUM_MAX},
      {-1e300, 1.0, "beta overflow error", sf::NUM_MAX},
      // |a + b| above 171.62 and ln|B| > LOG_MAX: B ~ Γ(a) b^-a, with the sign of Γ(a)
      {-100.5, 1e10, "beta overflow error", -sf::NUM_MAX},
      {-101.5, 1e10, "beta overflow error", sf::NUM_MAX},
      // Γ(a + b) exactly 0: below -170.6 the reflection's denominator overflows
      {-85.75, -85.5, "beta overflow error", sf::NUM_MAX},
      // an lgam singularity of a + b on the logarithmic path: exp(-inf) = 0, its own report
      {-200.5, -0.5, "lgam singularity error", 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
    ExpectReportAndResult([&c] { return sf::Beta(c.a, c.b); }, c.report, c.result);
  }
}

TEST(BetaEdges, ExactSmallCasesAndSymmetry) {
  EXPECT_EQ(sf::Beta(1, 1), 1.0);
  EXPECT_EQ(sf::Beta(2, 3), 1.0 / 12);
  EXPECT_EQ(sf::Beta(0.5, 0.5), sf::Gamma(0.5) / sf::Gamma(1.0) * sf::Gamma(0.5));
  // On the direct path the larger argument's gamma is divided first whatever the order.
  for (const auto& [a, b] : {std::pair{2.5, 7.25}, {-3.5, 10.75}, {0.001, 150.0}}) {
    SCOPED_TRACE(testing::Message() << a << ", " << b);
    EXPECT_EQ(sf::Beta(a, b), sf::Beta(b, a));
  }
  // The logarithmic path: small positive for (100, 100), negative with Γ(-0.5) < 0.
  EXPECT_GT(sf::Beta(100, 100), 0.0);
  EXPECT_LT(sf::Beta(100, 100), 1e-60);
  EXPECT_LT(sf::Beta(1000, -0.5), 0.0);
  EXPECT_LT(sf::Beta(-0.5, 1000), 0.0);
}

}  // namespace
