// Beta: accuracy against mpmath tables on the direct quotient and on the extended-precision
// forms (positive arguments, one argument up to 1e300, negative arguments with their scale),
// the failure rows, the zeros and the exact small cases.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "mathlib/library.h"
#include "support/test_support.h"

namespace {

using sf::test::ExpectReportAndResult;
using sf::test::ExpectTables;
using Args = std::vector<double>;

double BetaOf(const Args& a) {
  return sf::Beta(a[0], a[1]);
}
// The third column of beta_negative_far: the scale against which the error is measured.
double ThirdColumn(const Args& a) {
  return a[2];
}
TEST(BetaAccuracy, DirectPath) {
  // Arguments on a 2^-24 grid, so that a + b is exact.
  ExpectTables(
      BetaOf,
      {
          {"beta_direct", 8.0},     // measured 7.3 ulp
          {"beta_negative", 10.0},  // measured 9.1 ulp
          // a + b < 0 next to a pole with a tiny argument: where the rounding of a + b would cost
          // more than about 100 units of the scale the extended forms take over
          // (Beta(-18.000000150615936, 1.121165159290766e-15) was 5e7 units off); below, the
          // quotient keeps its rounding.
          {"beta_near_poles", 220.0, ThirdColumn},  // measured 208 ulp
          // Arbitrary doubles: below a + b = 128 the rounding of a + b adds up to (a + b) ψ(a + b)
          // / 2 ulp; from 128 on the extended forms take over.
          {"beta_wide", 320.0},  // measured 303 ulp
      });
}

TEST(BetaAccuracy, ExtendedForms) {
  // Stirling's series of the log-gamma differences in extended precision, and the direct
  // ratio Γ(x)/Γ(x + y) when one argument dwarfs the other (Beta(1e20, 2) = 1e-40,
  // Beta(1e300, 0.5) = 1.77e-150 came out 1).
  ExpectTables(
      BetaOf,
      {
          {"beta_extended", 1.0},  // measured 0.81 ulp
          {"beta_huge", 1.0},      // measured 0.80 ulp
          // The reflections onto positive arguments, against max(|B|, |a dB/da|, |b dB/db|); a
          // wrong sign would show as an error of 2^53 (Beta(1444.28..., -1494.33...) = 1.46e-98 was
          // NaN).
          {"beta_negative_far", 1.6, ThirdColumn},  // measured 1.36 ulp
      });
}

TEST(BetaFailures, PolesOverflowAndZeros) {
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
      // |B| above the double range, with the sign of B: ~ Γ(a) b^-a, or ~ 1/a next to 0
      {-100.5, 1e10, "beta overflow error", -sf::NUM_MAX},
      {-101.5, 1e10, "beta overflow error", sf::NUM_MAX},
      {1e-310, 1.5, "beta overflow error", sf::NUM_MAX},
      {-1e-310, 1.5, "beta overflow error", -sf::NUM_MAX},
      {5e-324, 5e-324, "beta overflow error", sf::NUM_MAX},
      // a + b zero or a negative integer, a and b not: Γ(a + b) has a pole and B is 0, without
      // a report (Beta(0.5, -3.5) was NaN with Gamma's report, Beta(-200.5, -0.5) 0 with
      // LogGamma's)
      {0.5, -3.5, "", 0.0},
      {-200.5, -0.5, "", 0.0},
      {300.25, -300.25, "", 0.0},
      // infinite arguments: the limit 0 where both are positive, else no value
      {sf::INF_VALUE, 1.0, "", 0.0},
      {0.5, sf::INF_VALUE, "", 0.0},
      {sf::INF_VALUE, sf::INF_VALUE, "", 0.0},
      {-sf::INF_VALUE, 1.0, "beta domain error", sf::NAN_VALUE},
      {0.5, -sf::INF_VALUE, "beta domain error", sf::NAN_VALUE},
      {-0.5, sf::INF_VALUE, "beta domain error", sf::NAN_VALUE},
      // a NaN argument gives a NaN, before any pole is looked for
      {0.0, sf::NAN_VALUE, "", sf::NAN_VALUE},
      {sf::NAN_VALUE, -2.0, "", sf::NAN_VALUE},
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
  // The extended forms: negative with Γ(-0.5) < 0, in either order; a gamma value beyond the
  // double range next to 0 on the direct path's range hands over to them.
  EXPECT_LT(sf::Beta(1000, -0.5), 0.0);
  EXPECT_EQ(sf::Beta(1000, -0.5), sf::Beta(-0.5, 1000));
  EXPECT_DOUBLE_EQ(sf::Beta(-2.616600969678925e-266, -125.86427358398473),
                   -3.8217520041762688e+265);  // mpmath, rounded; was -inf
  // NaN passes through.
  EXPECT_TRUE(std::isnan(sf::Beta(sf::NAN_VALUE, 2.0)));
}

}  // namespace
