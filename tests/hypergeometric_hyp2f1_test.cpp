// Gauss hypergeometric function Hyp2F1 = 2F1(a, b; c; x): accuracy against mpmath in each of
// its regions, the precision report against the true error, the failure reports and the
// special values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "hypergeometric/hyp2f1_internal.h"
#include "hypergeometric/hypergeometric_internal.h"
#include "mathlib/library.h"
#include "support/test_support.h"

namespace {

using sf::bits::ToBits;
using sf::test::ExpectReportAndResult;
using sf::test::ScaleColumn;
using Split = sf::test::SplitByReport;

const char* const kPloss = "hyp2f1 partial loss of precision error";
const char* const kOverflow = "hyp2f1 overflow error";
const char* const kTloss = "hyp2f1 total loss of precision error";

double Hyp2F1Of(const std::vector<double>& v) {
  return sf::Hyp2F1(v[0], v[1], v[2], v[3]);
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

// The other regions, none of them reported: -0.5 <= x < 0, where the double series is kept
// only while its terms stay below 64 times its sum (else double-double); -1 <= x < -0.5, the
// series in w = -x/(1-x) in (1/3, 1/2]; 0.9 < x < 1 (c - a - b an integer from -3 to 3 in
// hyp2f1_log), the connection formula to 1 - x, or where it cancels the series in x; x = -1.
TEST(Hyp2F1Accuracy, PositiveParameters) {
  const struct {
    const char* name;
    double bound;  // ulp
  } tables[] = {
      {"hyp2f1_alternating", 60},  // measured 50.3 ulp
      {"hyp2f1_below", 40},        // measured 34.5 ulp
      {"hyp2f1_near_one", 90},     // measured 79.0 ulp
      {"hyp2f1_log", 100},         // measured 85.2 ulp
      {"hyp2f1_minus_one", 60},    // measured 50.4 ulp
  };
  for (const auto& t : tables) {
    SCOPED_TRACE(t.name);
    const Split s = MeasureSplit(t.name);
    EXPECT_EQ(s.reported, 0);
    EXPECT_LE(s.worst_unreported, t.bound) << s.worst;
  }
}

// x = 1: Gauss's sum of four gamma values.
TEST(Hyp2F1Accuracy, AtOne) {
  sf::test::ExpectTableWithin("hyp2f1_one", Hyp2F1Of, 50);  // measured 47.4 ulp
}

// ---- Accuracy, wide parameters (a, b, c in [-10, 10], x in [-10, 1)) -----------------------
// Measured against the scale max(|f|, |x f'|) (the table's last column), with no report.

struct WideTable {
  const char* name;
  double bound;  // units of the scale
};

TEST(Hyp2F1Accuracy, WideParameters) {
  const WideTable tables[] = {
      // -1 <= x < 1: the series where it settles without cancelling, else in double-double in
      // x or x/(x-1), and the connection formula to 1 - x above 1/2.
      {"hyp2f1_unit_wide", 100},  // measured 79.8
      // x < -1: Pfaff's transformation and the connection formula to 1/(1-x).
      {"hyp2f1_negative_wide", 3},  // measured 2.13
      // 1 - x down to 1e-15.
      {"hyp2f1_near_one_wide", 10},  // measured 8.35
      // c - a - b on or near an integer: the limit form of the connection formula.
      {"hyp2f1_integer_d", 60},  // measured 50.5
      // a - b on or near an integer below x = -1.
      {"hyp2f1_integer_ab", 3},  // measured 2.11
      // Both at once.
      {"hyp2f1_doubly_degenerate", 21},  // measured 17.1
      // c, or a and c - a, near the non-positive integers.
      {"hyp2f1_near_poles", 80},  // measured 64.7
      // Polynomials (c possibly a negative integer below their degree), x in [-10, 10].
      {"hyp2f1_polynomial_wide", 45},  // measured 38.0
  };
  for (const WideTable& t : tables) {
    SCOPED_TRACE(t.name);
    const Split s = MeasureSplit(t.name, nullptr, ScaleColumn);
    EXPECT_EQ(s.reported, 0);
    EXPECT_LE(s.worst_unreported, t.bound) << s.worst;
  }
}

// a, b, c uniform on [-100, 100], x on (-1, 1) (tools/hyp2f1_large_sample.py): the terms of
// every series of the function can exceed its value by up to 2^240. Every point is within 450
// units of the scale without a report, or reported: the partial loss within 1e-8, or the total
// loss with a NaN (where x > 0.9 and no method in reach settles: see Hyp2F1Wide). The three
// reported points within 450 come from the connection formula's check.
TEST(Hyp2F1Accuracy, LargeParameters) {
  int cases = 0, within = 0;
  long double worst = 0;
  for (const sf::test::ReferenceCase& c : sf::test::LoadTable("hyp2f1_large_parameters")) {
    const std::vector<double>& v = c.args;
    sf::math_error_text[0] = '\0';
    const double got = sf::Hyp2F1(v[0], v[1], v[2], v[3]);
    const std::string report = sf::math_error_text;
    const long double error = std::fabs(got - c.expected) / sf::test::UlpOf(v[4]);
    ++cases;
    if (report.empty() && error <= 450) {
      ++within;
      if (error > worst) worst = error;
    } else if (report == kPloss) {
      EXPECT_LE(error, 1e-8 * 0x1p52) << v[0] << ", " << v[1] << ", " << v[2] << ", " << v[3];
    } else {
      EXPECT_EQ(report, kTloss) << v[0] << ", " << v[1] << ", " << v[2] << ", " << v[3] << ": "
                                << got << " (error " << static_cast<double>(error) << ")";
      EXPECT_NE(got, got);
    }
  }
  EXPECT_GE(cases, 10000);
  EXPECT_GE(within, 0.995 * cases);  // measured 99.51% (11893 of 11952)
  EXPECT_LE(worst, 60);              // measured 51.0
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
      {1, 2, 3, 1.5, kOverflow},     // x > 1, not a polynomial (the function is complex there)
      {0.5, 0.5, 1, 1, kOverflow},   // x = 1, d = 0
      {0.5, 0.7, 1, 1, kOverflow},   // x = 1, d < 0
      {3, 1, 2, 1, kOverflow},       // x = 1, c - a = -1 and d = -2 < 0
      {8, 9, -4.5, 0.999999999999999, kOverflow},  // the value, -1e333, beyond the doubles
  };
  for (const auto& c : overflows) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.c << ", " << c.x);
    ExpectReportAndResult([&c] { return sf::Hyp2F1(c.a, c.b, c.c, c.x); },
                          c.text,
                          c.x == 0.999999999999999 ? -sf::NUM_MAX : sf::NUM_MAX);
  }
  // Out of every method's reach: the total loss at once, NAN_VALUE.
  const struct {
    double a, b, c, x;
  } lost[] = {
      {200, 2, 3, -5},         // x < -1 with a parameter beyond 150
      {-2000, 2, 3, -5},       // a polynomial of degree 2000 beyond |x| = 1
      {150, 140, -149.5, -5},  // the estimate of the connection formula past 1e-9
  };
  for (const auto& c : lost) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.c << ", " << c.x);
    ExpectReportAndResult([&c] { return sf::Hyp2F1(c.a, c.b, c.c, c.x); }, kTloss, sf::NAN_VALUE);
  }
}

