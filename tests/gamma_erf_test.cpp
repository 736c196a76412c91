// Erf, Erfc, NormDist and InvNormDist: accuracy against mpmath tables over their domains and
// deep into the tails, the failure rows, exact values and the branch switches.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mathlib/library.h"
#include "support/test_support.h"

namespace {

using sf::bits::ToBits;
using sf::test::ExpectFailures;
using sf::test::ExpectTables;
using sf::test::kInf;
using Args = std::vector<double>;

double ErfOf(const Args& a) {
  return sf::Erf(a[0]);
}
double ErfcOf(const Args& a) {
  return sf::Erfc(a[0]);
}
double NormDistOf(const Args& a) {
  return sf::NormDist(a[0]);
}
double InvNormDistOf(const Args& a) {
  return sf::InvNormDist(a[0]);
}

TEST(ErfAccuracy, WholeRange) {
  ExpectTables(ErfOf,
               {
                   {"erf_central", 2.5},  // measured 2.12 ulp
                   {"erf_wide", 2.0},     // measured 1.48 ulp
               });
}

TEST(ErfcAccuracy, CentreRationalFormAndTail) {
  ExpectTables(
      ErfcOf,
      {
          {"erfc_central", 5.0},    // measured 4.45 ulp
          {"erfc_rational", 36.0},  // measured 33.7 ulp
          // Below a² = 512 the rounding of a² in e^(-a²) grows the error up to about a²/2 ulp.
          {"erfc_tail", 260.0},  // measured 249 ulp
          // The same with the rounding of a² reproduced in the reference: what is left is the error
          // of the rational forms and of the exponential.
          {"erfc_kernel", 8.0},  // measured 7.38 ulp
          // From a² = 512 on a² is split exactly, down to the subnormal results.
          {"erfc_far", 5.5},  // measured 4.78 ulp
      });
}

TEST(NormDistAccuracy, CentreAndBothTails) {
  ExpectTables(
      NormDistOf,
      {
          {"normdist_central", 12.0},  // measured 10.7 ulp
          // Above -16 the lower tail takes erfc of the rounded a √½ (and √½ is the double's), which
          // grows the error as 1.6 a² ulp; below, a²/2 is split exactly, down to the subnormals.
          {"normdist_lower", 360.0},  // measured 337 ulp
          {"normdist_far", 6.5},      // measured 5.78 ulp
          {"normdist_upper", 0.6},    // measured 0.49 ulp
      });
}

TEST(InvNormDistAccuracy, WholeRange) {
  ExpectTables(InvNormDistOf,
               {
                   {"invnormdist_lower", 2.5},    // measured 2.14 ulp
                   {"invnormdist_central", 3.5},  // measured 3.34 ulp
                   {"invnormdist_upper", 3.0},    // measured 2.6 ulp
               });
}

TEST(ErfFailures, UnderflowOfTheTail) {
  // a² > LOG_MAX from |a| = 26.6417 on; the other condition, a computed value of exactly 0, is
  // out of reach: just inside the bound e^(-a²) EP/EQ is still about 1e-310.
  ExpectFailures(sf::Erfc,
                 {
                     {26.6418, "erfc underflow error", 0.0},
                     {27.0, "erfc underflow error", 0.0},
                     {-27.0, "erfc underflow error", 2.0},
                     {kInf, "erfc underflow error", 0.0},
                     {-kInf, "erfc underflow error", 2.0},
                     {26.64, "", sf::Erfc(26.64)},
                 });
  EXPECT_GT(sf::Erfc(26.6417), 0.0);
  ExpectFailures(sf::Erf,
                 {
                     {27.0, "erfc underflow error", 1.0},
                     {-27.0, "erfc underflow error", -1.0},
                     {kInf, "erfc underflow error", 1.0},
                     {-kInf, "erfc underflow error", -1.0},
                 });
  ExpectFailures(sf::NormDist,
                 {
                     {40.0, "erfc underflow error", 1.0},
                     {-40.0, "erfc underflow error", 0.0},
                     {kInf, "erfc underflow error", 1.0},
                     {-kInf, "erfc underflow error", 0.0},
                 });
}

TEST(InvNormDistFailures, OutsideTheOpenInterval) {
  ExpectFailures(sf::InvNormDist,
                 {
                     {0.0, "ndtri domain error", -sf::NUM_MAX},
                     {-0.0, "ndtri domain error", -sf::NUM_MAX},
                     {-1.0, "ndtri domain error", -sf::NUM_MAX},
                     {-kInf, "ndtri domain error", -sf::NUM_MAX},
                     {1.0, "ndtri domain error", sf::NUM_MAX},
                     {2.0, "ndtri domain error", sf::NUM_MAX},
                     {kInf, "ndtri domain error", sf::NUM_MAX},
                 });
}

TEST(ErfEdges, ExactValuesAndSymmetries) {
  EXPECT_EQ(ToBits(sf::Erf(0.0)), ToBits(0.0));
  EXPECT_EQ(ToBits(sf::Erf(-0.0)), ToBits(-0.0));
  EXPECT_EQ(sf::Erfc(0.0), 1.0);
  EXPECT_EQ(sf::NormDist(0.0), 0.5);
  for (double x : {1.0, 3.0, 7.5, 8.0, 20.0}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(sf::Erfc(-x), 2 - sf::Erfc(x));  // the same tail value, reflected
  }
  for (double x : {1e-300, 0.3, 1.0}) {  // Erf's own odd form
    SCOPED_TRACE(x);
    EXPECT_EQ(sf::Erf(-x), -sf::Erf(x));
  }
  // At |x| = 1 Erf keeps its series and Erfc its rational form: they meet within rounding.
  EXPECT_NEAR(sf::Erf(1.0) + sf::Erfc(1.0), 1.0, 2 * sf::MACH_EPS);
  // NormDist(1): |x| = SQRT_1_2 is not below SQRT_1_2, so the Erfc branch.
  EXPECT_EQ(sf::NormDist(1.0), 1 - 0.5 * sf::Erfc(sf::SQRT_1_2));
  EXPECT_EQ(sf::NormDist(-1.0), 0.5 * sf::Erfc(sf::SQRT_1_2));
}

TEST(InvNormDistEdges, CentreSymmetryAndInverse) {
  EXPECT_EQ(sf::InvNormDist(0.5), 0.0);
  const double upper = sf::InvNormDist(0.975);
  const double lower = sf::InvNormDist(0.025);
  EXPECT_GT(upper, 0);
  EXPECT_NEAR(upper, -lower, 1e-14);                             // 1 - 0.975 is not exactly 0.025
  EXPECT_DOUBLE_EQ(upper, 1.9599639845400538);                   // mpmath, rounded
  EXPECT_DOUBLE_EQ(sf::InvNormDist(1e-300), -37.0470962993612);  // tail, x >= 8
  // NormDist undoes it where both are well conditioned.
  for (double y : {0.001, 0.1, 0.3, 0.7, 0.9, 0.999}) {
    SCOPED_TRACE(y);
    EXPECT_NEAR(sf::NormDist(sf::InvNormDist(y)), y, 8 * y * sf::MACH_EPS);
  }
}

}  // namespace
