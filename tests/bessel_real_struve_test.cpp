// Struve function H_v(x): accuracy against mpmath on both sides of 18 and 30, the choice between
// its two representations, the reductions, and the summations' error estimates.
#include <gtest/gtest.h>

#include <cmath>

#include "bessel/bessel.h"
#include "bessel/bessel_real_internal.h"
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

// x < 18: the series alone. Its terms grow to about e^x / x before they fall, so towards 18 it
// keeps only the digits that this cancellation leaves.
TEST(Struve, SeriesRange) {
  ExpectTableWithin("struve_series_range", StruveOf, 1e7, ScaleColumn);  // measured 7.07e+06 ulp
}

// 18 <= x <= 30: both forms, the smaller error estimate decides. The estimates are of different
// quantities (the series' relative to H_v, the asymptotic sum's relative to H_v - Y_v), so the
// choice is sometimes the worse form: the method's weak range.
TEST(Struve, BothFormsRange) {
  ExpectTableWithin("struve_both_range", StruveOf, 2e10, ScaleColumn);  // measured 1.38e+10 ulp
}

// x > 30: the asymptotic form alone (unless 1.5 |v| exceeds x); its Y_v carries the
// cancellation of the reflection formula for orders near an integer.
TEST(Struve, AsymptoticRange) {
  ExpectTableWithin(
      "struve_asymptotic_range", StruveOf, 50000, ScaleColumn);  // measured 4.04e+04 ulp
}

// Integer orders at negative x, through H_v(-x) = (-1)^(v+1) H_v(x).
TEST(Struve, NegativeArguments) {
  ExpectTableWithin(
      "struve_negative_argument", StruveOf, 1e10, ScaleColumn);  // measured 6.77e+09 ulp
  for (double x : {5.0, 25.0, 50.0}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(sf::Struve(0, -x), -sf::Struve(0, x));
    EXPECT_EQ(sf::Struve(1, -x), sf::Struve(1, x));
    EXPECT_EQ(sf::Struve(-4, -x), -sf::Struve(-4, x));
  }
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

// The two representations, as Struve combines them.
double SeriesForm(double v, double x, double* err) {
  const double q = 0.25 * x * x;
  const double y = sf::StruveSeries(1, 1.5, v + 1.5, -q, err);
  return y * sf::Pow(0.5 * x, v - 1) * q / (0.5 * sf::Sqrt(sf::PI) * sf::Gamma(v + 1.5));
}
double AsymptoticForm(double v, double x, double* err) {
  const double q = 0.25 * x * x;
  const double y = sf::StruveAsymptotic(1, 0.5, 0.5 - v, -1 / q, err);
  return y * sf::Pow(0.5 * x, v - 1) / (sf::Sqrt(sf::PI) * sf::Gamma(v + 0.5)) + sf::Yv(v, x);
}

// Between 18 and 30 the form with the smaller estimate is returned (the series at a tie); beyond
// 30 the series is not evaluated unless 1.5 |v| > x; below 18 the asymptotic form is not.
TEST(Struve, ChoiceOfRepresentation) {
  const double both[][2] = {{0, 18},
                            {0, 25},
                            {2.3, 30},
                            {-5.6227471158357218, 25.255850275644214},
                            {7.5, 20},
                            {25, 35}};  // 1.5 |v| > x: the series is evaluated too
  for (const auto& c : both) {
    SCOPED_TRACE(testing::Message() << "Struve(" << c[0] << ", " << c[1] << ")");
    double e1, e2;
    const double series = SeriesForm(c[0], c[1], &e1);
    const double asymptotic = AsymptoticForm(c[0], c[1], &e2);
    EXPECT_TRUE(SameBits(sf::Struve(c[0], c[1]), e1 <= e2 ? series : asymptotic));
  }
  double e;
  EXPECT_TRUE(SameBits(sf::Struve(0, 50), AsymptoticForm(0, 50, &e)));  // series skipped
  EXPECT_TRUE(SameBits(sf::Struve(25, 17), SeriesForm(25, 17, &e)));    // asymptotic skipped
  EXPECT_TRUE(SameBits(sf::Struve(0, 17.5), SeriesForm(0, 17.5, &e)));  // asymptotic skipped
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
