// Gauss hypergeometric function Hyp2F1 = 2F1(a, b; c; x): accuracy against mpmath in each of
// its regions, the precision report against the true error, the failure reports and the
// special values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "hypergeometric/hypergeometric_internal.h"
#include "sfcalc.h"
#include "support/test_support.h"

namespace {

using sf::bits::ToBits;
using sf::test::ExpectReportAndResult;
using Split = sf::test::SplitByReport;

const char* const kPloss = "hyp2f1 partial loss of precision error";
const char* const kOverflow = "hyp2f1 overflow error";

double Hyp2F1Of(const std::vector<double>& v) {
  return sf::Hyp2F1(v[0], v[1], v[2], v[3]);
}

// sum |u_k| of the power series at x (a polynomial in the tables that use it).
double TermMagnitudeSum(const std::vector<double>& v) {
  long double u = 1;
  long double sum = 1;
  for (int k = 0; k < 100000 && u != 0; ++k) {
    u *= std::fabs((v[0] + k) * static_cast<long double>(v[1] + k) * v[3] /
                   ((v[2] + k) * (k + 1.0L)));
    sum += u;
    if (u < 1e-30L * sum) break;
  }
  return static_cast<double>(sum);
}

// d = c - a - b < 0 and a poor estimate from Hyp2F1Transform: the value is rebuilt by the
// recurrence in c.
bool Rebuilt(const std::vector<double>& v) {
  if (!(v[2] - v[0] - v[1] < 0)) return false;
  double err = 0;
  sf::Hyp2F1Transform(v[0], v[1], v[2], v[3], &err);
  return !(err < 1e-12);
}

// The worst errors of the cases of a table that pass the filter, split by whether the call
// made the precision-loss report.
Split MeasureSplit(const std::string& name, const sf::test::CaseFilter& filter = nullptr,
                   const sf::test::Scale& scale = nullptr, const std::string& label = "") {
  return sf::test::MeasureSplitByReport(name, Hyp2F1Of, kPloss, filter, scale, label);
}

// ---- Accuracy, positive parameters (a, b in [0, 5], c in [0.5, 10]) ---------------------------

// 0 <= x <= 0.9: the power series, no cancellation; its rounding grows with the number of terms.
TEST(Hyp2F1Accuracy, PowerSeries) {
  sf::test::ExpectTableWithin("hyp2f1_series", Hyp2F1Of, 20);  // measured 17.5 ulp
}

// -0.5 <= x < 0: the series alternates, and cancels where its terms first grow.
TEST(Hyp2F1Accuracy, AlternatingSeries) {
  const Split s = MeasureSplit("hyp2f1_alternating");
  EXPECT_EQ(s.reported, 0);
  EXPECT_LE(s.worst_unreported, 3000) << s.worst;  // measured 2.94e3 ulp (3.57e-13)
}

// -1 <= x < -0.5: the transformation to w = -x/(1-x) in (1/3, 1/2].
TEST(Hyp2F1Accuracy, BelowMinusOneHalf) {
  const Split s = MeasureSplit("hyp2f1_below");
  EXPECT_EQ(s.reported, 0);
  EXPECT_LE(s.worst_unreported, 400) << s.worst;  // measured 387 ulp
}

// 0.9 < x < 1, c - a - b not an integer: the series, or the transformation to 1 - x where the
// series converges too slowly.
TEST(Hyp2F1Accuracy, NearOne) {
  const Split s = MeasureSplit("hyp2f1_near_one");
  EXPECT_EQ(s.reported, 0);
  EXPECT_LE(s.worst_unreported, 300) << s.worst;  // measured 297 ulp
}

// 0.9 < x < 1 with c - a - b an integer from -3 to 3: the logarithmic formula.
TEST(Hyp2F1Accuracy, LogarithmicCases) {
  const Split s = MeasureSplit("hyp2f1_log");
  EXPECT_EQ(s.reported, 0);
  EXPECT_LE(s.worst_unreported, 250) << s.worst;  // measured 215 ulp
}

// x = 1: Gauss's sum of four gamma values.
TEST(Hyp2F1Accuracy, AtOne) {
  sf::test::ExpectTableWithin("hyp2f1_one", Hyp2F1Of, 50);  // measured 47.4 ulp
}

// x = -1, c - a - b > -1.
TEST(Hyp2F1Accuracy, AtMinusOne) {
  const Split s = MeasureSplit("hyp2f1_minus_one");
  EXPECT_LE(s.worst_unreported_rel, 1.2e-12) << s.worst;  // measured 1.05e-12 (6.81e3 ulp)
  EXPECT_LE(s.reported, 1);                               // measured 1 of 300
}

// ---- Accuracy, wide parameters (a, b, c in [-10, 10], |x| <= 1) -----------------------------

// Outside the rebuilt region the error estimate is honest: every result without the report is
// within 1e-12 of the truth, and no result better than 1e-14 is reported.
TEST(Hyp2F1Accuracy, WideParametersReportTheirPrecisionLoss) {
  const Split s = MeasureSplit(
      "hyp2f1_wide",
      [](const std::vector<double>& v) { return !Rebuilt(v); },
      nullptr,
      " (direct)");
  EXPECT_LE(s.worst_unreported_rel, 1.5e-12) << s.worst;  // measured 1.29e-12 (8.63e3 ulp)
  EXPECT_GE(s.best_reported_rel, 1e-14);                  // measured 2.01e-14
  EXPECT_LE(s.reported, 50);                              // measured 40 of 1949
}

// The values rebuilt by the recurrence in c from c + n and c + n + 1 carry no report of their
// own, and the recurrence, run downwards over n steps, can amplify the errors of its two
// starting values: this is the weak region of the method.
TEST(Hyp2F1Accuracy, RebuiltByTheRecurrenceInC) {
  const Split s = MeasureSplit("hyp2f1_wide", Rebuilt, nullptr, " (rebuilt)");
  EXPECT_GT(s.cases, 0);
  EXPECT_LE(s.worst_unreported_rel, 6e-11) << s.worst;  // measured 4.73e-11 (2.76e5 ulp)
}

// Negative integer a: polynomials, with zeros, measured against sum |u_k|, 1 < |x| <= 10
// included. From x >= -0.5 on the polynomial is summed as it stands.
TEST(Hyp2F1Accuracy, TerminatingPolynomial) {
  const Split s = MeasureSplit(
      "hyp2f1_polynomial",
      [](const std::vector<double>& v) { return v[3] >= -0.5; },
      TermMagnitudeSum,
      " (x >= -0.5)");
  EXPECT_LE(s.worst_unreported, 4) << s.worst;  // measured 3.04 ulp of the scale
}

// Below -0.5 the transformation to w = -x/(1-x) keeps the smaller of a and b in the power of
// 1 - x; when that is b, the polynomial becomes an infinite series in w that may cancel. The
// estimate then mostly says so, but the results without a report are weaker.
TEST(Hyp2F1Accuracy, TerminatingPolynomialBelowMinusOneHalf) {
  const Split s = MeasureSplit(
      "hyp2f1_polynomial",
      [](const std::vector<double>& v) { return v[3] < -0.5; },
      TermMagnitudeSum,
      " (x < -0.5)");
  EXPECT_LE(s.worst_unreported, 8000) << s.worst;  // measured 6.94e3 ulp of the scale
}

// ---- Failure handling -------------------------------------------------------------------

TEST(Hyp2F1Errors, FailureTable) {
  const struct {
    double a, b, c, x;
    const char* text;
  } overflows[] = {
      {1, 1, -2, 0.5, kOverflow},    // c a non-positive integer
      {1.5, 2, 0, 0.25, kOverflow},  // c = 0
      {-3, 1, -2, 0.5, kOverflow},   // a terminates, but after (c)_k has reached zero
      {1, 2, 3, 1.5, kOverflow},     // |x| > 1, not a polynomial
      {1, 2, 3, -1.5, kOverflow},
      {0.5, 0.5, 1, 1, kOverflow},  // x = 1, d = 0
      {0.5, 0.7, 1, 1, kOverflow},  // x = 1, d < 0
      {3, 1, 2, 1, kOverflow},      // x = 1, c - a = -1 and d = -2 < 0
      {1, 2, 1.5, -1, kOverflow},   // x = -1, d = -1.5
      {1, 2, 2, -1, kOverflow},     // x = -1, d = -1 (c = b, but |x| < 1 fails)
  };
  for (const auto& c : overflows) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.c << ", " << c.x);
    ExpectReportAndResult([&c] { return sf::Hyp2F1(c.a, c.b, c.c, c.x); }, c.text, sf::NUM_MAX);
  }
}

