// Sine and cosine integrals and their hyperbolic counterparts: accuracy against mpmath tables
// (absolute against a stated scale where Ci and Chi pass through zero), the values at zero, NaN
// and beyond 88, symmetries, branch switches, and the four function-table entries.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "mathlib/library.h"
#include "support/test_support.h"

namespace {

using sf::test::ExpectFailures;
using sf::test::ExpectTables;
using sf::test::kInf;
using sf::test::kNaN;
using Args = std::vector<double>;

double SiOf(const Args& a) {
  return sf::Si(a[0]);
}
double CiOf(const Args& a) {
  return sf::Ci(a[0]);
}
double ShiOf(const Args& a) {
  return sf::Shi(a[0]);
}
double ChiOf(const Args& a) {
  return sf::Chi(a[0]);
}

// Ci oscillates through zeros: up to 4 its error is measured against 1, the size of ln x + gamma
// and of the rational part that cancel there; beyond 4 against 1/|x|, the envelope of
// Ci ~ sin x / x.
double CiScale(const Args& a) {
  return std::fabs(a[0]) <= 4 ? 1.0 : 1 / std::fabs(a[0]);
}
double UnitScale(const Args&) {
  return 1.0;
}

TEST(SineCosineIntegralsAccuracy, Si) {
  ExpectTables(SiOf,
               {
                   {"si_small", 3.5},  // measured 2.91 ulp
                   {"si_tiny", 1.0},   // measured 0.935 ulp
                   {"si_large", 2},    // measured 1.41 ulp
               });
}

TEST(SineCosineIntegralsAccuracy, Ci) {
  ExpectTables(CiOf,
               {
                   {"ci_tiny", 1.5},            // measured 0.99 ulp
                   {"ci_small", 5, CiScale},    // measured 4.62 ulp of 1
                   {"ci_large", 3.5, CiScale},  // measured 3.06 ulp of 1/x
                   {"ci_zeros", 2.5, CiScale},  // measured 2.25 ulp of the scale
               });
}

TEST(SineCosineIntegralsAccuracy, Shi) {
  ExpectTables(
      ShiOf,
      {
          {"shi_series", 7},  // measured 6.1 ulp
          {"shi_tiny", 1.0},  // measured 0.911 ulp
          {"shi_cheb", 4.5},  // measured 3.94 ulp
          // Above 88, e^x/(2x) times the asymptotic series (Shi(100) = 1.36e41 was NUM_MAX).
          {"shi_asymptotic", 4.5},  // measured 3.8 ulp
      });
}

TEST(SineCosineIntegralsAccuracy, Chi) {
  ExpectTables(ChiOf,
               {
                   {"chi_series", 5.5},           // measured 4.72 ulp
                   {"chi_tiny", 1.5},             // measured 0.97 ulp
                   {"chi_zero", 1.0, UnitScale},  // measured 0.714 ulp of 1
                   {"chi_cheb", 3.5},             // measured 2.98 ulp
                   {"chi_asymptotic", 4.5},       // measured 4.04 ulp
               });
}

// One call of SineCosineIntegrals or HyperbolicSineCosineIntegrals: the status and both results.
struct PairCase {
  double x;
  int status;
  double first, second;  // compared by bits
};

// The routines make no reports themselves: each case also expects math_error_text left empty.
void ExpectPairs(const char* name, int (*routine)(double, double*, double*),
                 const std::vector<PairCase>& cases) {
  for (const PairCase& c : cases) {
    SCOPED_TRACE(testing::Message() << name << "(" << c.x << ")");
    sf::math_error_text[0] = '\0';
    double first = 1, second = 1;
    EXPECT_EQ(routine(c.x, &first, &second), c.status);
    EXPECT_SAME(c.first, first);
    EXPECT_SAME(c.second, second);
    EXPECT_STREQ(sf::math_error_text, "");
  }
}

// The fixed results at zero and NaN, compared by bits, and the status: OVERFLOW where Shi and
// Chi exceed the double range.
TEST(SineCosineIntegrals, ZeroNaNAndOverflow) {
  ExpectPairs("SineCosineIntegrals",
              sf::SineCosineIntegrals,
              {
                  {0.0, 0, 0.0, -sf::NUM_MAX},
                  {-0.0, 0, 0.0, -sf::NUM_MAX},
                  {kNaN, 0, 0.0, -sf::NUM_MAX},
              });
  ExpectPairs("HyperbolicSineCosineIntegrals",
              sf::HyperbolicSineCosineIntegrals,
              {
                  {0.0, 0, 0.0, -sf::NUM_MAX},
                  {-0.0, 0, 0.0, -sf::NUM_MAX},
                  {kNaN, 0, 0.0, -sf::NUM_MAX},
                  {717.05, sf::OVERFLOW, sf::NUM_MAX, sf::NUM_MAX},
                  {-800.0, sf::OVERFLOW, -sf::NUM_MAX, sf::NUM_MAX},
                  {kInf, sf::OVERFLOW, sf::NUM_MAX, sf::NUM_MAX},
                  {-kInf, sf::OVERFLOW, -sf::NUM_MAX, sf::NUM_MAX},
              });
}

// The entries report the overflow under their own names; just below it the values are finite.
TEST(SineCosineIntegrals, ShiAndChiOverflowReports) {
  ExpectFailures({
      {SF_CALL(sf::Shi(717.05)), "shi overflow error", sf::NUM_MAX},
      {SF_CALL(sf::Shi(-1e300)), "shi overflow error", -sf::NUM_MAX},
      {SF_CALL(sf::Chi(717.05)), "chi overflow error", sf::NUM_MAX},
      {SF_CALL(sf::Chi(-kInf)), "chi overflow error", sf::NUM_MAX},
      {SF_CALL(sf::Shi(717.04)), "", sf::Shi(717.04)},
      {SF_CALL(sf::Chi(0.0)), "", -sf::NUM_MAX},
  });
  EXPECT_LT(sf::Shi(717.04), sf::NUM_MAX);
  EXPECT_GT(sf::Shi(717.04), 1.78e308);  // mpmath: 1.7805e308
}

TEST(SineCosineIntegrals, TwelveDigitValues) {
  const struct {
    const char* call;
    std::function<double()> run;
    double value;
  } cases[] = {
      {SF_CALL(sf::Si(1.0)), 0.946083070367},
      {SF_CALL(sf::Ci(1.0)), 0.337403922901},
      {SF_CALL(sf::Si(5.0)), 1.54993124494},
      {SF_CALL(sf::Ci(5.0)), -0.190029749657},
      {SF_CALL(sf::Si(10.0)), 1.65834759422},
      {SF_CALL(sf::Ci(10.0)), -0.0454564330045},
      {SF_CALL(sf::Shi(1.0)), 1.05725087538},
      {SF_CALL(sf::Chi(1.0)), 0.837866940980},
      {SF_CALL(sf::Shi(10.0)), 1246.11449020},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    // Half a unit of the twelfth significant digit.
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(c.value))) - 11);
    EXPECT_NEAR(c.run(), c.value, 0.5 * unit);
  }
}

