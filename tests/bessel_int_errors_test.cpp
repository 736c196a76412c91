// Bessel functions of integer order: every failure case with its report and returned bits, and
// the edge cases that matter: exact values, symmetries, reflection of negative orders and
// arguments, branch switches, total loss of precision, and the guards of the recurrences.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "eval/registry.h"
#include "mathlib/library.h"
#include "support/test_support.h"

namespace {

using sf::test::ExpectFailures;
using sf::test::ExpectReportAndResult;
using sf::test::kInf;
using sf::test::kNaN;
using sf::test::UlpsApart;

double Next(double x) {
  return std::nextafter(x, kInf);
}

TEST(BesselIntFailures, SecondKindOfOrdersZeroAndOne) {
  ExpectFailures({
      {SF_CALL(sf::Y0(0.0)), "y0 domain error", -sf::NUM_MAX},
      {SF_CALL(sf::Y0(-0.0)), "y0 domain error", -sf::NUM_MAX},
      {SF_CALL(sf::Y0(-1.0)), "y0 domain error", -sf::NUM_MAX},
      {SF_CALL(sf::Y0(-kInf)), "y0 domain error", -sf::NUM_MAX},
      {SF_CALL(sf::Y1(0.0)), "y1 domain error", -sf::NUM_MAX},
      {SF_CALL(sf::Y1(-2.0)), "y1 domain error", -sf::NUM_MAX},
      {SF_CALL(sf::Y1(-7.0)), "y1 domain error", -sf::NUM_MAX},
  });
}

TEST(BesselIntFailures, TotalLossOfPrecisionAbove2To30) {
  // Cos and Sin of the shifted argument both give up; the later call's report stands.
  ExpectFailures({
      {SF_CALL(sf::J0(2e9)), "Sin total loss of precision error", 0.0},
      {SF_CALL(sf::J0(-2e9)), "Sin total loss of precision error", 0.0},
      {SF_CALL(sf::Y0(2e9)), "Cos total loss of precision error", 0.0},
      {SF_CALL(sf::J1(2e9)), "Sin total loss of precision error", 0.0},
      {SF_CALL(sf::J1(-2e9)), "Sin total loss of precision error", -0.0},
      {SF_CALL(sf::Y1(2e9)), "Cos total loss of precision error", 0.0},
      {SF_CALL(sf::Jn(3, 2e9)), "Sin total loss of precision error", 0.0},
      {SF_CALL(sf::Yn(3, 2e9)), "Cos total loss of precision error", 0.0},
      // J0 and J1 below 2^30 report nothing.
      {SF_CALL(sf::J0(1e9)), "", sf::J0(1e9)},
  });
}

TEST(BesselIntFailures, IntegerOrders) {
  ExpectFailures({
      {SF_CALL(sf::Yn(3, 0.0)), "yn singularity error", -sf::NUM_MAX},
      {SF_CALL(sf::Yn(2, -1.0)), "yn singularity error", -sf::NUM_MAX},
      {SF_CALL(sf::Yn(-3, 0.0)), "yn singularity error", -sf::NUM_MAX},
      // Orders 0 and 1 keep the reports of Y0 and Y1, with the sign factor of the reflection.
      {SF_CALL(sf::Yn(0, 0.0)), "y0 domain error", -sf::NUM_MAX},
      {SF_CALL(sf::Yn(1, 0.0)), "y1 domain error", -sf::NUM_MAX},
      {SF_CALL(sf::Yn(-1, 0.0)), "y1 domain error", sf::NUM_MAX},
      // The upward recurrence leaves the double range: reported, with the sign of the true value.
      {SF_CALL(sf::Yn(200, 1.0)), "yn overflow error", -sf::NUM_MAX},
      {SF_CALL(sf::Yn(-201, 1.0)), "yn overflow error", sf::NUM_MAX},
      {SF_CALL(sf::Yn(INT_MAX, 1.0)), "yn overflow error", -sf::NUM_MAX},
      {SF_CALL(sf::Yn(INT_MIN, 1.0)), "yn overflow error", -sf::NUM_MAX},
      {SF_CALL(sf::Yn(3, 1e-310)), "yn overflow error", -sf::NUM_MAX},
      // Jn reports nothing of its own; far below the double range it gives zero.
      {SF_CALL(sf::Jn(400, 1.0)), "", 0.0},
      {SF_CALL(sf::Jn(INT_MAX, 1.0)), "", 0.0},
      {SF_CALL(sf::Jn(INT_MIN, -1.0)), "", 0.0},
      {SF_CALL(sf::Jn(1000000, 1e5)), "", 0.0},
  });
}

TEST(BesselIntFailures, ModifiedOrdersZeroAndOne) {
  ExpectFailures({
      {SF_CALL(sf::K0(0.0)), "k0 domain error", sf::NUM_MAX},
      {SF_CALL(sf::K0(-1.0)), "k0 domain error", sf::NUM_MAX},
      {SF_CALL(sf::K0(-kInf)), "k0 domain error", sf::NUM_MAX},
      {SF_CALL(sf::K1(0.0)), "k1 domain error", sf::NUM_MAX},
      {SF_CALL(sf::K1(-1.0)), "k1 domain error", sf::NUM_MAX},
      // Beyond the double range, without a report.
      {SF_CALL(sf::I0(800.0)), "", kInf},
      {SF_CALL(sf::I0(-800.0)), "", kInf},
      {SF_CALL(sf::I1(800.0)), "", kInf},
      {SF_CALL(sf::I1(-800.0)), "", -kInf},
      {SF_CALL(sf::K0(800.0)), "", 0.0},
      {SF_CALL(sf::K1(800.0)), "", 0.0},
  });
}

TEST(BesselIntFailures, Kn) {
  ExpectFailures({
      {SF_CALL(sf::Kn(INT_MIN, 1.0)), "kn overflow error", sf::NUM_MAX},
      {SF_CALL(sf::Kn(40, -1.0)), "kn domain error", sf::NUM_MAX},
      {SF_CALL(sf::Kn(2, -1.0)), "kn domain error", sf::NUM_MAX},
      {SF_CALL(sf::Kn(0, -kInf)), "kn domain error", sf::NUM_MAX},
      {SF_CALL(sf::Kn(2, 0.0)), "kn singularity error", sf::NUM_MAX},
      {SF_CALL(sf::Kn(2, -0.0)), "kn singularity error", sf::NUM_MAX},
      // Overflows that the finite sum's guards see: on the power (2/x)^n as it is built ...
      {SF_CALL(sf::Kn(31, 1e-10)), "kn overflow error", sf::NUM_MAX},
      {SF_CALL(sf::Kn(10, 1e-40)), "kn overflow error", sf::NUM_MAX},
      {SF_CALL(sf::Kn(2, 1e-160)), "kn overflow error", sf::NUM_MAX},
      // ... and on its product with the sum (K_31 is 2.8e320 and 4.7e308 here) ...
      {SF_CALL(sf::Kn(31, 1e-9)), "kn overflow error", sf::NUM_MAX},
      {SF_CALL(sf::Kn(31, 2.4e-9)), "kn overflow error", sf::NUM_MAX},
      // ... which let K_31(2.5e-9) = 1.31346854278585306e308 through (here 1.8 ulp below it).
      {SF_CALL(sf::Kn(31, 2.5e-9)), "", 1.3134685427858527e308},
      // Below the normal range the subnormal result, with the underflow report.
      {SF_CALL(sf::Kn(2, 710.0)), "kn underflow error", 2.1110314820401115e-310},
      {SF_CALL(sf::Kn(0, kInf)), "kn underflow error", 0.0},
  });
}

TEST(BesselIntEdges, ExactValuesAtZero) {
  EXPECT_SAME(1.0, sf::J0(0.0));
  EXPECT_SAME(1.0, sf::J0(-0.0));
  EXPECT_SAME(0.0, sf::J1(0.0));
  EXPECT_SAME(0.0, sf::I1(0.0));
  EXPECT_LE(UlpsApart(sf::I0(0.0), 1.0), 1);  // the series' rounding at w = -2
  // Below MACH_EPS the series' first term (x/2)^n / n! (mpmath, at the decimal 1e-17, whose
  // rounding to double counts n times), 0 once it underflows.
  const struct {
    int n;
    double at_tiny;  // J_n(1e-17)
  } tiny[] = {{2, 1.25e-35},
              {3, 2.0833333333333333e-53},
              {5, 2.6041666666666667e-89},
              {40, 0.0},
              {-2, 1.25e-35},
              {-3, -2.0833333333333333e-53}};
  for (const auto& c : tiny) {
    SCOPED_TRACE(c.n);
    EXPECT_SAME(0.0, sf::Jn(c.n, 0.0));
    EXPECT_LE(UlpsApart(sf::Jn(c.n, 1e-17), c.at_tiny), 4);
    EXPECT_LE(UlpsApart(sf::Jn(c.n, -1e-17), (c.n & 1) ? -c.at_tiny : c.at_tiny), 4);
  }
  // 1 - x^2/4 below 1e-5.
  EXPECT_SAME(1 - 0.25 * (1e-6 * 1e-6), sf::J0(1e-6));
  EXPECT_SAME(1 - 2.5e-13, sf::J0(1e-6));
}

TEST(BesselIntEdges, Symmetries) {
  for (double x : {1e-300, 0.3, 2.404825557695773, 3.0, 5.0, Next(5.0), 7.0, 123.456, 1e6}) {
    SCOPED_TRACE(x);
    EXPECT_SAME(sf::J0(x), sf::J0(-x));
    EXPECT_SAME(-sf::J1(x), sf::J1(-x));
    EXPECT_SAME(sf::I0(x), sf::I0(-x));
    EXPECT_SAME(-sf::I1(x), sf::I1(-x));
  }
}

// Above x = 2 order 2 is formed from J0 and J1 directly; below, where that difference cancels,
// it comes from the recurrence like every higher order (see the jn_orders table).
TEST(BesselIntEdges, JnOfOrderTwo) {
  for (double x : {Next(2.0), 2.5, 5.0, 5.1356223018406826, 9.0, 1e4}) {
    SCOPED_TRACE(x);
    EXPECT_SAME(2 * sf::J1(x) / x - sf::J0(x), sf::Jn(2, x));
  }
  // There 2 J1(x)/x - J0(x) would be left with about 1e-10 and 1e-5 of relative accuracy.
  EXPECT_LE(UlpsApart(sf::Jn(2, 1e-3), 1.2499998958333365e-07), 2);
  EXPECT_LE(UlpsApart(sf::Jn(2, 1e-10), 1.2500000000000001e-21), 2);
}

TEST(BesselIntEdges, ReflectionOfIntegerOrders) {
  for (double x : {0.7, 3.0, 9.0, 42.5, 250.0}) {
    SCOPED_TRACE(x);
    EXPECT_SAME(sf::J0(x), sf::Jn(0, x));
    EXPECT_SAME(sf::J1(x), sf::Jn(1, x));
    EXPECT_SAME(-sf::Jn(3, x), sf::Jn(-3, x));
    EXPECT_SAME(-sf::Jn(3, x), sf::Jn(3, -x));
    EXPECT_SAME(sf::Jn(3, x), sf::Jn(-3, -x));
    EXPECT_SAME(sf::Jn(4, x), sf::Jn(4, -x));
    EXPECT_SAME(sf::Jn(4, x), sf::Jn(-4, x));
    EXPECT_SAME(sf::Jn(-1, -x), sf::J1(x));
    EXPECT_SAME(sf::Y0(x), sf::Yn(0, x));
    EXPECT_SAME(sf::Y1(x), sf::Yn(1, x));
    EXPECT_SAME(-sf::Y1(x), sf::Yn(-1, x));
    EXPECT_SAME(2 * sf::Y1(x) / x - sf::Y0(x), sf::Yn(2, x));
    EXPECT_SAME(-sf::Yn(7, x), sf::Yn(-7, x));
    EXPECT_SAME(sf::Yn(8, x), sf::Yn(-8, x));
    EXPECT_SAME(sf::Kn(3, x), sf::Kn(-3, x));
    EXPECT_SAME(sf::Kn(30, x), sf::Kn(-30, x));
  }
}

// At each switch of method the values at the two neighbouring doubles differ by what the
// derivative says, to about the accuracy of the two methods (in ulps of the value).
TEST(BesselIntEdges, BranchSwitchesAgree) {
  const struct {
    const char* name;
    std::function<double(double)> f;
    std::function<double(double)> derivative;  // from the recurrences of the derivatives
    double at;
    double ulps;
  } cases[] = {
      // Rational forms up to 5, asymptotic forms above.
      {"J0 at 5", sf::J0, [](double x) { return -sf::J1(x); }, 5.0, 2},   // measured 1
      {"Y0 at 5", sf::Y0, [](double x) { return -sf::Y1(x); }, 5.0, 16},  // measured 14
      {"J1 at 5",
       sf::J1,
       [](double x) { return sf::J0(x) - sf::J1(x) / x; },
       5.0,
       1},  // measured 0
      {"Y1 at 5",
       sf::Y1,
       [](double x) { return sf::Y0(x) - sf::Y1(x) / x; },
       5.0,
       3},  // measured 2
      {"J1 at -5",
       sf::J1,
       [](double x) { return sf::J0(x) - sf::J1(x) / x; },
       -5.0,
       1},  // measured 0
      // The series on [0, 8], the series in 32/x above.
      {"I0 at 8", sf::I0, sf::I1, 8.0, 1},  // measured 0
      {"I1 at 8",
       sf::I1,
       [](double x) { return sf::I0(x) - sf::I1(x) / x; },
       8.0,
       3},  // measured 2
      // The logarithmic forms up to 2, the series in 8/x above.
      {"K0 at 2", sf::K0, [](double x) { return -sf::K1(x); }, 2.0, 4},  // measured 3
      {"K1 at 2",
       sf::K1,
       [](double x) { return -sf::K0(x) - sf::K1(x) / x; },
       2.0,
       3},  // measured 2
      // Jn: the downward recurrence at x = n, the upward one above.
      {"Jn(10) at 10",
       [](double x) { return sf::Jn(10, x); },
       [](double x) { return (sf::Jn(9, x) - sf::Jn(11, x)) / 2; },
       10.0,
       4},  // measured 3
      {"Jn(57) at 57",
       [](double x) { return sf::Jn(57, x); },
       [](double x) { return (sf::Jn(56, x) - sf::Jn(58, x)) / 2; },
       57.0,
       24},  // measured 20
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const double beside = std::nextafter(c.at, c.at > 0 ? kInf : -kInf);
    const double predicted = c.f(c.at) + c.derivative(c.at) * (beside - c.at);
    EXPECT_LE(UlpsApart(c.f(beside), predicted), c.ulps);
  }
  // Kn changes from the ascending series at 2 to the recurrence from K0 and K1 above it, and
  // from that to the asymptotic expansion at 20; one double apart, the values differ by the
  // slope K_n' = -(K_(n-1) + K_(n+1))/2 times the step and the few ulp of the sums (measured 6:
  // the asymptotic expansion is within 4.9 ulp at 20).
  for (int n : {0, 1, 2, 5, 31}) {
    for (double at : {2.0, std::nextafter(20.0, 0.0)}) {
      SCOPED_TRACE(n);
      SCOPED_TRACE(at);
      const double beside = Next(at);
      const double slope = -(sf::Kn(n - 1, at) + sf::Kn(n + 1, at)) / 2;
      const double predicted = sf::Kn(n, at) + slope * (beside - at);
      EXPECT_LE(UlpsApart(sf::Kn(n, beside), predicted), 7);
    }
  }
}

TEST(BesselIntEdges, KnAgreesWithK0AndK1) {
  // To a few ulps on every branch (measured 4): between 2 and 20 they are K0 and K1 themselves.
  for (double x : {1e-10, 0.5, 1.0, 2.0, Next(2.0), 9.55, 12.0, 20.0, 100.0, 700.0}) {
    SCOPED_TRACE(x);
    EXPECT_LE(UlpsApart(sf::Kn(0, x), sf::K0(x)), 5);
    EXPECT_LE(UlpsApart(sf::Kn(1, x), sf::K1(x)), 5);
  }
}

TEST(BesselIntEdges, SmallAndOddArguments) {
  // Y1 near zero is dominated by -(2/pi)/x.
  EXPECT_NEAR(sf::Y1(1e-3), -636.6221672311394, 1e-10);
  EXPECT_LT(sf::Y1(1e-300), -6e299);
  // Kn(31, 1) is still computed.
  sf::math_error_text[0] = '\0';
  EXPECT_NEAR(sf::Kn(31, 1.0) / 2.824498470814114e41, 1, 1e-14);
  EXPECT_STREQ(sf::math_error_text, "");
  // NaN arguments come back as NaNs (the asymptotic forms pass them to Sqrt, which reports).
  for (double r : {sf::J0(kNaN),
                   sf::Y0(kNaN),
                   sf::J1(kNaN),
                   sf::Y1(kNaN),
                   sf::Jn(5, kNaN),
                   sf::Jn(-7, kNaN),
                   sf::Yn(5, kNaN),
                   sf::I0(kNaN),
                   sf::I1(kNaN),
                   sf::K0(kNaN),
                   sf::K1(kNaN),
                   sf::Kn(3, kNaN),
                   sf::Yn(-4, kNaN)}) {
    EXPECT_TRUE(std::isnan(r));
  }
  // An infinite argument takes the NaN of J0 and Y0 there (Sin and Cos of infinity).
  EXPECT_TRUE(std::isnan(sf::Jn(5, kInf)));
  EXPECT_TRUE(std::isnan(sf::Yn(5, kInf)));
}

// Large orders below the turning point: zero at once where the bound exp(-n (alpha - tanh alpha))
// on J_n(n sech alpha) is below 2^-1076, computed where it is not. Values from mpmath.
TEST(BesselIntEdges, JnOfLargeOrderBelowItsTurningPoint) {
  EXPECT_SAME(0.0, sf::Jn(2000000000, 1e9));  // without the bound: 2^31 recurrence steps
  EXPECT_SAME(0.0, sf::Jn(100000, 50000));
  EXPECT_SAME(0.0, sf::Jn(2000, 1050));  // exponent 818, true value 5.0e-358
  // Exponent 740: computed, the least subnormal (true value 6.0e-324).
  EXPECT_SAME(4.9406564584124654e-324, sf::Jn(2000, 1100));
  EXPECT_NEAR(sf::Jn(2000, 1150) / 5.100234208208373e-292, 1, 1e-10);
  EXPECT_NEAR(sf::Jn(5000, 4000) / 3.942314042071116e-205, 1, 1e-10);
  EXPECT_NEAR(sf::Jn(1100, 1000) / 2.4261441835893136e-15, 1, 1e-10);
}

// J_n(x) just above and inside the subnormal range: the downward recurrence is rescaled on its
// way and the result scaled back at the end.
TEST(BesselIntEdges, JnNearUnderflow) {
  const struct {
    int n;
    double expected;  // J_n(10) by mpmath, rounded to double
    double ulps;
  } cases[] = {
      {200, 6.967530155393544e-236, 8},  // one rescaling, normal result
      {245, 4.635996091693916e-310, 1},  // subnormal results
      {250, 1.547567900760059e-318, 1},
      {252, 6.12149654314386e-322, 1},
      {253, 9.881312916824931e-324, 0},
      {254, 0.0, 0},  // below half the smallest subnormal
      {400, 0.0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    const double got = sf::Jn(c.n, 10.0);
    EXPECT_LE(
        std::fabs(got - c.expected),
        c.ulps * std::max(4.9406564584124654e-324, std::nextafter(c.expected, kInf) - c.expected));
  }
}

TEST(BesselIntEntries, OrderIsRoundedByAddingOneHalfAndTruncating) {
  for (double x : {0.5, 3.0, 12.0}) {
    SCOPED_TRACE(x);
    EXPECT_SAME(sf::Jn(3, x), sf::JnEntry(2.7, x));
    EXPECT_SAME(sf::Jn(2, x), sf::JnEntry(2.4, x));
    EXPECT_SAME(sf::Jn(-1, x), sf::JnEntry(-2, x));  // -1.5 truncates to -1
    EXPECT_SAME(sf::Jn(-2, x), sf::JnEntry(-2.5, x));
    EXPECT_SAME(sf::Jn(0, x), sf::JnEntry(-0.9, x));
    EXPECT_SAME(sf::Yn(3, x), sf::YnEntry(2.7, x));
    EXPECT_SAME(sf::Yn(-1, x), sf::YnEntry(-2, x));
    EXPECT_SAME(sf::Kn(3, x), sf::KnEntry(2.7, x));
    EXPECT_SAME(sf::Kn(1, x), sf::KnEntry(-2, x));
  }
}

TEST(BesselIntEntries, OrdersOutsideTheIntRange) {
  ExpectFailures({
      // Clamped to INT_MAX or INT_MIN, where Jn vanishes and Yn and Kn overflow.
      {SF_CALL(sf::JnEntry(1e10, 1.0)), "", 0.0},
      {SF_CALL(sf::JnEntry(-kInf, 2.0)), "", 0.0},
      {SF_CALL(sf::YnEntry(1e300, 1.0)), "yn overflow error", -sf::NUM_MAX},
      {SF_CALL(sf::YnEntry(-1e10, 1.0)), "yn overflow error", -sf::NUM_MAX},
      {SF_CALL(sf::KnEntry(1e300, 1.0)), "kn overflow error", sf::NUM_MAX},
      {SF_CALL(sf::KnEntry(-kInf, 1.0)), "kn overflow error", sf::NUM_MAX},
      // The extreme orders that still convert, to INT_MAX and INT_MIN, and the first beyond.
      {SF_CALL(sf::KnEntry(2147483646.6, 1)), "kn overflow error", sf::NUM_MAX},
      {SF_CALL(sf::KnEntry(2147483647.5, 1)), "kn overflow error", sf::NUM_MAX},
      {SF_CALL(sf::KnEntry(-2147483648.5, 1)), "kn overflow error", sf::NUM_MAX},
      {SF_CALL(sf::KnEntry(-2147483649.5, 1)), "kn overflow error", sf::NUM_MAX},
  });
  // A NaN order gives a NaN, without a report.
  sf::math_error_text[0] = '\0';
  EXPECT_TRUE(std::isnan(sf::JnEntry(kNaN, 1.0)));
  EXPECT_TRUE(std::isnan(sf::YnEntry(kNaN, 1.0)));
  EXPECT_TRUE(std::isnan(sf::KnEntry(kNaN, 1.0)));
  EXPECT_STREQ(sf::math_error_text, "");
}

TEST(BesselIntEntries, RegisteredWithTheirArgumentCounts) {
  const struct {
    const char* name;
    int count;
  } rows[] = {{"J0", 1},
              {"J1", 1},
              {"Y0", 1},
              {"Y1", 1},
              {"K0", 1},
              {"K1", 1},
              {"I0", 1},
              {"I1", 1},
              {"Jn", 2},
              {"Yn", 2},
              {"Kn", 2}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const sf::FunctionEntry* entry = sf::FindFunction(r.name);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->argument_count, r.count);
  }
  const double args[] = {2.7, 1.5};
  EXPECT_SAME(sf::Jn(3, 1.5), sf::CallFunction(*sf::FindFunction("Jn"), args));
  EXPECT_SAME(sf::Yn(3, 1.5), sf::CallFunction(*sf::FindFunction("Yn"), args));
  EXPECT_SAME(sf::Kn(3, 1.5), sf::CallFunction(*sf::FindFunction("Kn"), args));
}

}  // namespace
