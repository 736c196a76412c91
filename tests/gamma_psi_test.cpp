// Psi: accuracy against mpmath tables on both sides of the origin, the failure rows, the exact
// harmonic values and the switches between the integer sums, the shift and the series.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "mathlib/library.h"
#include "support/test_support.h"

namespace {

using sf::test::ExpectFailures;
using sf::test::ExpectTables;
using sf::test::kInf;
using Args = std::vector<double>;

const double kEuler = 0.5772156649015329;

double PsiOf(const Args& a) {
  return sf::Psi(a[0]);
}
// Tables with a second column: the magnitude against which the error is measured.
double SecondColumn(const Args& a) {
  return a[1];
}

TEST(PsiAccuracy, PositiveArguments) {
  ExpectTables(
      PsiOf,
      {
          {"psi_series", 1.5},  // measured 1.43 ulp
          {"psi_far", 1.5},     // measured 1.01 ulp
          {"psi_tiny", 1.5},    // measured 1.44 ulp
          // Below 10 the shift sum w cancels against ψ(s) (a zero at 1.4616): the error is measured
          // against the sum of the terms' magnitudes.
          {"psi_shift", 2.0, SecondColumn},  // measured 1.92 ulp
      });
}

TEST(PsiAccuracy, NegativeArguments) {
  // ψ(x) = ψ(1 - x) - π cot(πx), measured against the sum of the two terms' magnitudes.
  ExpectTables(PsiOf,
               {
                   {"psi_negative", 2.5, SecondColumn},      // measured 2.12 ulp
                   {"psi_negative_far", 2.0, SecondColumn},  // measured 1.74 ulp
               });
}

TEST(PsiFailures, PolesReportAndReturnNumMax) {
  ExpectFailures(sf::Psi,
                 {
                     {0.0, "psi singularity error", sf::NUM_MAX},
                     {-0.0, "psi singularity error", sf::NUM_MAX},
                     {-3.0, "psi singularity error", sf::NUM_MAX},
                     {-1e300, "psi singularity error", sf::NUM_MAX},
                     {-kInf, "psi singularity error", sf::NUM_MAX},
                     {kInf, "", kInf},
                 });
  EXPECT_TRUE(std::isnan(sf::Psi(std::numeric_limits<double>::quiet_NaN())));
}

TEST(PsiEdges, HarmonicSumsAtTheIntegers) {
  EXPECT_EQ(sf::Psi(1), -kEuler);
  EXPECT_EQ(sf::Psi(2), 1 - kEuler);
  double h = 0;
  for (int n = 1; n <= 10; ++n) {  // summed in increasing order, as the routine does
    SCOPED_TRACE(n);
    EXPECT_EQ(sf::Psi(n), h - kEuler);
    h += 1.0 / n;
  }
}

TEST(PsiEdges, ReflectionAtTheHalfIntegers) {
  // c = 0.5: the cotangent term is dropped, so ψ(-n - 1/2) = ψ(n + 3/2) exactly.
  for (double x : {-0.5, -1.5, -10.5, -1e6 - 0.5}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(sf::Psi(x), sf::Psi(1 - x));
  }
}

TEST(PsiEdges, SwitchesOfTheSeries) {
  // 11 and 10.5 need no shift, 0.5 ten shifts (mpmath's values, rounded); past 1e17 the series
  // term is dropped and ψ(s) = ln s - 1/(2s).
  EXPECT_DOUBLE_EQ(sf::Psi(11), 2.351752589066721);
  EXPECT_DOUBLE_EQ(sf::Psi(10.5), 2.3030010342976865);
  EXPECT_DOUBLE_EQ(sf::Psi(0.5), -1.9635100260214235);
  EXPECT_EQ(sf::Psi(2e17), sf::Log(2e17) - 0.5 / 2e17);
}

}  // namespace