// |c| < 1e-13 in the series: NUM_MAX with the estimate 1.0, reported as a precision loss.
TEST(Hyp2F1Errors, TinyCIsAPrecisionLoss) {
  sf::math_error_text[0] = '\0';
  EXPECT_EQ(ToBits(sf::Hyp2F1(-1, 1, 1e-14, 0.5)), ToBits(sf::NUM_MAX));
  EXPECT_STREQ(sf::math_error_text, kPloss);
  double err = 0;
  EXPECT_EQ(sf::Hyp2F1Series(1, 1, -5e-14, 0.5, &err), sf::NUM_MAX);
  EXPECT_EQ(err, 1.0);
}

// More than 10000 terms: the partial sum u_0 + ... + u_10001 with the estimate 1.0. For
// 2F1(1, 1; 2; x), u_k = x^k / (k+1).
TEST(Hyp2F1Errors, SeriesStopsAfter10000Terms) {
  const double x = 0.999999;
  double err = 0;
  const double y = sf::Hyp2F1Series(1, 1, 2, x, &err);
  EXPECT_EQ(err, 1.0);
  long double partial = 0;
  for (int k = 10001; k >= 0; --k) partial += std::pow(static_cast<long double>(x), k) / (k + 1);
  EXPECT_NEAR(y / partial, 1, 1e-13);
}

