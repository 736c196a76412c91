// Gamma, LogGamma and gamma_sign: accuracy against mpmath tables over the whole real line, the
// sign of Γ after every call, the failure rows, exact values and the branch switches.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "mathlib/library.h"
#include "support/test_support.h"

namespace {

using sf::test::ExpectReportAndResult;
using sf::test::ExpectTables;
using sf::test::kInf;
using sf::test::kNaN;
using Args = std::vector<double>;

double GammaOf(const Args& a) {
  return sf::Gamma(a[0]);
}
double LogGammaOf(const Args& a) {
  return sf::LogGamma(a[0]);
}
// Tables with a second column: the magnitude against which the error is measured.
double SecondColumn(const Args& a) {
  return a[1];
}

TEST(GammaAccuracy, PositiveArguments) {
  ExpectTables(GammaOf,
               {
                   {"gamma_reduced", 5.5},   // measured 5.0 ulp (up to 32 shift factors)
                   {"gamma_tiny", 2.0},      // measured 1.9 ulp
                   {"gamma_stirling", 3.5},  // measured 3.15 ulp
               });
}

TEST(GammaAccuracy, NegativeArgumentsAndPoles) {
  ExpectTables(GammaOf,
               {
                   {"gamma_negative", 7.0},    // measured 6.6 ulp
                   {"gamma_reflection", 5.0},  // measured 4.6 ulp
                   {"gamma_near_poles", 5.0},  // measured 4.3 ulp
               });
}

TEST(LogGammaAccuracy, PositiveArguments) {
  ExpectTables(
      LogGammaOf,
      {
          {"loggamma_tiny", 1.0},  // measured 0.73 ulp
          // Where 1/x overflows, -ln |x| (both signs; LogGamma(1e-310) = 713.801 was infinite).
          {"loggamma_subnormal", 0.6},  // measured 0.50 ulp
          {"loggamma_shift", 2.0},      // measured 1.95 ulp
          {"loggamma_stirling", 3.0},   // measured 2.51 ulp
          {"loggamma_far", 2.0},        // measured 1.45 ulp
          // Between 0.5 and 2 the logarithm of the shift product cancels against ln Γ(u) (zeros at
          // 1 and 2): the error is measured against the sum of the two terms' magnitudes.
          {"loggamma_near_zeros", 2.0, SecondColumn},  // measured 1.56 ulp
      });
}

TEST(LogGammaAccuracy, NegativeArguments) {
  ExpectTables(LogGammaOf,
               {
                   {"loggamma_negative", 2.0, SecondColumn},  // measured 1.67 ulp
                   {"loggamma_reflection", 2.5},              // measured 2.09 ulp
               });
}

// After LogGamma(x), gamma_sign is the sign of Γ(x) everywhere; after Gamma(x) it is that sign
// below -33 and +1 elsewhere, the sign then being carried by Gamma's result.
TEST(GammaSign, MatchesTheTrueSignAtEveryPoint) {
  const auto cases = sf::test::LoadTable("loggamma_sign");
  ASSERT_FALSE(cases.empty());
  for (const auto& c : cases) {
    const double x = c.args[0];
    const int sign = c.expected > 0 ? 1 : -1;
    SCOPED_TRACE(x);
    sf::gamma_sign = 0;
    sf::LogGamma(x);
    EXPECT_EQ(sf::gamma_sign, sign);
    sf::gamma_sign = 0;
    const double g = sf::Gamma(x);
    EXPECT_EQ(sf::gamma_sign, x < -33 ? sign : 1);
    EXPECT_EQ(sf::Signbit(g), sign < 0 ? 1 : 0);  // below -170.6 a signed zero
  }
}

struct FailureCase {
  double x;
  const char* report;  // "" for none
  double result;
  int sign;  // gamma_sign afterwards
};

void ExpectFailures(double (*routine)(double), const std::vector<FailureCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    sf::gamma_sign = 0;
    ExpectReportAndResult([&] { return routine(c.x); }, c.report, c.result);
    EXPECT_EQ(sf::gamma_sign, c.sign);
  }
}

TEST(GammaFailures, PolesInfinitiesAndNaN) {
  ExpectFailures(sf::Gamma,
                 {
                     {0.0, "gamma domain error", sf::NAN_VALUE, 1},
                     {-0.0, "gamma domain error", sf::NAN_VALUE, 1},
                     {-2.0, "gamma domain error", sf::NAN_VALUE, 1},
                     {-33.0, "gamma domain error", sf::NAN_VALUE, 1},
                     {-40.0, "gamma domain error", sf::NAN_VALUE, 1},  // q > 33 path
                     {-1e300, "gamma domain error", sf::NAN_VALUE, 1},
                     {-kInf, "", sf::NAN_VALUE, 1},
                     {kInf, "", kInf, 1},
                     {kNaN, "", kNaN, 1},
                 });
  // The fourth row, an exact-zero sine product in the reflection (a signed infinity without a
  // report), cannot be reached: |q - p| is at least 2^-47 for q > 33, so q sin(πz) is never 0.
}

