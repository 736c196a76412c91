// Confluent hypergeometric function HyperGeo = 1F1(a; b; x): accuracy against mpmath, the
// precision report against the true error, the failure reports and the special values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "hypergeometric/hypergeometric_internal.h"
#include "sfcalc.h"
#include "support/test_support.h"

namespace {

using sf::test::ExpectReportAndResult;
using Split = sf::test::SplitByReport;

const char* const kPloss = "hyperg partial loss of precision error";

double HyperGeoOf(const std::vector<double>& v) {
  return sf::HyperGeo(v[0], v[1], v[2]);
}

// sum |t_n| of the power series, the magnitude that its cancellation is measured against.
double TermMagnitudeSum(const std::vector<double>& v) {
  long double term = 1;
  long double sum = 1;
  for (int n = 0; n < 100000 && term != 0; ++n) {
    term *= std::fabs(static_cast<long double>(v[2]) * (v[0] + n) / ((v[1] + n) * (n + 1.0L)));
    sum += term;
    if (term < 1e-30L * sum && n > std::fabs(v[2])) break;
  }
  return static_cast<double>(sum);
}

// The worst errors of a table, split by whether the call made the precision-loss report.
Split MeasureSplit(const std::string& name, const sf::test::Scale& scale = nullptr) {
  return sf::test::MeasureSplitByReport(name, HyperGeoOf, kPloss, nullptr, scale);
}

// ---- Accuracy -------------------------------------------------------------------------------

// The whole grid a, b in [-10, 10], x in [-50, 50]. About a quarter of it loses precision to
// cancellation in the power series (x < 0) or to a poor asymptotic form (moderate |x|), and says
// so: in this grid every result without the report is within 1.5e-12 of the truth, and the
// report is never made for a result better than 2.5e-15.
TEST(HyperGeoAccuracy, GridReportsItsPrecisionLoss) {
  const Split s = MeasureSplit("hypergeo_grid");
  EXPECT_GT(s.cases, 0);
  EXPECT_LE(s.worst_unreported_rel, 1.5e-12) << s.worst;  // measured 1.33e-12 (7.0e3 ulp)
  EXPECT_GE(s.best_reported_rel, 2.5e-15);                // measured 2.90e-15
  EXPECT_LE(s.reported, s.cases / 3);                     // measured 488 of 2000
}

// x < 0 with positive parameters: the series cancels (terms up to e^|x| for a result that decays
// like |x|^-a); two thirds of these report, the rest stay within the report's threshold.
TEST(HyperGeoAccuracy, NegativeArgumentCancellationIsReported) {
  const Split s = MeasureSplit("hypergeo_negative_x");
  EXPECT_LE(s.worst_unreported_rel, 2.5e-12) << s.worst;  // measured 1.87e-12 (1.54e4 ulp)
  EXPECT_GE(s.best_reported_rel, 5e-16);                  // measured 1.04e-15
}

// No cancellation: a, b > 0, x >= 0. The error grows with x (about x/3 ulp), from the rounding
// carried along the term recurrence and, past x = 20, from exp and log-gamma of large
// arguments in the asymptotic form.
TEST(HyperGeoAccuracy, PositiveParametersAndArgument) {
  const Split s = MeasureSplit("hypergeo_positive");
  EXPECT_EQ(s.reported, 0);
  EXPECT_LE(s.worst_unreported, 150) << s.worst;  // measured 131 ulp
}

TEST(HyperGeoAccuracy, SmallArgument) {
  sf::test::ExpectTableWithin("hypergeo_small_x", HyperGeoOf, 2);  // measured 1.3 ulp
}

// 50 <= |x| <= 500: beyond the reach of 200 series terms; the asymptotic form carries the
// error of exp() of arguments up to 500 (a relative error of about 500 ulp in the exponent's
// rounding).
TEST(HyperGeoAccuracy, LargeArgumentTakesTheAsymptoticForm) {
  const Split s = MeasureSplit("hypergeo_asymptotic");
  EXPECT_LE(s.worst_unreported, 4000) << s.worst;  // measured 3.56e3 ulp (4.05e-13)
  EXPECT_LE(s.reported, 2);                        // measured 2 of 1000
}

// b within 0.1 % of a: Kummer's transformation e^x 1F1(b-a; b; -x). Where the inner asymptotic
// form loses to the power series, the series' own estimate is optimistic by a factor of two.
TEST(HyperGeoAccuracy, KummerTransformation) {
  const Split s = MeasureSplit("hypergeo_kummer");
  EXPECT_LE(s.worst_unreported_rel, 2.2e-12) << s.worst;  // measured 1.95e-12 (1.7e4 ulp)
  EXPECT_GE(s.best_reported_rel, 8e-15);                  // measured 8.89e-15
}

// Negative integer a: a polynomial of degree -a, with zeros, so the error is measured against
// sum |t_n|. The report of the asymptotic attempt's Gamma(a) at its pole may stand instead of
// the precision report; only the precision report is counted here.
TEST(HyperGeoAccuracy, TerminatingPolynomial) {
  const Split s = MeasureSplit("hypergeo_polynomial", TermMagnitudeSum);
  EXPECT_LE(s.worst_unreported, 5) << s.worst;  // measured 4.1 ulp of the scale
}

// ---- Failure handling -------------------------------------------------------------------

TEST(HyperGeoErrors, FailureTable) {
  const struct {
    double a, b, x;
    const char* text;
    double value;
  } cases[] = {
      {1, 0, 1, "hyperg singularity error", sf::NUM_MAX},   // b = 0
      {1, -1, 1, "hyperg singularity error", sf::NUM_MAX},  // bn reaches 0 at the second term
      {2.5, -3, 0.5, "hyperg singularity error", sf::NUM_MAX},
      {0, 0, 2, "hyperg singularity error", sf::NUM_MAX},    // bn = 0 is tested before an = 0
      {-3, -2, 2, "hyperg singularity error", sf::NUM_MAX},  // b reaches 0 before a does
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.x);
    ExpectReportAndResult([&c] { return sf::HyperGeo(c.a, c.b, c.x); }, c.text, c.value);
  }
}