// |c| < 1e-13 in the double-precision series: NUM_MAX with the estimate 1.0. Hyp2F1 does not
// stand on it: 2F1(-1, 1; 1e-14; 0.5) = 1 - 0.5e14 is the polynomial's value.
TEST(Hyp2F1Errors, TinyCInTheSeries) {
  double err = 0;
  EXPECT_EQ(sf::Hyp2F1Series(1, 1, -5e-14, 0.5, &err), sf::NUM_MAX);
  EXPECT_EQ(err, 1.0);
  sf::math_error_text[0] = '\0';
  EXPECT_EQ(sf::Hyp2F1(-1, 1, 1e-14, 0.5), 1 - 0.5 / 1e-14);
  EXPECT_STREQ(sf::math_error_text, "");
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

// The final estimate between 1e-12 and 1e-9: the computed value with the report. Here the
// connection formula to 1/(1-x) and the series in x/(x-1) both cancel (parameters of 20 to 40).
TEST(Hyp2F1Errors, PrecisionLossKeepsTheValue) {
  sf::math_error_text[0] = '\0';
  const double y =
      sf::Hyp2F1(-32.956834601767213, -9.8378864521808396, 29.924646723555512, -3.0601696769225368);
  EXPECT_STREQ(sf::math_error_text, kPloss);
  EXPECT_NEAR(y / 2.872115239548347237105874, 1, 2e-10);  // mpmath; measured 1.31e-10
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
      {-1.7976931348623157e308, 0, 2, -0.99, 1},     // b = 0: 1 for any a
      {2, 3, 3, -4, 1.0 / 25},                       // c = b below x = -1: (1-x)^-a
      {1, 2, 2, -1, 0.5},                            // ... and at x = -1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.c << ", " << c.x);
    sf::math_error_text[0] = '\0';
    EXPECT_DOUBLE_EQ(sf::Hyp2F1(c.a, c.b, c.c, c.x), c.value);
    EXPECT_STREQ(sf::math_error_text, "");
  }
}

