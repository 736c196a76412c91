// Bessel function Jv of real order: accuracy against mpmath in each of its methods, the
// symmetries and method switches, and the error reports.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bessel/bessel.h"
#include "bessel/jv_kernels_internal.h"
#include "foundations/constants.h"
#include "foundations/math_error.h"
#include "gamma/gamma.h"
#include "support/test_support.h"

namespace {

using sf::test::ExpectReportAndResult;
using sf::test::ExpectTableWithin;

double JvOf(const std::vector<double>& a) {
  return sf::Jv(a[0], a[1]);
}
// The tables' last column: |J| where J has no zeros (x <= |n|), else the modulus
// sqrt(J^2 + Y^2), so that errors near a zero count against the oscillation's amplitude.
using sf::test::ScaleColumn;

// Non-integer orders up to 500 in magnitude: Steed's continued fractions with Temme's series,
// normalised through the Wronskian, and Hankel's expansion (with its phase carried exactly) for
// x >= max(100, n^2/4). Integer orders recur from J0 and J1.
TEST(Jv, RealOrders) {
  ExpectTableWithin("jv_real_order", JvOf, 40, ScaleColumn);      // measured 25.3 ulp
  ExpectTableWithin("jv_small_argument", JvOf, 30, ScaleColumn);  // measured 19.7 ulp
  ExpectTableWithin("jv_integer_order", JvOf, 190, ScaleColumn);  // measured 125 ulp
  ExpectTableWithin("jv_orders_to_500", JvOf, 5, ScaleColumn);    // measured 2.37 ulp
}

// Hankel's expansion with the phase x - (n/2 + 1/4) pi formed from sin x, cos x and the exactly
// reduced n pi / 2 (integer orders too beyond x = 200): x from 100 to 1e4 at orders up to 10,
// and up to 1e6 at orders up to 50.
TEST(Jv, LargeArguments) {
  ExpectTableWithin("jv_large_argument", JvOf, 6, ScaleColumn);      // measured 3.75 ulp
  ExpectTableWithin("jv_large_argument_far", JvOf, 5, ScaleColumn);  // measured 2.68 ulp
}

// Orders of 500 and more (Debye's expansions and the short recurrences from them; more in
// bessel_large_order_test.cpp), over the regimes of the uniform expansions they replaced. For
// x < 3.6 sqrt(n) every J_n(x) lies below the subnormal range.
TEST(Jv, LargeOrders) {
  ExpectTableWithin("jv_large_order_series", JvOf, 1, ScaleColumn);  // measured below 1e-77 ulp
  ExpectTableWithin("jv_uniform_below", JvOf, 8, ScaleColumn);       // measured 5.45 ulp
  ExpectTableWithin("jv_uniform_above", JvOf, 6, ScaleColumn);       // measured 3.83 ulp
  ExpectTableWithin("jv_transition", JvOf, 10, ScaleColumn);         // measured 6.75 ulp
  ExpectTableWithin("jv_large_order_large_argument", JvOf, 4, ScaleColumn);  // measured 2.02 ulp
}

TEST(Jv, IntegerOrdersFollowTheSymmetries) {
  for (double x : {0.5, 3.0, 10.0, 25.0, 150.0}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(sf::Jv(0, x), sf::J0(x));
    EXPECT_EQ(sf::Jv(1, x), sf::J1(x));
    EXPECT_EQ(sf::Jv(-1, x), -sf::J1(x));
    EXPECT_EQ(sf::Jv(0, -x), sf::J0(x));
    EXPECT_EQ(sf::Jv(1, -x), -sf::J1(x));
    EXPECT_EQ(sf::Jv(2, -x), sf::Jv(2, x));
    EXPECT_EQ(sf::Jv(3, -x), -sf::Jv(3, x));
    EXPECT_EQ(sf::Jv(-3, x), -sf::Jv(3, x));
    EXPECT_EQ(sf::Jv(-4, -x), sf::Jv(4, x));
  }
  // Only the parity of the order matters, also beyond 2^14.
  EXPECT_EQ(sf::Jv(-16387, 0.5), -sf::Jv(16387, 0.5));
}

// J_(1/2)(x) = sqrt(2/(pi x)) sin x through branch A (x = 0.2), branch B (x = 3) and the
// large-argument expansion (x = 30); J_(-1/2)(x) = sqrt(2/(pi x)) cos x.
TEST(Jv, HalfOrdersAreElementary) {
  struct Case {
    double x, half, minus_half;  // mpmath
  } cases[] = {
      {0.2, 0.35445074421140111286, 1.7485604169618762244},
      {3.0, 0.065008182877375778114, -0.45604882079463317885},
      {7.5, 0.27328277400550601529, 0.10099089933025172416},
      {30.0, -0.14392965337039988914, 0.022470290598831024825},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    const double envelope = std::sqrt(2 / (sf::PI * c.x));
    EXPECT_NEAR(sf::Jv(0.5, c.x), c.half, 1e-13 * envelope);
    EXPECT_NEAR(sf::Jv(-0.5, c.x), c.minus_half, 1e-13 * envelope);
  }
}

// Each row of the failure table, and the silent cases beside it.
TEST(Jv, ReportsAndSpecialValues) {
  struct Case {
    double n, x;
    const char* report;
    double value;
  } cases[] = {
      {0.5, -1, "Jv domain error", 0.0},  // complex for x < 0
      {-7.3, -10, "Jv domain error", 0.0},
      {-500.5, 100, "", 1.2299430853787519e+284},  // -Y_500.5(100): within 2 ulp of mpmath
      {-500.5, 0.001, "Jv overflow error", sf::NUM_MAX},
      {-500.5, 10, "Jv overflow error", sf::NUM_MAX},  // summed by the series: beyond range
      {-200.5, 1, "Jv overflow error", sf::NUM_MAX},
      {200.5, 1, "", 0.0},  // below e^-LOG_MAX: no report
      {2.5, 0, "", 0.0},
      {7.3, -0.0, "", 0.0},
      {-0.5, 0, "Jv overflow error", sf::NUM_MAX},   // (x/2)^n / Gamma(n + 1) at x = 0
      {-1.5, 0, "Jv overflow error", -sf::NUM_MAX},  // Gamma(-0.5) < 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Jv(" << c.n << ", " << c.x << ")");
    ExpectReportAndResult([&c] { return sf::Jv(c.n, c.x); }, c.report, c.value);
  }
}

// Far beyond the order (x = 5000 at order 300.5) Steed's method gives the value without a
// report.
TEST(Jv, FarBeyondTheOrderWithoutReport) {
  sf::math_error_text[0] = '\0';
  EXPECT_NEAR(sf::Jv(300.5, 5000), 0.0109789213532426229, 5e-16);
  EXPECT_STREQ(sf::math_error_text, "");
}

// Tiny arguments and tiny orders: the leading terms of the series, where a shortcut once gave 0,
// and the overflow of J_n for negative orders (mpmath values).
TEST(Jv, TinyArgumentsAndOrders) {
  struct Case {
    double n, x, expected;
    const char* report;
  } cases[] = {
      {0.5, 1e-16, 7.9788456080286534754e-9, ""},
      {1e-17, 2.2e-308, 0.99999999999999291476, ""},
      {-0.5, 1e-17, 252313252.2020159958, ""},
      {2, 1e-17, 1.2500000000000001789e-35, ""},  // integer order: (x/2)^2 / 2
      {-7.3, 1e-300, -sf::NUM_MAX, "Jv overflow error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Jv(" << c.n << ", " << c.x << ")");
    sf::math_error_text[0] = '\0';
    EXPECT_NEAR(sf::Jv(c.n, c.x), c.expected, 1e-14 * std::fabs(c.expected));
    EXPECT_STREQ(sf::math_error_text, c.report);
  }
}

// Small arguments where the high-order branch's ratio J_n / J_m leaves the double range, or J_m
// underflows, though J_n is representable (mpmath values).
TEST(Jv, SmallArgumentsWhereTheRatioLeavesTheRange) {
  struct Case {
    double n, x, expected;
  } cases[] = {
      {0.5, 1e-10, 7.97884560802865e-06},
      {-0.5, 1e-10, 79788.4560802865},
      {2.5, 1e-12, 5.31923040535244e-32},
      {-7.3, 1e-8, -1.29603586607468e+63},
      {-20.546, 1.2e-5, 3.79464991919994e+124},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Jv(" << c.n << ", " << c.x << ")");
    sf::math_error_text[0] = '\0';
    EXPECT_NEAR(sf::Jv(c.n, c.x), c.expected, 1e-13 * std::fabs(c.expected));
    EXPECT_STREQ(sf::math_error_text, "");
  }
}

// JvSeries: the sign of the result is that of Gamma(n + 1) (left in gamma_sign by LogGamma on
// the logarithmic path, taken for n <= 0) times that of the sum; the sum's sign is folded into
// gamma_sign.
TEST(JvSeries, SignOnTheLogarithmicPath) {
  struct Case {
    double n, x, expected;  // mpmath
  } cases[] = {
      {-0.3, 5, -0.0150494093195696575},         // sum < 0, Gamma(n + 1) > 0
      {-1.3, 10, 0.082721703497405178011},       // sum < 0, Gamma(n + 1) < 0
      {-1.7, 6, -0.081826399307948386666},       // sum > 0, Gamma(n + 1) < 0
      {-2.5, 8, 0.14378062987287697335},         // both positive
      {180.25, 10, 1.1541224365313343985e-204},  // n too large for the direct form
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "JvSeries(" << c.n << ", " << c.x << ")");
    const double v = sf::JvSeries(c.n, c.x);
    EXPECT_NEAR(v, c.expected, 1e-12 * std::fabs(c.expected));
    if (c.n <= 0) {
      EXPECT_EQ(sf::gamma_sign, v < 0 ? -1 : 1);
    }
  }
}

// Integer orders below 500 are Jn's, the series included (J_30(10)); the continued fraction of
// the downward recurrence once settled on a wrong ratio at J_3(4) and J_24(30).
TEST(Jv, IntegerOrdersBelow500AreJn) {
  EXPECT_EQ(sf::Jv(30, 10), sf::Jn(30, 10));
  EXPECT_EQ(sf::Jv(-7, 3.5), sf::Jn(-7, 3.5));
  EXPECT_LE(sf::test::UlpsApart(sf::Jv(3, 4), 0.43017147387562194036), 4);
  EXPECT_LE(sf::test::UlpsApart(sf::Jv(24, 30), -0.032381224277003322994), 300);
}

}  // namespace
