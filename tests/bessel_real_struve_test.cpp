// Struve function H_v(x): accuracy against mpmath on both sides of 18 and 30 and at integer
// orders, the choice between its representations, the reductions, huge orders, and the
// summations' error estimates.
#include <gtest/gtest.h>

#include <cmath>

#include "bessel/bessel.h"
#include "bessel/struve_internal.h"
#include "bessel/struve_sums_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/math_error.h"
#include "gamma/gamma.h"
#include "support/test_support.h"

namespace {

using sf::test::ExpectTableWithin;
using sf::test::SameBits;

double StruveOf(const std::vector<double>& a) {
  return sf::Struve(a[0], a[1]);
}
// The tables' last column: |H| where H_v - Y_v dominates, max(|H|, M/2) where H_v follows the
// oscillation of Y_v (M the modulus sqrt(J_v^2 + Y_v^2)).
using sf::test::ScaleColumn;

// v in [-10, 10]: below x = 35 the series summed in double-double, whose cancellation (terms up
// to e^x / x times the sum) the pairs absorb; beyond, Y_v plus the asymptotic 3F0 form, where the
// Bessel function carries the oscillation. The tables split x at 18 and 30.
TEST(Struve, SeriesRange) {
  ExpectTableWithin("struve_series_range", StruveOf, 8, ScaleColumn);  // measured 4.68 ulp
}

TEST(Struve, BothFormsRange) {
  ExpectTableWithin("struve_both_range", StruveOf, 7, ScaleColumn);  // measured 3.98 ulp
}

TEST(Struve, AsymptoticRange) {
  ExpectTableWithin("struve_asymptotic_range", StruveOf, 10, ScaleColumn);  // measured 6.08 ulp
}

// Integer orders at negative x, through H_v(-x) = (-1)^(v+1) H_v(x).
TEST(Struve, NegativeArguments) {
  ExpectTableWithin("struve_negative_argument", StruveOf, 6, ScaleColumn);  // measured 3.54 ulp
  for (double x : {5.0, 25.0, 50.0}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(sf::Struve(0, -x), -sf::Struve(0, x));
    EXPECT_EQ(sf::Struve(1, -x), sf::Struve(1, x));
    EXPECT_EQ(sf::Struve(-4, -x), -sf::Struve(-4, x));
  }
}

// Integer orders up to 30 at x from 2^-10 to 2^20: H_0, H_1 and H_-1 from their expansions (the
// ascending series in extended precision on [2, 8]), the recurrence in the order from them, up
// while n <= 3x/4 and down at every x (from x = 3 below the order -10); beyond, the general forms.
TEST(Struve, IntegerOrders) {
  ExpectTableWithin("struve_integer_orders", StruveOf, 8, ScaleColumn);  // measured 5.72 ulp
  // Orders 11 to 30, where Y_n through Yn's recurrence from Y0 and Y1 carried up to 68 units.
  ExpectTableWithin("struve_integer_orders_to_30", StruveOf, 5, ScaleColumn);  // measured 3.15 ulp
  // Inside the range, the integer-order path; at n > 3x/4, beyond |n| = 30, below x = 3 beyond
  // the order -10 or below 2^-10, the general forms (the series below 35).
  double e;
  const double inside[][2] = {
      {0, 0x1p-10}, {1, 0x1p20}, {-10, 0.5}, {10, 13.5}, {-1, 8}, {2, 20}, {30, 40}, {-30, 3}};
  for (const auto& c : inside) {
    SCOPED_TRACE(testing::Message() << "Struve(" << c[0] << ", " << c[1] << ")");
    EXPECT_TRUE(
        SameBits(sf::Struve(c[0], c[1]), sf::StruveIntegerOrder(static_cast<int>(c[0]), c[1])));
  }
  const double outside[][2] = {{10, 13.3}, {31, 30}, {-31, 20}, {-11, 2.9}, {3, 0x1p-11}};
  for (const auto& c : outside) {
    SCOPED_TRACE(testing::Message() << "Struve(" << c[0] << ", " << c[1] << ")");
    EXPECT_TRUE(SameBits(sf::Struve(c[0], c[1]), sf::StruveSeriesDD(c[0], c[1], &e)));
  }
  // H_-1 = 2/pi - H_1 falls like x^-1/2 while H_1 tends to 2/pi: formed as the difference, it
  // kept an ulp of 2/pi, over 1000 units of the oscillation near x = 1e6; H_-3 below inherits it
  // (mpmath values; the scale max(|H|, M/2) is 4.0e-4 and 7.4e-4).
  EXPECT_NEAR(sf::Struve(-1, 1e6), 3.31043376087556516498e-4, 8 * 0x1p-52 * 3.99e-4);
  EXPECT_NEAR(sf::Struve(-3, 456789.25), -7.4049584776978596418e-4, 8 * 0x1p-52 * 7.41e-4);
  EXPECT_NEAR(sf::Struve(-1, 40.5), -0.055373262607623782166, 8 * 0x1p-52 * 0.0627);
}

// H_(-k-1/2)(x) = (-1)^k J_(k+1/2)(x).
TEST(Struve, NegativeHalfOddOrdersAreJv) {
  for (double x : {0.5, 7.0, 40.0}) {
    SCOPED_TRACE(x);
    EXPECT_TRUE(SameBits(sf::Struve(-0.5, x), sf::Jv(0.5, x)));
    EXPECT_TRUE(SameBits(sf::Struve(-1.5, x), -sf::Jv(1.5, x)));
    EXPECT_TRUE(SameBits(sf::Struve(-2.5, x), sf::Jv(2.5, x)));
    EXPECT_TRUE(SameBits(sf::Struve(-5.5, x), -sf::Jv(5.5, x)));
  }
  // Jv's report for negative x passes through.
  sf::math_error_text[0] = '\0';
  EXPECT_EQ(sf::Struve(-1.5, -2), 0.0);
  EXPECT_STREQ(sf::math_error_text, "Jv domain error");
}

// The asymptotic form H_v = Y_v + (x/2)^(v-1) / (sqrt(pi) Gamma(v + 1/2)) 3F0(...), as Struve
// forms it.
double AsymptoticForm(double v, double x, double* err) {
  const double q = 0.25 * x * x;
  const double y = sf::StruveAsymptotic(1, 0.5, 0.5 - v, -1 / q, err);
  return y * sf::Pow(0.5 * x, v - 1) / (sf::Sqrt(sf::PI) * sf::Gamma(v + 0.5)) + sf::Yv(v, x);
}

// Below x = 35 the series in double-double; from 35 on the asymptotic form wherever its
// estimate reaches the double precision (so for |v| <= 10 always), otherwise the form with the
// smaller absolute error estimate; neither reaching 1e-13 reports a partial loss. (Integer orders
// up to 10 have a path of their own: IntegerOrders below.)
TEST(Struve, ChoiceOfRepresentation) {
  double e;
  const double asymptotic[][2] = {{0.125, 50}, {2.3, 60}, {-9.25, 80}, {9.875, 100}};
  for (const auto& c : asymptotic) {
    SCOPED_TRACE(testing::Message() << "Struve(" << c[0] << ", " << c[1] << ")");
    EXPECT_TRUE(SameBits(sf::Struve(c[0], c[1]), AsymptoticForm(c[0], c[1], &e)));
  }
  // Near 35 the 3F0 sum's truncation is above the double precision: both forms, the smaller
  // absolute estimate decides.
  const double both[][2] = {{0.125, 35}, {-9.25, 40}, {7.25, 36}};
  for (const auto& c : both) {
    SCOPED_TRACE(testing::Message() << "Struve(" << c[0] << ", " << c[1] << ")");
    double e1, e2;
    const double series = sf::StruveSeriesDD(c[0], c[1], &e1);
    const double asym = AsymptoticForm(c[0], c[1], &e2);
    const double h = sf::Struve(c[0], c[1]);
    EXPECT_TRUE(SameBits(h, series) || SameBits(h, asym));
  }
  EXPECT_TRUE(SameBits(sf::Struve(0.125, 34.9), sf::StruveSeriesDD(0.125, 34.9, &e)));
  // Orders above 1.5 x: the series wins (mpmath values).
  struct Case {
    double v, x, expected;
  } series[] = {
      {60.5, 40, 1.93095425497947839879e-5},
      {-42.786062331483166, 43.801078015638772, 0.22519392235873187},
  };
  for (const Case& c : series) {
    SCOPED_TRACE(testing::Message() << "Struve(" << c.v << ", " << c.x << ")");
    sf::math_error_text[0] = '\0';
    EXPECT_NEAR(sf::Struve(c.v, c.x), c.expected, 1e-13 * std::fabs(c.expected));
    EXPECT_STREQ(sf::math_error_text, "");
  }
}

// Values that the double series lost to cancellation, and orders far beyond the methods' range
// whose value underflows (mpmath values; the last two took seconds through Y_v's recurrence).
TEST(Struve, CancellationAndHugeOrders) {
  EXPECT_NEAR(sf::Struve(0, 20), 0.094393698081323450897, 2e-17);
  EXPECT_NEAR(sf::Struve(2.5, 22), 10.208894336313971928, 2e-15);
  EXPECT_NEAR(sf::Struve(1e-14, 757.29), 0.017672883997950246009, 4e-18);
  EXPECT_EQ(sf::Struve(3458111174193437, 986020959.6), 0.0);
  EXPECT_EQ(sf::Struve(1e15, 1.07e9), 0.0);
  // Orders beyond 500: the series alone below x = 150 (its value here below the double range, or
  // above it), the total loss beyond.
  EXPECT_EQ(sf::Struve(600.5, 100), 0.0);
  sf::test::ExpectReportAndResult(
      [] { return sf::Struve(-600.25, 100); }, "struve overflow error", -sf::NUM_MAX);
  sf::math_error_text[0] = '\0';
  EXPECT_TRUE(std::isnan(sf::Struve(-600.25, 2000)));
  EXPECT_STREQ(sf::math_error_text, "struve total loss of precision error");
}

// H_(1/2)(x) = sqrt(2/(pi x)) (1 - cos x): from 18 on the 3F0 sum ends at once (c = 0) with an
// estimate of 0, and the asymptotic form is exact.
TEST(Struve, HalfOrderIsElementary) {
  for (double x : {18.0, 24.0, 31.0, 90.0}) {
    SCOPED_TRACE(x);
    const double expected = std::sqrt(2 / (sf::PI * x)) * (1 - std::cos(x));
    EXPECT_NEAR(sf::Struve(0.5, x), expected, 1e-14);
  }
}

// At x = 0 the series sum is 1 with estimate 0; H_v(0) = 0 for v > -1 and 2/pi for v = -1. For
// v < 1, (x/2)^(v-1) is infinite there and (x/2)^(v+1) is taken in one power instead.
TEST(Struve, ValuesAtZero) {
  EXPECT_TRUE(SameBits(sf::Struve(2, 0), 0.0));
  EXPECT_TRUE(SameBits(sf::Struve(1, 0), 0.0));
  EXPECT_TRUE(SameBits(sf::Struve(0, 0), 0.0));
  EXPECT_TRUE(SameBits(sf::Struve(-0.7, 0), 0.0));
  EXPECT_NEAR(sf::Struve(-1, 0), 2 / sf::PI, 2.3e-16);
}

// Non-integer orders have complex values for x < 0: the power (x/2)^(v-1) reports it.
TEST(Struve, NonIntegerOrderAtNegativeArgument) {
  sf::math_error_text[0] = '\0';
  EXPECT_TRUE(std::isnan(sf::Struve(0.3, -5)));
  EXPECT_STREQ(sf::math_error_text, "Pow domain error");
}

// The summations' estimates and failures (1e38 marks a failed sum).
TEST(StruveSums, ErrorEstimates) {
  double err;
  // A zero upper parameter ends the 1F2 series at once: the sum 1, estimate 0.
  EXPECT_EQ(sf::StruveSeries(0, 1.5, 2, -3, &err), 1.0);
  EXPECT_EQ(err, 0.0);
  // A zero lower parameter fails it.
  EXPECT_EQ(sf::StruveSeries(1, 0, 2, -3, &err), 1.0);
  EXPECT_EQ(err, 1e38);
  EXPECT_EQ(sf::StruveSeries(1, 1.5, 0, -3, &err), 1.0);
  EXPECT_EQ(err, 1e38);
  // A term above 1e34 fails it; a negative one does not, but 200 terms do.
  sf::StruveSeries(1, 1.5, 2, 1e40, &err);
  EXPECT_EQ(err, 1e38);
  sf::StruveSeries(1, 1.5, 2, -1e40, &err);
  EXPECT_EQ(err, 1e38);
  // A converging sum: the estimate is the rounding of its largest term, MACH_EPS m / |sum|.
  const double s = sf::StruveSeries(1, 1.5, 2.5, -4, &err);
  EXPECT_GT(err, 0.0);
  EXPECT_LT(err, 10 * sf::MACH_EPS / std::fabs(s));

  // 3F0: a zero parameter ends the sum at once with the estimate 0.
  EXPECT_EQ(sf::StruveAsymptotic(1, 0.5, 0, -0.01, &err), 1.0);
  EXPECT_EQ(err, 0.0);
  // A polynomial case (c = -1): exact after one term; the estimate is that term's size.
  const double poly = sf::StruveAsymptotic(1, 0.5, -1, -0.01, &err);
  EXPECT_EQ(poly, 1 + 0.005);
  EXPECT_DOUBLE_EQ(err, 0.005 / poly);
  // Divergent terms (ratios (n - 1/2)^2 / 100, falling to n = 10, then slowly growing): the sum
  // stops before t_12, which lies between t_10 and the largest term, and the estimate is t_11, the
  // last term added, relative to the sum.
  double sum = 1;
  double term = 1;
  for (int n = 1; n <= 11; ++n) {
    term = term * (n * (n - 0.5) * (n - 0.5) * -0.01 / n);
    sum = sum + term;
  }
  const double d = sf::StruveAsymptotic(1, 0.5, 0.5, -0.01, &err);
  EXPECT_NEAR(d, sum, 1e-16);
  EXPECT_NEAR(err, std::fabs(term / sum), 1e-20);
  // Terms that only grow fail at 1e34 or after 200 terms.
  sf::StruveAsymptotic(1, 0.5, 0.5, 100, &err);
  EXPECT_EQ(err, 1e38);
}

}  // namespace