TEST(SineCosineIntegrals, OddAndEvenParts) {
  for (double x : {1e-300, 0.5, 3.0, 4.0, 6.0, 8.0, 50.0, 1e3, 1e8}) {
    SCOPED_TRACE(x);
    EXPECT_SAME(-sf::Si(x), sf::Si(-x));
    EXPECT_SAME(sf::Ci(x), sf::Ci(-x));
  }
  for (double x : {1e-300, 0.5, 3.0, 8.0, 18.0, 50.0, 88.0, 88.5, 300.0}) {
    SCOPED_TRACE(x);
    EXPECT_SAME(-sf::Shi(x), sf::Shi(-x));
    EXPECT_SAME(sf::Chi(x), sf::Chi(-x));
  }
}

// The table entries return one value of the pair each.
TEST(SineCosineIntegrals, EntriesKeepOneValueOfThePair) {
  for (double x : {-20.0, -3.0, 0.25, 4.0, 7.0, 12.0, 40.0, 90.0}) {
    SCOPED_TRACE(x);
    double si, ci, shi, chi;
    sf::SineCosineIntegrals(x, &si, &ci);
    sf::HyperbolicSineCosineIntegrals(x, &shi, &chi);
    EXPECT_SAME(si, sf::Si(x));
    EXPECT_SAME(ci, sf::Ci(x));
    EXPECT_SAME(shi, sf::Shi(x));
    EXPECT_SAME(chi, sf::Chi(x));
  }
}

// Large arguments keep the asymptotic form; the circular functions report their own limit.
TEST(SineCosineIntegrals, HugeArgumentsLeaveTheCircularReport) {
  double si, ci;
  sf::math_error_text[0] = '\0';
  sf::SineCosineIntegrals(1e6, &si, &ci);
  EXPECT_STREQ(sf::math_error_text, "");
  EXPECT_NEAR(si, sf::PI_2, 1.1e-6);
  sf::SineCosineIntegrals(1e10, &si, &ci);
  EXPECT_STREQ(sf::math_error_text, "Cos total loss of precision error");
}

}  // namespace