// A term of the 2F0 series would overflow: total loss, the partial sum and the estimate NUM_MAX.
TEST(HyperGeoErrors, AsymptoticSumOverflowIsTotalLoss) {
  sf::math_error_text[0] = '\0';
  double err = 0;
  // u_1 = 9e8 passes; u_2 = u_1 (a+1) (b+1) z / 2, about 4e308, would overflow.
  EXPECT_EQ(sf::HyperGeoAsymptoticSum(1e-291, 1e291, 9e8, 1, &err), 1.0);
  EXPECT_EQ(err, sf::NUM_MAX);
  EXPECT_STREQ(sf::math_error_text, "hyperg total loss of precision error");
}

// A power-series term would overflow: no report of its own, the partial sum with estimate 1.0;
// the asymptotic form overflows as well, so HyperGeo keeps the partial sum and reports.
TEST(HyperGeoErrors, PowerSeriesOverflowLeadsToThePrecisionReport) {
  sf::math_error_text[0] = '\0';
  double err = 0;
  EXPECT_EQ(sf::HyperGeoPowerSeries(1, 2, 1e300, &err), 1 + 1e300 * (1 / (2 * 1.0)));
  EXPECT_EQ(err, 1.0);
  EXPECT_STREQ(sf::math_error_text, "");
  EXPECT_EQ(sf::HyperGeo(1, 2, 1e300), 5e299);
  EXPECT_STREQ(sf::math_error_text, kPloss);
}

TEST(HyperGeoErrors, PrecisionLossKeepsTheValue) {
  // Cancellation in a series of terms up to about 2e5 whose sum is about -3e-4.
  sf::math_error_text[0] = '\0';
  const double y = sf::HyperGeo(-10, 8.57743, 9.29804);
  EXPECT_STREQ(sf::math_error_text, kPloss);
  EXPECT_NEAR(y, -3.4521545710e-4, 1e-12);
}

// ---- Special values and branches --------------------------------------------------------

TEST(HyperGeoValues, ZeroArgumentIsOneWithoutReport) {
  for (double a : {-7.5, -1.0, 0.5, 3.0}) {
    for (double b : {-2.5, 0.25, 4.0}) {
      SCOPED_TRACE(testing::Message() << a << ", " << b);
      sf::math_error_text[0] = '\0';
      EXPECT_EQ(sf::HyperGeo(a, b, 0), 1.0);
      EXPECT_STREQ(sf::math_error_text, "");
      double err = 0;
      EXPECT_EQ(sf::HyperGeoPowerSeries(a, b, 0, &err), 1.0);
      EXPECT_EQ(err, 2 * sf::MACH_EPS);  // one pass of the loop
    }
  }
}

TEST(HyperGeoValues, ZeroFirstParameterIsOne) {
  for (double b : {-3.5, 0.5, 7.0}) {
    for (double x : {-40.0, -1.0, 2.0, 45.0}) {
      sf::math_error_text[0] = '\0';
      EXPECT_EQ(sf::HyperGeo(0, b, x), 1.0) << b << ", " << x;
      EXPECT_STREQ(sf::math_error_text, "");
    }
  }
}