// The final estimate above 1e-12: the computed value with the report.
TEST(Hyp2F1Errors, PrecisionLossKeepsTheValue) {
  sf::math_error_text[0] = '\0';
  // x < -0.5 with b < a: (1-x)^-b times a cancelling series in w = -x/(1-x).
  const double y = sf::Hyp2F1(-1, -9.88131, 7.20338, -8.85525);
  EXPECT_STREQ(sf::math_error_text, kPloss);
  EXPECT_NEAR(y, 1 - 9.88131 * 8.85525 / 7.20338, 1e-3);
}

// ---- Special values and branches --------------------------------------------------------

TEST(Hyp2F1Values, ZeroArgumentIsOneWithoutReport) {
  for (double a : {-3.5, 0.5, 2.0}) {
    for (double c : {0.25, 1.0, 7.5}) {
      sf::math_error_text[0] = '\0';
      EXPECT_EQ(sf::Hyp2F1(a, 1.75, c, 0), 1.0) << a << ", " << c;
      EXPECT_STREQ(sf::math_error_text, "");
    }
  }
}

TEST(Hyp2F1Values, ExactValues) {
  const struct {
    double a, b, c, x, value;
  } cases[] = {
      {2, 3, 3, 0.5, 4},       // c = b: (1-x)^-a
      {3, 2, 3, 0.5, 4},       // c = a: (1-x)^-b
      {1, -2, -2, 0.5, 2},     // c = b comes before the test on c
      {-2, 1, 1.5, 3, 1.8},    // polynomial at |x| > 1: 1 - 4 + 4.8
      {-1, 1, -2, 0.5, 1.25},  // a terminates before (c)_k reaches zero
      {-2, 3, 4, 1, 0.1},      // polynomial at x = 1: (c-b)_2 / (c)_2 = 2 / 20
      {-2, 1, 2, 0.95, 1 - 0.95 + 0.95 * 0.95 / 3},  // polynomial above 0.9 with d = 3
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.c << ", " << c.x);
    sf::math_error_text[0] = '\0';
    EXPECT_DOUBLE_EQ(sf::Hyp2F1(c.a, c.b, c.c, c.x), c.value);
    EXPECT_STREQ(sf::math_error_text, "");
  }
}