// 2F1(1, 1; 2; x) = -log(1-x)/x through each branch: the series, the transformation below -0.5,
// and the connection formula at its limit c - a - b = 0 above 0.9 (the series in x cancels
// nowhere here, but above 0.9 it is not tried).
TEST(Hyp2F1Values, LogarithmThroughEachBranch) {
  for (double x : {-0.9, -0.5000000000000001, -0.5, 0.3, 0.9, 0.9000000000000001, 0.95, 0.999}) {
    SCOPED_TRACE(x);
    sf::math_error_text[0] = '\0';
    const long double truth = -std::log1p(-static_cast<long double>(x)) / x;
    EXPECT_NEAR(sf::Hyp2F1(1, 1, 2, x) / truth, 1, 2e-14);
    EXPECT_STREQ(sf::math_error_text, "");
  }
}

// x = 1 and c - a - b = 1: Gamma(2) Gamma(1) / Gamma(1.5)^2 = 4/pi.
TEST(Hyp2F1Values, GaussSumAtOne) {
  EXPECT_NEAR(sf::Hyp2F1(0.5, 0.5, 2, 1), 4 / sf::PI, 1e-15);
  // Only x = 1 itself is Gauss's sum: below it the function is computed (it differs from the
  // sum by 4.9e-13 at 1 - 5e-14; value from mpmath).
  EXPECT_NEAR(sf::Hyp2F1(0.5, 0.5, 2, 1 - 5e-14) / 1.273239544734679239585919, 1, 1e-15);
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

// Values the double-precision methods got wrong, each against mpmath: a series that cancels to
// 2e-16 (it was -inf), a polynomial with c a negative integer below its degree (Pfaff's
// transformation does not hold for it), x below -1 (it was an overflow report), c - a - b near
// an integer near x = 1, and c near a pole with a and c nearly equal (a shortcut to (1-x)^-b
// within 1e-13 was 3e5 times too small). The scale is max(|f|, |x f'|).
TEST(Hyp2F1Values, FormerFailures) {
  const struct {
    double a, b, c, x, truth, scale;
  } cases[] = {
      {1, 1, 1e-16, -1e-16, 1.999999999999999458195573e-16, 1},
      {-3, -3.94, -4, -0.693, 4.750194121533936488763139, 4.75},
      {0.25, 0.75, 1.5, -3, 0.8164965809277260327324280, 0.82},  // sqrt(2/3)
      {1, 2, 1.5, -1, 0.4058063100350576283485050, 0.41},
      {2.7147328091607399,
       -7.3110472840027523,
       3.1506698734169589,
       0.9999999999972693,
       0.003327402915137401131267083,
       0.0098},
      {-7.0000000000007017,
       -9.2749763963764824,
       -7.0000000000006839,
       0.52552631791784599,
       0.00303720896922851302178969,
       0.006},
      // Large parameters: the connection formula's estimate missed (it gave 0.0041292498).
      {47, -15.4, 94, 0.67, 0.002484979995698079779057703, 0.017},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.c << ", " << c.x);
    sf::math_error_text[0] = '\0';
    EXPECT_NEAR(sf::Hyp2F1(c.a, c.b, c.c, c.x), c.truth, 100 * 0x1p-52 * c.scale);
    EXPECT_STREQ(sf::math_error_text, "");
  }
}

// Below x = -1 the connection formula to 1/(1-x) carries the value, and where it cancels (c
// large against a and b) the series in x/(x-1) (for x >= -20): the two agree where both hold.
TEST(Hyp2F1Values, BelowMinusOne) {
  const struct {
    double a, b, c, x, truth;
  } cases[] = {
      {2.3506511658283546,
       2.2201351490792671,
       9.940726294542177,
       -1.4145003488697283,
       0.5603677766324813054516272},                          // the series in x/(x-1)
      {1.5, 2.5, 0.75, -7.5, -0.01587251528076828729071234},  // the connection formula
      {0.5, 1.5, 2, -1e20, 1.273239544735162685998841e-10},   // far out: about (4/pi) / sqrt(-x)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.c << ", " << c.x);
    EXPECT_NEAR(sf::Hyp2F1(c.a, c.b, c.c, c.x) / c.truth, 1, 1e-14);
  }
}

