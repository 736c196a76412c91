// Bessel Yv and modified Bessel Iv of real order: accuracy against mpmath, the reductions to
// other routines, and the error reports.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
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

// I_v(x) = (x/2)^v e^-x / Gamma(v + 1) 1F1(v + 1/2; 2v + 1; 2x) is as good as HyperGeo: for large
// |v| and |x| (about |v| > 15 with |x| > 50) the confluent function reports a partial loss of
// precision, and the value is then not to be trusted. Every case is either within the bound or
// carries that report.
void ExpectIvTableWithin(const std::string& name, double bound, bool scaled) {
  int cases = 0, reported = 0;
  long double worst = 0;
  sf::test::ReferenceCase worst_case{};
  for (const sf::test::ReferenceCase& c : sf::test::LoadTable(name)) {
    ++cases;
    sf::math_error_text[0] = '\0';
    const double got = sf::Iv(c.args[0], c.args[1]);
    if (std::strcmp(sf::math_error_text, "hyperg partial loss of precision error") == 0) {
      ++reported;
      continue;
    }
    EXPECT_STREQ(sf::math_error_text, "");
    const long double error = scaled ? std::fabs(static_cast<long double>(got) - c.expected) /
                                           sf::test::UlpOf(c.args.back())
                                     : sf::test::UlpError(got, c.expected);
    if (error > worst) {
      worst = error;
      worst_case = c;
    }
  }
  EXPECT_GT(cases, 0);
  EXPECT_LE(worst, bound) << name << ": worst at v = " << worst_case.args[0]
                          << ", x = " << worst_case.args[1];
  std::printf("[ measured ] %s: max %.3g ulp over %d unreported cases (%d reported)\n",
              name.c_str(),
              static_cast<double>(worst),
              cases - reported,
              reported);
}

TEST(Iv, RealOrders) {
  ExpectIvTableWithin("iv_real_order", 8000, true);     // measured 6.28e+03 ulp
  ExpectIvTableWithin("iv_small_argument", 600, true);  // measured 449 ulp
}

// Integer orders, negative x included: the signed x stays in the prefactor and in 1F1, where
// the alternating series cancels.
TEST(Iv, IntegerOrders) {
  ExpectIvTableWithin("iv_integer_order", 10000, false);  // measured 6.77e+03 ulp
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Iv(" << c.v << ", " << c.x << ")");
    ExpectReportAndResult([&c] { return sf::Iv(c.v, c.x); }, c.report, c.value);
  }
}

TEST(Iv, SymmetriesOfIntegerOrders) {
  for (double x : {0.5, 3.0, 12.0, 40.0}) {
    SCOPED_TRACE(x);
    // Not to the bit: at -x, 1F1 sums an alternating series (measured 5e-12 at x = 12).
    EXPECT_NEAR(sf::Iv(1, -x), -sf::Iv(1, x), 1e-11 * sf::Iv(1, x));
    EXPECT_NEAR(sf::Iv(2, -x), sf::Iv(2, x), 1e-11 * sf::Iv(2, x));
    EXPECT_EQ(sf::Iv(-3, x), sf::Iv(3, x));
    EXPECT_EQ(sf::Iv(-3, -x), sf::Iv(3, -x));
  }
}

// I_(1/2)(x) = sqrt(2/(pi x)) sinh x (1F1 with a = 1, b = 2), where HyperGeo sums it well: its
// power series at small x, its asymptotic form far out. (Between, its asymptotic form for 1F1(1;
// 2; 2x) ends at once with the estimate 0 and drops the term -1/(2x): Iv(0.5, 2) is 2% high.)
// For v = -1/2, 1F1(0; 0; 2x) meets the pole b = 0: HyperGeo reports it and returns NUM_MAX,
// which the prefactor scales.
TEST(Iv, HalfOrders) {
  for (double x : {0.25, 30.0}) {
    SCOPED_TRACE(x);
    const double expected = std::sqrt(2 / (sf::PI * x)) * std::sinh(x);
    EXPECT_NEAR(sf::Iv(0.5, x), expected, 1e-14 * expected);
  }
  sf::math_error_text[0] = '\0';
  const double p = std::exp(-0.5 * std::log(0.5) - 1) / std::sqrt(sf::PI);  // prefactor at x = 1
  EXPECT_NEAR(sf::Iv(-0.5, 1), sf::NUM_MAX * p, 1e-14 * sf::NUM_MAX);
  EXPECT_STREQ(sf::math_error_text, "hyperg singularity error");
  EXPECT_EQ(sf::Iv(-0.5, 0.01), sf::INF_VALUE);  // prefactor above 1
}

}  // namespace
