// Bessel Yv of real order: accuracy against mpmath, the reductions to other routines, and the
// error reports (Iv: bessel_iv_test.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bessel/bessel.h"
#include "foundations/constants.h"
#include "foundations/math_error.h"
#include "support/test_support.h"

namespace {

using sf::test::ExpectReportAndResult;
using sf::test::ExpectTableWithin;

double YvOf(const std::vector<double>& a) {
  return sf::Yv(a[0], a[1]);
}
// The tables' last column: the scale of the errors (see tools/refdata/bessel_real.py).
using sf::test::ScaleColumn;

// Y_n = (J_n cos(n pi) - J_(-n)) / sin(n pi) carries the errors of the two Jv values.
TEST(Yv, RealOrders) {
  ExpectTableWithin("yv_real_order", YvOf, 5000, ScaleColumn);      // measured 3.86e+03 ulp
  ExpectTableWithin("yv_small_argument", YvOf, 5000, ScaleColumn);  // measured 3.7e+03 ulp
}

// Where Jv(n, x) or Jv(-n, x) lies in Jv's weak region (normalised by the series near its switch
// point), Yv inherits its error.
TEST(Yv, WeakWhereJvIs) {
  ExpectTableWithin("yv_series_normalised", YvOf, 5e5, ScaleColumn);  // measured 3.54e+05 ulp
}

// Near integer orders the division by sin(n pi) magnifies the errors of the two Jv values; the
// table's scale carries the factor 1/|sin(n pi)|, down to orders 1e-9 from an integer.
TEST(Yv, NearIntegerOrdersLoseToTheReflection) {
  ExpectTableWithin("yv_near_integer", YvOf, 2500, ScaleColumn);  // measured 1.71e+03 ulp
}

TEST(Yv, IntegerOrdersGoToYn) {
  for (double x : {0.5, 2.0, 17.0, 120.0}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(sf::Yv(0, x), sf::Yn(0, x));
    EXPECT_EQ(sf::Yv(1, x), sf::Yn(1, x));
    EXPECT_EQ(sf::Yv(-3, x), sf::Yn(-3, x));
    EXPECT_EQ(sf::Yv(12, x), sf::Yn(12, x));
  }
  // Orders beyond the int range are clamped to it rather than converted out of range.
  EXPECT_EQ(sf::Yv(1e10, 1), sf::Yn(2147483647, 1));
  EXPECT_EQ(sf::Yv(-1e10, 1), sf::Yn(-2147483647, 1));
}

// Y_(1/2)(x) = -J_(-1/2)(x) = -sqrt(2/(pi x)) cos x.
TEST(Yv, HalfOrder) {
  for (double x : {0.3, 4.0, 30.0, 150.0}) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(sf::Yv(0.5, x), -sf::Jv(-0.5, x), 1e-16);
    EXPECT_NEAR(sf::Yv(0.5, x), -std::sqrt(2 / (sf::PI * x)) * std::cos(x), 1e-13);
  }
}

// Yv reports nothing itself: its Jv calls do.
TEST(Yv, ReportsComeFromJv) {
  struct Case {
    double n, x;
    const char* report;
    double value;
  } cases[] = {
      {0.5, 0, "", 0.0},  // both Jv values are 0 at x = 0 (for |x| < MACH_EPS)
      {0.5, -1, "Jv domain error", 0.0},
      {-2.5, -4, "Jv domain error", 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Yv(" << c.n << ", " << c.x << ")");
    sf::math_error_text[0] = '\0';
    EXPECT_EQ(sf::Yv(c.n, c.x), c.value);  // a zero of either sign
    EXPECT_STREQ(sf::math_error_text, c.report);
  }
}

}  // namespace