// 1/Gamma(z), 1/Gamma(z + eps) and their difference quotient: exact zeros at the poles, the
// derivative at eps = 0 (-psi(z)/Gamma(z), and (-1)^n n! at z = -n), and no loss for tiny eps.
// Values from mpmath.
TEST(Hyp2F1Kernels, RecipGammaDifference) {
  const struct {
    double z, eps, at_z, at_z_eps, quotient;
  } cases[] = {
      {-3, 0, 0, 0, -6},             // d/dz 1/Gamma at -3: (-1)^3 3!
      {-3, 1e-300, 0, -6e-300, -6},  // the quotient without dividing by eps
      {2.5, 0, 0.75225277806367504926, 0.75225277806367504926, -0.52895153633930543381},
      {0.5, 0.5, 0.56418958354775628695, 1, 0.8716208329044874261},
      {-4.25, -0.5, -7.9253971673166263152, -17.732738439869951378, 19.614682545106650125},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.z << ", " << c.eps);
    const sf::RecipGammaDifference r = sf::RecipGammaDiff(c.z, c.eps);
    EXPECT_NEAR(r.at_z, c.at_z, 4e-16 * std::fabs(c.at_z));
    EXPECT_NEAR(r.at_z_eps, c.at_z_eps, 4e-16 * std::fabs(c.at_z_eps));
    EXPECT_NEAR(r.quotient, c.quotient, 1e-15 * std::fabs(c.quotient));
  }
  // Past z = 100, where Gamma(z) Gamma(z + eps) passes the doubles (the quotient once lost its
  // second part to that product, and came out with the wrong sign); the products of some hundred
  // factors hold a few units of 2^-52.
  const struct {
    double z, eps, at_z, at_z_eps, quotient;
  } large[] = {
      {103.8,
       -0.1,
       2.5535361339554459755e-164,
       4.0600481286042972801e-164,
       -1.5065119946488512209e-163},
      {150.25,
       0.5,
       7.5066577888139701917e-262,
       6.1291561624307241297e-263,
       -1.3787484345141795557e-261},
  };
  for (const auto& c : large) {
    SCOPED_TRACE(testing::Message() << c.z << ", " << c.eps);
    const sf::RecipGammaDifference r = sf::RecipGammaDiff(c.z, c.eps);
    EXPECT_NEAR(r.at_z, c.at_z, 4e-15 * std::fabs(c.at_z));
    EXPECT_NEAR(r.at_z_eps, c.at_z_eps, 4e-15 * std::fabs(c.at_z_eps));
    EXPECT_NEAR(r.quotient, c.quotient, 4e-15 * std::fabs(c.quotient));
  }
}

// The connection formula with large parameters, where 1/(Gamma(a+m) Gamma(b+m)) and 1/(m+n)!
// (m = 68 here) bring the terms of its second series into the subnormals: they once lost their
// digits there, and the value (both orders of a and b alike, with an estimate of 5.6e-16) was
// 0.3% off at 1 - w = 0.61. Values from mpmath.
TEST(Hyp2F1Kernels, ConnectionFormulaLargeParameters) {
  const double a = 41.491909605219035, b = -24.703092918449585, c = 85.27424252671725;
  const struct {
    double w, truth;
  } cases[] = {
      {0.39, 0.0003047977197415295509081},
      {0.05, 0.000001954701591246990119355},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.w);
    for (int order = 0; order < 2; ++order) {
      double err = 1;
      const double y = order == 0 ? sf::Hyp2F1OneMinus({a, 0}, {b, 0}, c, {t.w, 0}, &err)
                                  : sf::Hyp2F1OneMinus({b, 0}, {a, 0}, c, {t.w, 0}, &err);
      EXPECT_NEAR(y, t.truth, 4e-15 * t.truth);  // measured 1.8e-15
      EXPECT_LT(err, 1e-15);
    }
  }
}

// Branch boundaries of Hyp2F1Transform: the series up to x = 0.9 and from x = -0.5 on, the
// transformations beyond.
TEST(Hyp2F1Values, TransformBoundaries) {
  double err = 0, series_err = 0;
  EXPECT_EQ(sf::Hyp2F1Transform(1, 1, 2, 0.9, &err), sf::Hyp2F1Series(1, 1, 2, 0.9, &series_err));
  const double above = 0.9000000000000001;  // Hyp2F1Transform's logarithmic formula (d = 0)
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
