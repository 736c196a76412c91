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

// Non-integer orders up to 500 in magnitude: Y_v with J_v from Steed's method (Temme's series
// below x = 2, so orders near an integer keep their digits) or Hankel's expansion, and
// Y_-a = sin(a pi) J_a + cos(a pi) Y_a for negative orders.
TEST(Yv, RealOrders) {
  ExpectTableWithin("yv_real_order", YvOf, 25, ScaleColumn);      // measured 16 ulp
  ExpectTableWithin("yv_near_integer", YvOf, 45, ScaleColumn);    // measured 28.6 ulp
  ExpectTableWithin("yv_small_argument", YvOf, 40, ScaleColumn);  // measured 26.7 ulp
  ExpectTableWithin("yv_orders_to_500", YvOf, 4, ScaleColumn);    // measured 1.87 ulp
}

// x from 100 to 1e4 at orders up to 10, integer orders included above x = 200.
TEST(Yv, LargeArguments) {
  ExpectTableWithin("yv_large_argument", YvOf, 5, ScaleColumn);  // measured 2.98 ulp
}

// Up to x = 200; beyond it Hankel's expansion serves integer orders too.
TEST(Yv, IntegerOrdersGoToYn) {
  for (double x : {0.5, 2.0, 17.0, 120.0, 200.0}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(sf::Yv(0, x), sf::Yn(0, x));
    EXPECT_EQ(sf::Yv(1, x), sf::Yn(1, x));
    EXPECT_EQ(sf::Yv(-3, x), sf::Yn(-3, x));
    EXPECT_EQ(sf::Yv(12, x), sf::Yn(12, x));
  }
}

// Integer orders beyond 1e5, which Yn would recur through step by step: the overflow (with the
// sign of (-1)^n for negative orders) where x < |n|/2, else the total loss at once.
TEST(Yv, HugeIntegerOrders) {
  ExpectReportAndResult([] { return sf::Yv(1e10, 1); }, "Yv overflow error", -sf::NUM_MAX);
  ExpectReportAndResult([] { return sf::Yv(-1e10, 1); }, "Yv overflow error", -sf::NUM_MAX);
  ExpectReportAndResult([] { return sf::Yv(-1e10 - 1, 1); }, "Yv overflow error", sf::NUM_MAX);
  ExpectReportAndResult(
      [] { return sf::Yv(3458111174193437, 1.07e9); }, "Yv overflow error", -sf::NUM_MAX);
  sf::math_error_text[0] = '\0';
  EXPECT_TRUE(std::isnan(sf::Yv(1e15, 1e15)));
  EXPECT_STREQ(sf::math_error_text, "Yv total loss of precision error");
}

// Y_(1/2)(x) = -J_(-1/2)(x) = -sqrt(2/(pi x)) cos x.
TEST(Yv, HalfOrder) {
  for (double x : {0.3, 4.0, 30.0, 150.0}) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(sf::Yv(0.5, x), -sf::Jv(-0.5, x), 1e-16);
    EXPECT_NEAR(sf::Yv(0.5, x), -std::sqrt(2 / (sf::PI * x)) * std::cos(x), 1e-13);
  }
}

// Tiny arguments, tiny orders and orders near an integer, where the reflection formula lost every
// digit (mpmath values).
TEST(Yv, TinyArgumentsAndNearIntegerOrders) {
  struct Case {
    double n, x, expected;
  } cases[] = {
      {0.5, 1e-17, -252313252.2020159958},
      {1e-14, 757.29, 0.01683223026912579111},
      {1e-14, 5, -0.30851762524903099039},
      {3.0000001, 2.5, -0.75605553702814029551},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Yv(" << c.n << ", " << c.x << ")");
    sf::math_error_text[0] = '\0';
    EXPECT_NEAR(sf::Yv(c.n, c.x), c.expected, 1e-14 * std::fabs(c.expected));
    EXPECT_STREQ(sf::math_error_text, "");
  }
}

// Yv's own reports at x = 0 (the pole) and where Y_v overflows; at x < 0 its Jv calls report.
TEST(Yv, Reports) {
  struct Case {
    double n, x;
    const char* report;
    double value;
  } cases[] = {
      {0.5, 0, "Yv singularity error", -sf::NUM_MAX},   // Y_v -> -infinity, as Yn gives
      {-0.3, 0, "Yv singularity error", -sf::NUM_MAX},  // follows cos(0.3 pi) Y_0.3
      {-0.7, 0, "Yv singularity error", sf::NUM_MAX},   // cos(0.7 pi) < 0
      {-1.5, 0, "", 0.0},                               // Y_-3/2 = J_3/2, 0 at 0
      {120.5, 1e-3, "Yv overflow error", -sf::NUM_MAX},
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