TEST(HyperGeoValues, NegativeIntegerFirstParameterGivesThePolynomial) {
  for (double x : {-3.0, -0.5, 0.25, 1.0, 2.0, 7.0}) {
    EXPECT_DOUBLE_EQ(sf::HyperGeo(-2, 1, x), 1 - 2 * x + x * x / 2) << x;
    EXPECT_DOUBLE_EQ(sf::HyperGeo(-1, 4, x), 1 - x / 4) << x;
  }
}

// b = a within 0.1 %: Kummer's transformation; 1F1(a; a; x) = e^x exactly through 1F1(0; a; -x).
TEST(HyperGeoValues, EqualParametersGiveTheExponential) {
  for (double a : {-6.5, 1.0, 3.0}) {
    for (double x : {-30.0, -1.0, 0.5, 20.0}) {
      EXPECT_EQ(sf::HyperGeo(a, a, x), std::exp(x)) << a << ", " << x;
    }
  }
}

// 1F1(1; 2; x) = (e^x - 1)/x: at x = 200 the series would need more than 200 terms and the
// asymptotic form, whose 2F0 sums end at once, is taken.
TEST(HyperGeoValues, LargeArgumentUsesTheAsymptoticForm) {
  double series_err = 0, asymptotic_err = 0;
  sf::HyperGeoPowerSeries(1, 2, 200, &series_err);
  sf::HyperGeoAsymptotic(1, 2, 200, &asymptotic_err);
  EXPECT_GE(series_err, 201 * sf::MACH_EPS);  // the 200-term cut shows in the estimate
  EXPECT_LT(asymptotic_err, series_err);
  sf::math_error_text[0] = '\0';
  const double y = sf::HyperGeo(1, 2, 200);
  EXPECT_STREQ(sf::math_error_text, "");
  EXPECT_NEAR(y / (std::expm1(200.0) / 200), 1, 4e-14);
  // Far beyond the series' reach, with parameters whose 2F0 sums do not end: the cut series
  // must not be mistaken for a converged one.
  sf::math_error_text[0] = '\0';
  const double z = sf::HyperGeo(4.9922, 1.26063, -496.238);
  EXPECT_STREQ(sf::math_error_text, "");
  EXPECT_GT(z, 0);
  EXPECT_LT(z, 1e-9);
}

// The method switches: the asymptotic form is tried only when the series' estimate is at least
// 1e-15, and taken only when its own estimate (30 times its summed error) is smaller.
TEST(HyperGeoValues, MethodChoice) {
  double series_err = 0, asymptotic_err = 0;
  // 1F1(1; 2; 3): series estimate 3.1e-15, asymptotic 3.5e-15: the series is kept.
  const double series = sf::HyperGeoPowerSeries(1, 2, 3, &series_err);
  const double asymptotic = sf::HyperGeoAsymptotic(1, 2, 3, &asymptotic_err);
  ASSERT_NE(series, asymptotic);
  EXPECT_EQ(sf::HyperGeo(1, 2, 3), series);
  // 1F1(1; 0.5; 200): the series stops at 200 terms far from converged; the asymptotic value,
  // whose left-out term is negligible there, is taken.
  const double series2 = sf::HyperGeoPowerSeries(1, 0.5, 200, &series_err);
  const double asymptotic2 = sf::HyperGeoAsymptotic(1, 0.5, 200, &asymptotic_err);
  ASSERT_NE(series2, asymptotic2);
  EXPECT_LT(asymptotic_err, series_err);
  EXPECT_EQ(sf::HyperGeo(1, 0.5, 200), asymptotic2);
}

// The asymptotic form for x > 0 keeps only the e^x term; the other, smaller by a factor of about
// e^-x x^(b-2a) Gamma(a) / Gamma(b-a), is left out, and its estimate counts it. Without that
// count the form won at moderate x with a wrong value: 13.6495 for 1F1(1; 2; 4) (its 2F0 sum
// ends at once and claims no error) and 1 - 6.1e-12 of the truth for 1F1(1; 0.5; 20).
TEST(HyperGeoValues, AsymptoticFormCountsTheLeftOutTerm) {
  const struct {
    double a, b, x, truth;
  } cases[] = {
      {1, 2, 4, 13.3995375082860597695},           // (e^4 - 1)/4
      {1, 0.5, 20, 3845736925.65527837846853977},  // mpmath
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    sf::math_error_text[0] = '\0';
    const double y = sf::HyperGeo(c.a, c.b, c.x);
    EXPECT_STREQ(sf::math_error_text, "");
    EXPECT_NEAR(y / c.truth, 1, 1e-15);
  }
}