// 2F1(1, 1; 2; x) = -log(1-x)/x through each branch: the series, the transformation below -0.5,
// and the logarithmic formula (d = 0) above 0.9.
TEST(Hyp2F1Values, LogarithmThroughEachBranch) {
  for (double x : {-0.9, -0.5000000000000001, -0.5, 0.3, 0.9, 0.9000000000000001, 0.95, 0.999}) {
    SCOPED_TRACE(x);
    sf::math_error_text[0] = '\0';
    const long double truth = -std::log1p(-static_cast<long double>(x)) / x;
    EXPECT_NEAR(sf::Hyp2F1(1, 1, 2, x) / truth, 1, 2e-14);  // 1.0e-14 from the logarithmic formula
    EXPECT_STREQ(sf::math_error_text, "");
  }
}

// x = 1 and c - a - b = 1: Gamma(2) Gamma(1) / Gamma(1.5)^2 = 4/pi.
TEST(Hyp2F1Values, GaussSumAtOne) {
  EXPECT_NEAR(sf::Hyp2F1(0.5, 0.5, 2, 1), 4 / sf::PI, 1e-15);
  // Within 1e-13 of 1 counts as 1.
  EXPECT_EQ(sf::Hyp2F1(0.5, 0.5, 2, 1 - 5e-14), sf::Hyp2F1(0.5, 0.5, 2, 1));
  // c - a a non-positive integer and d >= 0: Euler's form, (1-x)^d times a polynomial: 0 at 1
  // for d > 0, the polynomial's value for d = 0.
  EXPECT_EQ(sf::Hyp2F1(2.5, -1.5, 1.5, 1), 0);  // d = 0.5
  EXPECT_DOUBLE_EQ(sf::Hyp2F1(2.5, -1, 1.5, 1),
                   1 - (1.5 + 1) / 1.5);  // d = 0: 2F1(-1, 2.5; 1.5; 1)
}

// Euler's transformation for c - a a non-positive integer: 2F1(a, b; a-1; x)
// = (1-x)^(-1-b) (1 - (c-b) x / c).
TEST(Hyp2F1Values, EulerForm) {
  for (double x : {-0.75, 0.25, 0.95}) {
    const double a = 3.5, b = 0.25, c = a - 1;
    const double expected = std::pow(1 - x, -1 - b) * (1 - (c - b) * x / c);
    EXPECT_NEAR(sf::Hyp2F1(a, b, c, x) / expected, 1, 1e-14) << x;
  }
}

// c - b a non-positive integer with d < 0 above x = 0.9: the transformation to 1 - x would divide
// by Gamma at its pole (NaN); Euler's form gives the value. Values from mpmath.
TEST(Hyp2F1Values, EulerFormNearOneWithNegativeD) {
  const struct {
    double a, b, c, x, truth;
  } cases[] = {
      {1, 3, 2, 0.95, 210},
      {3, 1, 2, 0.95, 210},
      {1, 3.04, 2.04, 0.9104, 66.7493559923969},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    sf::math_error_text[0] = '\0';
    EXPECT_NEAR(sf::Hyp2F1(c.a, c.b, c.c, c.x) / c.truth, 1, 1e-13);
    EXPECT_STREQ(sf::math_error_text, "");
  }
}

