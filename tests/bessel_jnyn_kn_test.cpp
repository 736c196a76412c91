// Jn, Yn and Kn at every order: accuracy against the mpmath tables of
// tools/refdata/bessel_int_order.py (Jn and Yn in ULPs of the scale E in the tables' last column,
// Kn in ULPs of the true value), the results at the edges of the double range, the total-loss
// rows, and the agreement of the methods where they meet.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "bessel/bessel_int_order_internal.h"
#include "mathlib/library.h"
#include "support/test_support.h"

namespace {

using Args = std::vector<double>;
using sf::test::ExpectReportAndResult;
using sf::test::ExpectTableWithin;
using sf::test::kInf;
using sf::test::ScaleColumn;
using sf::test::UlpsApart;

const auto jn = [](const Args& a) { return sf::Jn(static_cast<int>(a[0]), a[1]); };
const auto yn = [](const Args& a) { return sf::Yn(static_cast<int>(a[0]), a[1]); };
const auto kn = [](const Args& a) { return sf::Kn(static_cast<int>(a[0]), a[1]); };

struct Bound {
  const char* table;
  double bound;
};

void ExpectScaled(const sf::test::Routine& f, const std::vector<Bound>& tables) {
  for (const Bound& t : tables) {
    SCOPED_TRACE(t.table);
    ExpectTableWithin(t.table, f, t.bound, ScaleColumn);
  }
}

// Above x = 25 the errors of J0 and J1 (and of Y0 and Y1), which the recurrences start from or
// are normalised by, carry over in units of E: they dominate jn_segment, jn_turning_region,
// yn_segment and yn_turning_region (measured with J0 ... Y1 exact to rounding: at most 100 ulp of
// E over the orders up to 1000, and 1.3 ulp around the turning point above order 400). At the
// orders of jn_huge and yn_huge the rounding of the two values the short recurrence starts from
// is amplified about 80 times.
TEST(BesselOrderAccuracy, Jn) {
  ExpectScaled(jn,
               {
                   {"jn_low_x", 25},            // measured 22.3
                   {"jn_turning_region", 260},  // measured 235, from J0 and J1
                   {"jn_segment", 290},         // measured 260, from J0 and J1
                   {"jn_large", 5.5},           // measured 4.48
                   {"jn_huge", 165},            // measured 149
               });
}

// Near the turning point of orders 101 to 1000 the errors of J0 and J1, which Miller's recurrence
// is normalised by, hide its own: the ratio J_n / J_(n-1), whose normalisation cancels, shows
// them (in ULPs of the ratio; 0.5 would be the rounding of the two results alone).
TEST(BesselOrderAccuracy, JnTurningRatioOfMillersRecurrence) {
  const auto ratio = [](const Args& a) {
    const int n = static_cast<int>(a[0]);
    return sf::Jn(n, a[1]) / sf::Jn(n - 1, a[1]);
  };
  ExpectTableWithin("jn_turning_ratio", ratio, 2.2);  // measured 1.85
}

TEST(BesselOrderAccuracy, Yn) {
  ExpectScaled(yn,
               {
                   {"yn_low_x", 26},            // measured 23.3
                   {"yn_turning_region", 265},  // measured 240, from Y0 and Y1
                   {"yn_segment", 300},         // measured 270, from Y0 and Y1
                   {"yn_large", 6.75},          // measured 5.99
                   {"yn_huge", 90},             // measured 82
               });
}

TEST(BesselOrderAccuracy, Kn) {
  for (const Bound& t : std::vector<Bound>{
           {"kn_segment", 8},       // measured
           {"kn_small_x", 24},      // measured 21.7, the ascending series of orders up to 31
           {"kn_middle", 2.8},      // measured 2.50
           {"kn_underflow", 4.25},  // measured 3.81, subnormals in ULPs of 2^-1074
           {"kn_large", 4},         // measured 3.52
           {"kn_huge", 3.6},        // measured 3.20
       }) {
    SCOPED_TRACE(t.table);
    ExpectTableWithin(t.table, kn, t.bound);
  }
}

struct Row {
  const char* call;
  double (*run)();
  const char* report;
  double result;  // compared by bits
};

void ExpectRows(const std::vector<Row>& rows) {
  for (const Row& r : rows) {
    SCOPED_TRACE(r.call);
    ExpectReportAndResult(r.run, r.report, r.result);
  }
}

TEST(BesselOrderFailures, KnAtTheEdgesOfTheRange) {
  ExpectRows({
      // Far above the double range: the overflow report at once, from the estimate of the exponent.
      {"Kn(INT_MIN, 1)", [] { return sf::Kn(INT_MIN, 1.0); }, "kn overflow error", sf::NUM_MAX},
      {"Kn(1000, 1e-3)", [] { return sf::Kn(1000, 1e-3); }, "kn overflow error", sf::NUM_MAX},
      {"Kn(200, 5e-324)", [] { return sf::Kn(200, 5e-324); }, "kn overflow error", sf::NUM_MAX},
      {"Kn(1, 1e-310)", [] { return sf::Kn(1, 1e-310); }, "kn overflow error", sf::NUM_MAX},
      // Just inside it, where the finite sum's guard on (2/x)^2 alone used to trip: 2/x^2.
      {"Kn(2, 1.1358946155533778e-154)",
       [] { return sf::Kn(2, 1.1358946155533778e-154); },
       "",
       1.550079290162035e308},
      // Below the normal range: the nearest subnormal (or zero), with the underflow report.
      {"Kn(2, 710)",
       [] { return sf::Kn(2, 710.0); },
       "kn underflow error",
       2.1110314820401115e-310},
      {"Kn(0, 745)", [] { return sf::Kn(0, 745.0); }, "kn underflow error", 0.0},
      {"Kn(2, 2^61)", [] { return sf::Kn(2, 0x1p61); }, "kn underflow error", 0.0},
      // The argument is tested before anything else.
      {"Kn(40, -1)", [] { return sf::Kn(40, -1.0); }, "kn domain error", sf::NUM_MAX},
      {"Kn(INT_MAX, 0)", [] { return sf::Kn(INT_MAX, 0.0); }, "kn singularity error", sf::NUM_MAX},
  });
  // K_32(1), which an order limit of 31 used to report as an overflow.
  EXPECT_LE(UlpsApart(sf::Kn(32, 1.0), 1.7516596664574286e43), 4);
}

TEST(BesselOrderFailures, YnAndJnAtTheEdges) {
  ExpectRows({
      {"Yn(INT_MAX, 1e9)", [] { return sf::Yn(INT_MAX, 1e9); }, "yn overflow error", -sf::NUM_MAX},
      {"Yn(INT_MIN, 2.1e9)",
       [] { return sf::Yn(INT_MIN, 2.1e9); },
       "yn overflow error",
       -sf::NUM_MAX},
      {"Yn(-1001, 1e-300)", [] { return sf::Yn(-1001, 1e-300); }, "yn overflow error", sf::NUM_MAX},
      // Above 2^30 the phase of the oscillating forms is lost: zero, with the report of Sin or Cos.
      {"Jn(5000, 2e9)", [] { return sf::Jn(5000, 2e9); }, "Sin total loss of precision error", 0.0},
      {"Yn(5000, 2e9)", [] { return sf::Yn(5000, 2e9); }, "Cos total loss of precision error", 0.0},
      {"Yn(2e9, 2e9 + 1)",
       [] { return sf::Yn(2000000000, 2000000001.0); },
       "Cos total loss of precision error",
       0.0},
      // Far below the turning point J_n underflows to zero, with no report of its own.
      {"Jn(INT_MAX, 1e9)", [] { return sf::Jn(INT_MAX, 1e9); }, "", 0.0},
      {"Jn(2000, 1e-10)", [] { return sf::Jn(2000, 1e-10); }, "", 0.0},
  });
  // Y_308(22.48) = -7.74e307, near the top of the range: (2k) Y_k passes the double range before
  // the division by x, and the recurrence is taken again in long double (it was reported as an
  // overflow).
  sf::math_error_text[0] = '\0';
  EXPECT_LE(UlpsApart(sf::Yn(308, 22.483845174332103), -7.7393497179383323046e307), 40);
  EXPECT_STREQ(sf::math_error_text, "");
}

// Yn of orders up to 1000 where ln |Y_n(x)| is 709.7 (finite), 709.9, 710.7 and 710.9 (beyond the
// range; the last two on either side of e^(LOG_MAX + 1), past which Debye's estimate settles the
// overflow without the long-double recurrence): x from mpmath, the finite values too. The sign of
// the overflow value is the true one at negative orders.
TEST(BesselOrderEdges, YnAtTheTopOfTheRange) {
  struct Case {
    int n;
    double x;
    double value;  // 0: an overflow
    double bound;  // ulps, measured 0.2, 3.5 and 19
  };
  const Case cases[] = {
      {2, 8.771182673265608e-155, -1.6549840276802644998e308, 1},
      {2, 7.93649428319967e-155, 0, 0},
      {2, 5.319991213275809e-155, 0, 0},
      {2, 4.813727113394639e-155, 0, 0},
      {40, 5.506441511728244e-07, -1.6549840276802686834e308, 5},
      {40, 5.478978020114231e-07, 0, 0},
      {40, 5.370486986392833e-07, 0, 0},
      {-41, 5.343701570802779e-07, 0, 0},
      {1000, 373.563014792545, -1.6549840276803291905e308, 24},
      {1000, 373.48247426487717, 0, 0},
      {1000, 373.1605139074164, 0, 0},
      {-1000, 373.08007422050866, 0, 0},
      {-999, 370.0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    SCOPED_TRACE(c.x);
    sf::math_error_text[0] = '\0';
    const double y = sf::Yn(c.n, c.x);
    if (c.value != 0) {
      EXPECT_STREQ(sf::math_error_text, "");
      EXPECT_LE(UlpsApart(y, c.value), c.bound);
    } else {
      EXPECT_STREQ(sf::math_error_text, "yn overflow error");
      EXPECT_EQ(y, c.n < 0 && (c.n & 1) ? sf::NUM_MAX : -sf::NUM_MAX);
    }
  }
}

// Below the order Jn takes J_n / J_(n-1) from the 53-term tail of the continued fraction,
// f <- p - x^2 / f for p = 2(n + 53) - 2, ..., 2n, and runs the recurrence
// J_(k-1) = (2k J_k - x J_(k+1)) / x downwards to J1 and J0 from it. The fraction is evaluated
// with fewer divisions in sequence (two enclosing chains over its last steps, the whole chain where
// they do not meet), which must give the plain chain's bits: this is the plain method, compared bit
// for bit over x = n 2^(-j/8), across every number of steps the shortcut picks, at the orders
// where the regions of the method change and at x = n itself.
double PlainFractionAndRecurrence(int order, double x) {
  const long long n = order;
  double p = static_cast<double>(2 * (n + 53));
  double f = p;
  for (int i = 0; i < 53; ++i) {
    p = p - 2;
    f = p - x * x / f;
  }
  f = x / f;
  double u = 1;
  double v = 1 / f;
  double r = static_cast<double>(2 * (n - 1));
  int scale = 0;
  for (long long i = 1; i < n; ++i) {
    const double w = (v * r - u * x) / x;
    u = v;
    v = w;
    r = r - 2;
    if (std::fabs(v) > 0x1p600) {
      u = u * 0x1p-600;
      v = v * 0x1p-600;
      if (scale < 3) ++scale;
    }
  }
  const double result = (std::fabs(u) > std::fabs(v)) ? sf::J1(x) / u : sf::J0(x) / v;
  return scale > 0 ? sf::Ldexp(result, -600 * scale) : result;
}

TEST(BesselOrderMethods, JnBelowTheOrderIsThePlainFractionBitForBit) {
  for (int n : {2, 3, 7, 52, 100, 101, 250, 400, 401, 489, 490, 777, 1000}) {
    const double m = n + 53.0;
    for (int j = 0;; ++j) {
      const double x = n * std::exp2(-j / 8.0);
      if (x < 0x1p-52) break;  // below it the series' first term
      const double gap = m - x;
      // The region of the fraction (elsewhere Miller's recurrence in long double).
      if (!(gap * gap * gap >= 274.625 * m &&
            (n <= 400 || x < n - 6 * sf::Cbrt(static_cast<double>(n))))) {
        continue;
      }
      SCOPED_TRACE(testing::Message() << "Jn(" << n << ", " << x << ")");
      const double plain = PlainFractionAndRecurrence(n, x);
      EXPECT_TRUE(sf::test::SameBits(sf::Jn(n, x), plain));
      EXPECT_TRUE(sf::test::SameBits(sf::Jn(-n, -x), plain));
    }
  }
}

// Around the turning point of orders above 2^30 no phase is needed (the recurrence runs down from
// the monotone side), so J_n is computed there; J_n(n) ~ 0.4473073184 n^(-1/3).
TEST(BesselOrderEdges, JnAtTheTurningPointOfTheLargestOrders) {
  sf::math_error_text[0] = '\0';
  const double j = sf::Jn(INT_MAX, 2147483647.0);
  EXPECT_STREQ(sf::math_error_text, "");
  EXPECT_NEAR(j * std::cbrt(2147483647.0), 0.4473073184, 1e-6);
}

// Where two methods meet, the three-term recurrence links their values: at orders 999, 1000 (the
// recurrences) and 1001 (Debye's expansions), and at 126, 127 (the recurrence from K0 and K1) and
// 128 (Debye's expansion of K_n).
TEST(BesselOrderEdges, MethodsMeetOnTheRecurrence) {
  for (double x : {500.0, 950.0, 990.5, 1003.25, 1040.0, 1500.0, 1999.0}) {
    SCOPED_TRACE(x);
    const double scale = std::hypot(sf::Jn(1000, x), sf::Yn(1000, x));
    // J downwards (stable below x), Y upwards.
    EXPECT_LE(std::fabs(2000 / x * sf::Jn(1000, x) - sf::Jn(1001, x) - sf::Jn(999, x)),
              5e-14 * (x > 1000 ? scale : std::fabs(sf::Jn(999, x))));
    // Above x = 1000 the errors of Y0 and Y1 at these x (up to 7.8e-14 of the scale measured)
    // carry over to Y_999 and Y_1000, not to Y_1001.
    EXPECT_LE(std::fabs(2000 / x * sf::Yn(1000, x) - sf::Yn(999, x) - sf::Yn(1001, x)),
              (x > 1000 ? 1.5e-13 * scale : 5e-14 * std::fabs(sf::Yn(1001, x))));
  }
  for (double x : {1e-3, 1.0, 50.0, 127.0, 600.0, 749.0}) {
    SCOPED_TRACE(x);
    const double k128 = sf::Kn(126, x) + 254 / x * sf::Kn(127, x);
    EXPECT_LE(std::fabs(sf::Kn(128, x) - k128), 2e-15 * k128);
  }
}

// Orders above 1000 switch from Debye's expansions to the short recurrence from them at
// DEBYE_GAP widths n^(1/3) from n: just inside the switch, the expansion itself is still within
// a few ulp, and the two agree.
TEST(BesselOrderEdges, ShortRecurrenceMeetsTheExpansion) {
  for (double n : {1001.0, 54321.0, 1e9, 2147483647.0}) {
    SCOPED_TRACE(n);
    const double gap = sf::DEBYE_GAP * std::cbrt(n);
    const double above = std::nextafter(n + gap, 0.0);
    if (above < 0x1p30) {
      double j;
      double y;
      sf::JnYnDebyeAbove(n, above, &j, &y);
      const double e = std::hypot(j, y);
      EXPECT_LE(std::fabs(sf::Jn(static_cast<int>(n), above) - j), 2e-14 * e);
      EXPECT_LE(std::fabs(sf::Yn(static_cast<int>(n), above) - y), 2e-14 * e);
    }
    const double below = std::nextafter(n - gap, kInf);
    sf::ExpScaled j;
    sf::ExpScaled y;
    sf::JnYnDebyeBelow(n, below, &j, &y);
    const double jd = sf::FromExpScaled(j);
    const double yd = sf::FromExpScaled(y);
    EXPECT_LE(std::fabs(sf::Jn(static_cast<int>(n), below) - jd), 2e-14 * std::fabs(jd));
    // Above 2^30 Yn reports the total loss there: its recurrence starts on the oscillating side.
    if (below < 0x1p30) {
      EXPECT_LE(std::fabs(sf::Yn(static_cast<int>(n), below) - yd), 2e-14 * std::fabs(yd));
    }
  }
}

}  // namespace