TEST(LogGammaFailures, PolesInfinitiesNaNAndOverflow) {
  ExpectFailures(sf::LogGamma,
                 {
                     {0.0, "lgam singularity error", kInf, 1},
                     {-0.0, "lgam singularity error", kInf, 1},
                     {-3.0, "lgam singularity error", kInf, 1},
                     {-34.0, "lgam singularity error", kInf, 1},
                     {-50.0, "lgam singularity error", kInf, 1},  // reflection path
                     {-1e300, "lgam singularity error", kInf, 1},
                     {kInf, "", kInf, 1},
                     {-kInf, "", kInf, 1},
                     {kNaN, "", kNaN, 1},
                     {std::nextafter(2.556348e+305, kInf), "", kInf, 1},
                     {3e305, "", kInf, 1},
                     {sf::NUM_MAX, "", kInf, 1},
                 });
}

TEST(GammaEdges, ExactValuesAtTheIntegers) {
  double factorial = 1;
  for (int n = 1; n <= 19; ++n) {  // up to 18! the shift product is exact
    SCOPED_TRACE(n);
    EXPECT_EQ(sf::Gamma(n), factorial);
    factorial *= n;
  }
  EXPECT_EQ(sf::LogGamma(1), 0.0);
  EXPECT_EQ(sf::LogGamma(2), 0.0);
  EXPECT_EQ(sf::LogGamma(3), sf::LN_2);
  EXPECT_EQ(sf::LogGamma(4), std::log(6.0));
}

TEST(GammaEdges, NearZeroFormAndSigns) {
  // z / ((1 + γx) x) for |x| < 1e-9 after the shift, as at the poles (mpmath's values, rounded;
  // the double -2 + 1e-10 is -2 + 1.0000000827e-10).
  EXPECT_DOUBLE_EQ(sf::Gamma(1e-10), 9999999999.422784);
  EXPECT_DOUBLE_EQ(sf::Gamma(-1e-10), -10000000000.577215);
  EXPECT_DOUBLE_EQ(sf::Gamma(-2 + 1e-10), 4999999586.759571);

  const struct {
    double x;
    bool negative;  // of the result
    int sign;       // gamma_sign afterwards
  } cases[] = {
      {-0.5, true, 1},    // -2√π, sign carried by the result
      {-33.5, false, 1},  // floor 33 is odd
      {-34.5, true, -1},  // floor 34 is even
      {-35.5, false, 1},
      {-33 + 0x1p-47, true, 1},   // the last shifted argument
      {-33 - 0x1p-47, false, 1},  // the first reflected one
      {-34 - 0x1p-46, true, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    sf::LogGamma(-0.5);  // leaves -1, which Gamma must overwrite
    const double g = sf::Gamma(c.x);
    EXPECT_EQ(g < 0, c.negative);
    EXPECT_EQ(sf::gamma_sign, c.sign);
  }
  EXPECT_DOUBLE_EQ(sf::Gamma(-0.5), -2 * std::sqrt(sf::PI));
}

TEST(GammaEdges, LargeArgumentsOverflowToInfinity) {
  // Beyond 171.62 Γ(x) leaves the double range; beyond LOG_MAX e^x does too, and the result
  // stays +infinity instead of inf/inf.
  for (double x : {171.7, 200.0, 709.0, 710.0, 1e5, 1e300}) {
    SCOPED_TRACE(x);
    sf::math_error_text[0] = '\0';
    EXPECT_EQ(sf::Gamma(x), kInf);
    EXPECT_STREQ(sf::math_error_text, "");
  }
  // The reflection then underflows to a signed zero.
  EXPECT_SAME(-0.0, sf::Gamma(-1000.5));  // floor 1000 is even: negative
  EXPECT_EQ(sf::gamma_sign, -1);
  EXPECT_SAME(0.0, sf::Gamma(-1001.5));
  EXPECT_EQ(sf::gamma_sign, 1);
}

TEST(LogGammaEdges, SignsAfterEachBranch) {
  const struct {
    double x;
    int sign;
  } cases[] = {
      {-0.5, -1},
      {-1.5, 1},
      {-2.5, -1},
      {-33.5, 1},
      {-34.5, -1},
      {-35.5, 1},
      {-1e10 - 0.5, -1},
      {-34 + 0x1p-47, 1},   // the last shifted argument
      {-34 - 0x1p-46, -1},  // the first reflected one
      {0x1p-1024, 1},       // the subnormals where 1/x overflows
      {-0x1p-1024, -1},
      {-5e-324, -1},
      {0.5, 1},
      {12.5, 1},
      {13.0, 1},
      {1000.0, 1},
      {2e8, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    sf::gamma_sign = 0;
    sf::LogGamma(c.x);
    EXPECT_EQ(sf::gamma_sign, c.sign);
  }
  EXPECT_DOUBLE_EQ(sf::LogGamma(-0.5), std::log(2 * std::sqrt(sf::PI)));
}

TEST(LogGammaEdges, FarBranches) {
  // The last finite value below the overflow bound, and the bare Stirling form past 1e8
  // (mpmath's values, rounded).
  EXPECT_DOUBLE_EQ(sf::LogGamma(2.556348e+305), 1.7951366714594412e+308);
  EXPECT_DOUBLE_EQ(sf::LogGamma(2e8), 3622765576.2644867);
}

}  // namespace