// Kummer's transformation applies when 0.001 |a| > |b - a|: b = 1000.5 is inside the margin,
// b = 1001.5 outside.
TEST(HyperGeoValues, KummerMargin) {
  EXPECT_EQ(sf::HyperGeo(1000, 1000.5, 1.5), std::exp(1.5) * sf::HyperGeo(0.5, 1000.5, -1.5));
  const double direct = sf::HyperGeo(1000, 1001.5, 1.5);
  EXPECT_NE(direct, std::exp(1.5) * sf::HyperGeo(1.5, 1001.5, -1.5));
  EXPECT_NEAR(direct, 4.47163917191857853559602924174, 1e-15);  // mpmath
}

// The converging factors applied to the smallest term where the terms begin to grow, computed
// by hand: u = 1, 0.5, 0.5, 0.75 for 2F0(1, 1; ; 0.5), so the sum stops after u_2 with n - 1 = 2
// and w = 2.
TEST(HyperGeoValues, AsymptoticSumConvergingFactors) {
  double err = 0;
  // kind 1: (0.125 + 0.25 - 0.5 + 0.5 - 0.5) / 2 + 0.5 = 0.4375
  EXPECT_EQ(sf::HyperGeoAsymptoticSum(1, 1, 0.5, 1, &err), 1.5 + 0.5 * 0.4375);
  EXPECT_EQ(err, 0.75 + 2.5 * sf::MACH_EPS);  // the first omitted term, and the roundings
  // kind 2: 0.6666666666666666 - 1 + 2 + 2 - 2
  EXPECT_EQ(sf::HyperGeoAsymptoticSum(1, 1, 0.5, 2, &err),
            1.5 + 0.5 * (0.6666666666666666 - 1 + 2 + 2 - 2));
  // any other kind: no factor
  EXPECT_EQ(sf::HyperGeoAsymptoticSum(1, 1, 0.5, 0, &err), 2.0);
  // kind 1 with other parameters: 2F0(0.5, 1.5; ; -0.4), u = 1, -0.3, 0.225, -0.2625: w = -2.5,
  // n - 1 = 2, factor (0.125 + 0.375 - 0.25 - 0.625 - 0.5) / -2.5 + 0.5 = 0.85
  EXPECT_DOUBLE_EQ(sf::HyperGeoAsymptoticSum(0.5, 1.5, -0.4, 1, &err), 1 - 0.3 + 0.225 * 0.85);
}

// The series stops after t_200. At x = 150 its terms are still large there: the estimate
// carries the relative size of the last term, so the cut sum is not taken for converged.
TEST(HyperGeoValues, PowerSeriesStopsAfter200Terms) {
  double err = 0;
  const double y = sf::HyperGeoPowerSeries(1, 2, 150, &err);
  long double partial = 0, last = 0;  // sum of 150^n / (n+1)! for n <= 200
  for (int n = 200; n >= 0; --n) {
    long double t = 1;
    for (int k = 1; k <= n; ++k) t *= 150.0L / (k + 1);
    partial += t;
    if (n == 200) last = t;
  }
  EXPECT_NEAR(y / partial, 1, 1e-13);
  EXPECT_NEAR(err / (last / partial), 1, 1e-3);  // the last term dominates the estimate
  EXPECT_GT(err, 1e-6);
}

TEST(HyperGeoValues, AsymptoticFormAtZeroHasNoValue) {
  double err = 0;
  EXPECT_EQ(sf::HyperGeoAsymptotic(1, 2, 0, &err), sf::NUM_MAX);
  EXPECT_EQ(err, 1.0);
}

TEST(HyperGeoValues, AsymptoticSumEndsExactly) {
  double err = 0;
  EXPECT_EQ(sf::HyperGeoAsymptoticSum(0, 3, 0.1, 1, &err), 1.0);  // a = 0: only u_0
  EXPECT_EQ(err, sf::MACH_EPS);
  EXPECT_EQ(sf::HyperGeoAsymptoticSum(-1, 2, 0.5, 2, &err), 1 + -1 * (2 * 0.5 / 1));  // 1 + a b z
}

TEST(HyperGeoValues, NanGivesNan) {
  EXPECT_TRUE(std::isnan(sf::HyperGeo(NAN, 1, 1)));
  EXPECT_TRUE(std::isnan(sf::HyperGeo(1, NAN, 1)));
  EXPECT_TRUE(std::isnan(sf::HyperGeo(1, 2, NAN)));
}

}  // namespace
