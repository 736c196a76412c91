// Modified Bessel function Iv of real order: accuracy against mpmath, the reflection for negative
// orders, the symmetries in x, and the reports.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bessel/bessel.h"
#include "foundations/constants.h"
#include "foundations/math_error.h"
#include "support/test_support.h"

namespace {

using sf::test::ExpectReportAndResult;

double IvOf(const std::vector<double>& a) {
  return sf::Iv(a[0], a[1]);
}

// Every case within the bound and without any report. The tables of real orders carry the
// scale as their last column: I_v, or I_|v| + (2/pi)|sin(v pi)| K_|v| for negative v.
void ExpectIvTable(const std::string& name, double bound, bool scaled) {
  int reported = 0;
  const sf::test::Routine checked = [&reported](const std::vector<double>& a) {
    sf::math_error_text[0] = '\0';
    const double y = IvOf(a);
    if (sf::math_error_text[0] != '\0') ++reported;
    return y;
  };
  sf::test::ExpectTableWithin(name, checked, bound, scaled ? sf::test::ScaleColumn : nullptr);
  EXPECT_EQ(reported, 0) << name;
}

// Orders in [-10, 50] with x in (0, 700]: Temme's method in long double, and Hankel's expansion
// for large x against the order.
TEST(Iv, Segment) {
  ExpectIvTable("iv_segment", 20, true);  // measured 17.9 ulp (through 1F1)
}

TEST(Iv, RealOrders) {
  ExpectIvTable("iv_real_order", 12, true);     // measured 10.5 ulp
  ExpectIvTable("iv_small_argument", 6, true);  // measured 4.53 ulp
  // x down to 1e-300
  ExpectIvTable("iv_tiny_argument", 5, true);  // measured 3.72 ulp
}

// Integer orders, negative x included: (-1)^v I_v(|x|).
TEST(Iv, IntegerOrders) {
  ExpectIvTable("iv_integer_order", 10, false);  // measured 9.08 ulp
}

// Orders beyond the segment: the backward recurrence runs over up to 2000 orders in long double.
TEST(Iv, LargeOrders) {
  ExpectIvTable("iv_large_order", 3, false);  // measured 2.39 ulp
}

TEST(Iv, ReportsAndSpecialValues) {
  struct Case {
    double v, x;
    const char* report;
    double value;
  } cases[] = {
      {0.5, -1, "iv domain error", 0.0},  // complex for x < 0
      {-2.5, -3, "iv domain error", 0.0},
      {-0.5, 0, "iv overflow error", sf::NUM_MAX},  // a pole at 0
      {-7.25, 0, "iv overflow error", sf::NUM_MAX},
      {0, 0, "", 1.0},
      {2, 0, "", 0.0},
      {2.5, 0, "", 0.0},
      {-2, 0, "", 0.0},  // I_-2 = I_2
      // Far below the double range: 0 at once, not NaN.
      {712.5, 24.6, "", 0.0},
      {1e15, 32, "", 0.0},
      {30, 1e-300, "", 0.0},
      // Beyond it: the overflow report.
      {0, 800, "iv overflow error", sf::NUM_MAX},
      {3, -800, "iv overflow error", -sf::NUM_MAX},       // odd order, negative x
      {-20.5, 1e-30, "iv overflow error", sf::NUM_MAX},   // the K term of a negative order
      {-1.5, 1e-300, "iv overflow error", -sf::NUM_MAX},  // (x/2)^-1.5 / Gamma(-0.5) < 0
      // Orders and arguments beyond the recurrences' reach, with a value in range.
      {2e5, 132548, "iv total loss of precision error", sf::NAN_VALUE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Iv(" << c.v << ", " << c.x << ")");
    ExpectReportAndResult([&c] { return sf::Iv(c.v, c.x); }, c.report, c.value);
  }
}

// Not to the bit for x in [0.5, 20], where positive x goes through 1F1 and negative x does not.
TEST(Iv, SymmetriesOfIntegerOrders) {
  for (double x : {0.25, 3.0, 12.0, 40.0, 300.0}) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(sf::Iv(1, -x) / -sf::Iv(1, x), 1, 1e-14);
    EXPECT_NEAR(sf::Iv(2, -x) / sf::Iv(2, x), 1, 1e-14);
    EXPECT_EQ(sf::Iv(-3, x), sf::Iv(3, x));
    EXPECT_EQ(sf::Iv(-3, -x), sf::Iv(3, -x));
  }
}

// I_(1/2)(x) = sqrt(2/(pi x)) sinh x and I_(-1/2)(x) = sqrt(2/(pi x)) cosh x, the second from
// I_(1/2) + (2/pi) K_(1/2).
TEST(Iv, HalfOrders) {
  for (double x : {1e-5, 0.25, 1.0, 2.0, 30.0, 500.0}) {
    SCOPED_TRACE(x);
    sf::math_error_text[0] = '\0';
    const double root = std::sqrt(2 / (sf::PI * x));
    EXPECT_NEAR(sf::Iv(0.5, x) / (root * std::sinh(x)), 1, 1e-15);
    EXPECT_NEAR(sf::Iv(-0.5, x) / (root * std::cosh(x)), 1, 1e-15);
    EXPECT_STREQ(sf::math_error_text, "");
  }
  EXPECT_NEAR(sf::Iv(-0.5, 1), 1.23120021459296744651, 1e-15);  // sqrt(2/pi) cosh 1
}

// Points that once came out wrong (Iv(20.06, 99.76) was 1.0274e41), and a negative order at
// the bottom of the range, where the K term is all there is.
TEST(Iv, FormerlyWrongPoints) {
  EXPECT_NEAR(sf::Iv(20.06, 99.76) / 1.1216372291063822132e+41, 1, 1e-15);  // mpmath
  EXPECT_NEAR(sf::Iv(-0.25, 1e-300) / 9.70451204566076538766e+74, 1, 1e-15);
}

}  // namespace