// d < 0 with a poor estimate from Hyp2F1Transform: rebuilt from c + n, c + n + 1 with
// n = 2 - round(d), with no report at this level. Here d = -11, so n = 13.
TEST(Hyp2F1Values, RecurrenceInCRebuildsPoorValues) {
  const double a = 3, b = 9.5, c = 1.5, x = -0.9;
  double err = 0;
  sf::Hyp2F1Transform(a, b, c, x, &err);
  ASSERT_GE(err, 1e-12);  // 4.2e-12
  double c1 = c + 13;
  double f1 = sf::Hyp2F1(a, b, c1, x);
  double f0 = sf::Hyp2F1(a, b, c1 + 1, x);
  double y = 0;
  for (int i = 0; i < 13; ++i) {
    const double c0 = c1 - 1;
    y = (c1 * (c0 - (2 * c1 - (a + b + 1)) * x) * f1 + (c1 - a) * (c1 - b) * x * f0) /
        (c1 * c0 * (1 - x));
    c1 = c0;
    f0 = f1;
    f1 = y;
  }
  sf::math_error_text[0] = '\0';
  EXPECT_EQ(sf::Hyp2F1(a, b, c, x), y);
  EXPECT_STREQ(sf::math_error_text, "");
  EXPECT_NEAR(y / 1.059113051532326915874783125e-4, 1, 3e-14);  // mpmath; measured 2.2e-14
}

// Branch boundaries of Hyp2F1Transform: the series up to x = 0.9 and from x = -0.5 on, the
// transformations beyond.
TEST(Hyp2F1Values, TransformBoundaries) {
  double err = 0, series_err = 0;
  EXPECT_EQ(sf::Hyp2F1Transform(1, 1, 2, 0.9, &err), sf::Hyp2F1Series(1, 1, 2, 0.9, &series_err));
  const double above = 0.9000000000000001;  // logarithmic formula (d = 0)
  EXPECT_NE(sf::Hyp2F1Transform(1, 1, 2, above, &err),
            sf::Hyp2F1Series(1, 1, 2, above, &series_err));
  EXPECT_EQ(err, 0);
  EXPECT_EQ(sf::Hyp2F1Transform(1.5, 2.5, 3.5, -0.5, &err),
            sf::Hyp2F1Series(1.5, 2.5, 3.5, -0.5, &series_err));
  const double below = -0.5000000000000001;  // w = -x/(1-x)
  EXPECT_NE(sf::Hyp2F1Transform(1.5, 2.5, 3.5, below, &err),
            sf::Hyp2F1Series(1.5, 2.5, 3.5, below, &series_err));
}

// Integer tests allow 1e-13: c = -2 + 5e-14 counts as the pole at -2, c = -2 + 2e-13 does not;
// a = -2 + 5e-14 counts as a polynomial, so |x| > 1 is let through.
TEST(Hyp2F1Values, IntegerTolerance) {
  sf::math_error_text[0] = '\0';
  EXPECT_EQ(ToBits(sf::Hyp2F1(1, 1, -2 + 5e-14, 0.5)), ToBits(sf::NUM_MAX));
  EXPECT_STREQ(sf::math_error_text, kOverflow);
  sf::math_error_text[0] = '\0';
  EXPECT_GT(sf::Hyp2F1(1, 1, -2 + 2e-13, 0.5), 1e13);  // near the pole, but computed
  EXPECT_STREQ(sf::math_error_text, "");
  sf::math_error_text[0] = '\0';
  EXPECT_NE(ToBits(sf::Hyp2F1(-2 + 5e-14, 1, 1.5, 1.5)), ToBits(sf::NUM_MAX));
  EXPECT_STREQ(sf::math_error_text, "");
  EXPECT_EQ(ToBits(sf::Hyp2F1(-2 + 2e-13, 1, 1.5, 1.5)), ToBits(sf::NUM_MAX));  // not a polynomial
  EXPECT_STREQ(sf::math_error_text, kOverflow);
}

TEST(Hyp2F1Values, NanGivesNan) {
  EXPECT_TRUE(std::isnan(sf::Hyp2F1(NAN, 1, 2, 0.5)));
  EXPECT_TRUE(std::isnan(sf::Hyp2F1(1, 1, 2, NAN)));
  EXPECT_TRUE(std::isnan(sf::Hyp2F1(1, 1, NAN, 0.95)));
}

}  // namespace
