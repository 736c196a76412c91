// Confluent hypergeometric function HyperGeo = 1F1(a; b; x): accuracy against mpmath, the
// precision report against the true error, the failure reports and the special values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "hypergeometric/hypergeometric_internal.h"
#include "mathlib/library.h"
#include "support/reference_table.h"
#include "support/test_support.h"

namespace {

using sf::test::ExpectReportAndResult;
using Split = sf::test::SplitByReport;

// The share of the wide sample within 450 units (WideParameters): measured 99.19 % (11282 of
// 11374; the rest 3 partial-loss and 89 total-loss reports, none wrong).
constexpr double WIDE_WITHIN_SHARE = 0.991;

const char* const kPloss = "hyperg partial loss of precision error";

double HyperGeoOf(const std::vector<double>& v) {
  return sf::HyperGeo(v[0], v[1], v[2]);
}

// The worst error over a table (against its scale column where it has one), every case
// without any report: on these regions the bound holds with no precision loss to declare.
void ExpectTableWithoutReport(const std::string& name, double bound, bool scaled) {
  const sf::test::Scale scale = scaled ? sf::test::Scale(sf::test::ScaleColumn) : nullptr;
  const Split s = sf::test::MeasureSplitByReport(name, HyperGeoOf, kPloss, nullptr, scale);
  EXPECT_GT(s.cases, 0) << name;
  EXPECT_EQ(s.reported, 0) << name;
  EXPECT_LE(s.worst_unreported, bound) << name << ": " << s.worst;
}

// ---- Accuracy -------------------------------------------------------------------------------

// a, b in [-10, 10], x in [-300, 300], in units of the scale max(|f|, |x f'|) near the zeros
// in x: Kummer's transformation for x < 0, the series in long double (double-double where it
// cancels), the leading asymptotic term for |x| >= 40 where it reaches 2^-60.
TEST(HyperGeoAccuracy, Segment) {
  const std::vector<sf::test::TableBound> tables = {
      {"hypergeo_segment", 5},        // measured 4.23 ulp
      {"hypergeo_moderate", 4},       // measured 3.19 ulp
      {"hypergeo_near_integers", 7},  // measured 5.6 ulp: b, a or b - a near a pole of Gamma
      {"hypergeo_near_equal", 4},     // measured 3.29 ulp: b within 0.1 % of a
      {"hypergeo_polynomial", 1},     // measured 0.497 ulp
  };
  for (const auto& t : tables) ExpectTableWithoutReport(t.table, t.bound, true);
}

// Beyond the segment in x: the asymptotic form, or the series up to 10000 terms.
TEST(HyperGeoAccuracy, FarArgument) {
  ExpectTableWithoutReport("hypergeo_far", 5, true);  // measured 4.21 ulp
}

// The double-precision series and expansion, kept for a in (0, 10], b in [2^-30, 10] and
// 0 <= x <= 300 (b not within 0.1 % of a).
TEST(HyperGeoAccuracy, PositiveParametersAndArgument) {
  ExpectTableWithoutReport("hypergeo_positive", 150, false);  // measured 131 ulp
}

// |x| up to 1e-3: the series in double where its terms fall by 2^-6 or more from the first
// (bounded at 0.55 ulp), the double-precision series for a, b > 0 and x >= 0.
TEST(HyperGeoAccuracy, SmallArgument) {
  ExpectTableWithoutReport("hypergeo_small_x", 0.6, false);  // measured 0.466 ulp
}

// Parameters of tens to hundreds: x >= 0, and x < 0 with b >= a, where after the
// transformation the series has no alternating part. The worst cases take the asymptotic form,
// whose prefactor needs Gamma of arguments above 100 and powers beyond the double range.
TEST(HyperGeoAccuracy, LargeParameters) {
  ExpectTableWithoutReport("hypergeo_large_parameters", 11, false);             // measured 9.2 ulp
  ExpectTableWithoutReport("hypergeo_large_parameters_negative_x", 13, false);  // measured 11.3
}

// Points that once came out wrong: the alternating series for x < 0 (2.3e13 for -1.27916, and
// -2.9e44 for 3.0e-8), a polynomial whose terms cancel (reported as a precision loss), and the
// leading large-argument term with b - a within 1e-15 of -6 (b tiny), where Gamma(b - a) from
// Gamma(b - a rounded) and psi to first order was 1.3 % and 0.1 % off (1.4000069e-10 and
// -3.2646517e-11).
TEST(HyperGeoAccuracy, FormerlyWrongPoints) {
  const struct {
    double a, b, x, truth;
  } cases[] = {
      {8.6493627804043882, -7.0429748363904832, -28.852211578001214, -1.2791639720847553188},
      {-10, 8.57743, 9.29804, -3.452154571149128591e-4},
      {7.878117747726289, -9.122799786781766, -84.29825288173026, 3.0152875432243450194e-8},
      {5.999999999999999, 1e-16, -200, 1.382259735443386332095e-10},
      {6.000000000000001, 3e-17, -300, -3.260927138670136404588e-11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.x);
    sf::math_error_text[0] = '\0';
    const double y = sf::HyperGeo(c.a, c.b, c.x);
    EXPECT_STREQ(sf::math_error_text, "");
    EXPECT_NEAR(y / c.truth, 1, 1e-14);
  }
}

// b tiny and a within a few ulps of an integer, so that b - a lies within about 1e-15 of a
// negative integer (not resolved by Gamma of its rounding): the large-argument term gave values
// 0.1 % and more off for 114 of these 400 points, without a report; now the series (in
// double-double) in its place.
TEST(HyperGeoAccuracy, TinyBNextToAPoleOfGammaOfBMinusA) {
  ExpectTableWithoutReport("hypergeo_tiny_b", 1.5, true);  // measured 1.08 ulp of the scale
}

// a, b and x each of magnitude log-uniform on [1e-3, 1e6], both signs, values normal doubles
// (tests/data/hypergeo_wide.tsv, tools/hyper_geo_wide_ref.py): every result within 450 units of
// the scale max(|f|, |x f'|), or carrying the partial-loss report within 1e-8 of the scale, or
// NaN with the total-loss report; and the share within 450 units held.
TEST(HyperGeoAccuracy, WideParameters) {
  const std::vector<sf::test::ReferenceCase> cases = sf::test::LoadTable("hypergeo_wide");
  ASSERT_GE(cases.size(), 10000u);
  int within = 0, partial = 0, total = 0;
  for (const auto& c : cases) {
    sf::math_error_text[0] = '\0';
    const double got = sf::HyperGeo(c.args[0], c.args[1], c.args[2]);
    const std::string report = sf::math_error_text;
    const long double units = std::fabs(got - c.expected) / sf::test::UlpOf(c.args[3]);
    if (units <= 450) {
      ++within;
    } else if (report == kPloss && units <= 1e-8L * 0x1p52L) {
      ++partial;
    } else if (report == "hyperg total loss of precision error" && std::isnan(got)) {
      ++total;
    } else {
      ADD_FAILURE() << "HyperGeo(" << c.args[0] << ", " << c.args[1] << ", " << c.args[2]
                    << ") = " << got << " [" << report << "], truth " << c.expected << ", " << units
                    << " units";
    }
  }
  std::printf(
      "[ measured ] hypergeo_wide: %zu cases, %d within 450 units, %d partial loss, %d "
      "total loss\n",
      cases.size(),
      within,
      partial,
      total);
  EXPECT_GE(within, WIDE_WITHIN_SHARE * cases.size());
}

// The oscillating region, where the series (with or without Kummer's transformation) cancels
// by 1e60 and more and the expansion in Bessel functions cancels too: that expansion far below
// the series' first parameter, then the recurrence in it (a < 0 with x > 0; a > 0 with x < 0,
// through b - a). Rows of the wide sample and a point once reported as a total loss (mpmath):
// within 450 units of the scale, with at most the partial-loss report (where the error bound
// exceeds 300 ulp).
TEST(HyperGeoAccuracy, OscillatingRegion) {
  const struct {
    double a, b, x, scale;
    long double truth;
  } cases[] = {
      {-296.61024753434424,
       280.87201711716915,
       268.10653885335785,
       0x1.c228b535592afp-281,
       -2.08538099093919314096309644114e-87L},
      {536.8276407211152,
       0.0020399728063211827,
       -319.28152870794645,
       0x1.4eb7be7d9cda1p-210,
       -2.48693877083391248220289736669e-66L},
      {-336.746415611267,
       -146.27006288935235,
       160.88403280182834,
       0x1.98b0e58ba0dc7p+405,
       6.95319200155691885162501527284e+119L},
      {145.8055097773943,
       -62.67923712874441,
       -306.4841354438753,
       0x1.3bb827cdc3313p-4,
       6.5268405924945321764166217271e-5L},
      {-895.3348385917493,
       -0.014868366166039928,
       608.4365644236351,
       0x1.58b2cdc5cbcb7p+458,
       -1.86263154968003649411363708842e+134L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.x);
    sf::math_error_text[0] = '\0';
    const double y = sf::HyperGeo(c.a, c.b, c.x);
    const std::string report = sf::math_error_text;
    EXPECT_TRUE(report.empty() || report == kPloss) << report;
    EXPECT_LE(std::fabs(y - c.truth) / sf::test::UlpOf(c.scale), 450);
  }
}

// The oscillating region with parameters and argument of tens (a above b for x < 0, where
// after Kummer's transformation the first parameter b - a is below 0, and a below 0 for x > 0):
// the series' terms pass the sum by up to 2^135 there, beyond long double and double-double,
// and are summed in 256 bits. Up to 300 they pass it by more than 2^190 (512 bits), and a few
// points beyond 2^440 keep the partial-loss report, within 1e-8 of the scale.
TEST(HyperGeoAccuracy, OscillatingRegionSummedWide) {
  ExpectTableWithoutReport("hypergeo_oscillating", 1, true);  // measured 0.5 ulp
  const std::vector<sf::test::ReferenceCase> cases =
      sf::test::LoadTable("hypergeo_oscillating_wide");
  ASSERT_GE(cases.size(), 300u);
  int reported = 0;
  long double worst_unreported = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.args[0] << ", " << c.args[1] << ", " << c.args[2]);
    sf::math_error_text[0] = '\0';
    const double got = sf::HyperGeo(c.args[0], c.args[1], c.args[2]);
    const std::string report = sf::math_error_text;
    const long double units = std::fabs(got - c.expected) / sf::test::UlpOf(c.args[3]);
    if (report.empty()) {
      if (units > worst_unreported) worst_unreported = units;
    } else {
      EXPECT_EQ(report, kPloss);
      EXPECT_LE(units, 1e-8L * 0x1p52L);
      ++reported;
    }
  }
  EXPECT_LE(worst_unreported, 1);  // measured 0.25 ulp of the scale
  EXPECT_LE(reported, 12);         // measured 10 of 300
}

// Results once off by 115 and 5 units of the scale without a report (the recurrence in the
// series' first parameter, whose bound, 147 ulp, stood below the report's 300), now from the
// sum in 256 bits; and points once reported as a total loss: a series of 3570 terms whose
// terms pass the sum by 2^35, and one by 2^261 (b far below 0), summed in 512 bits.
TEST(HyperGeoAccuracy, FormerlyOffOrLostInTheOscillatingRegion) {
  const struct {
    double a, b, x, scale;
    long double truth;  // mpmath
  } cases[] = {
      {75.41414376973623,
       36.257462763433985,
       -42.0393860214346,
       0x1.88285ab0ffd3ep-92,
       4.04336871637214506932303497133e-30L},
      {89.13859370140392,
       41.5623092445467,
       -48.824115288219815,
       0x1.54ad6d1ed9583p-108,
       -4.91328583481865907105023640563e-35L},
      {-3569.6, 1866.5, 12.854, 0x1.c4043fbc4a801p-32, 1.63836007182146179564938103719e-11L},
      {-376967.0278545465,
       -1914.032674138512,
       -0.7157811913456528,
       0x1.63b656a4af5b4p-190,
       6.71171441254383150089358427128e-60L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.x);
    sf::math_error_text[0] = '\0';
    const double y = sf::HyperGeo(c.a, c.b, c.x);
    EXPECT_STREQ(sf::math_error_text, "");
    EXPECT_LE(std::fabs(y - c.truth) / sf::test::UlpOf(c.scale), 1);
  }
}

// The leading large-argument term with Gamma(b) / Gamma(c) for b and c = b - a (or a) in the
// tens of thousands, a small: the ratio from the difference of their Stirling series, not of two
// logarithms of size b ln b (which cancelled to 1e-13: 575 and about 2000 units of the scale,
// with the partial-loss report).
TEST(HyperGeoAccuracy, LargeArgumentWithNearlyEqualGammaArguments) {
  const struct {
    double a, b, x;
    long double truth;  // mpmath
  } cases[] = {
      {-1.0002467078303474,
       66874.47170270084,
       -176389.83211509936,
       3.63878486430774302983093627604L},
      {0.001762346266450478,
       129149.17456732728,
       -859749.5005311607,
       0.99641894823945599340566012346L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.x);
    sf::math_error_text[0] = '\0';
    const double y = sf::HyperGeo(c.a, c.b, c.x);
    EXPECT_STREQ(sf::math_error_text, "");
    EXPECT_LE(std::fabs(y - c.truth) / sf::test::UlpOf(c.truth), 1);
  }
}

// Points beyond the term limits of the series that once gave the total-loss report: the
// expansion in Bessel functions (a far below 0 with x small), the series run past its sign
// changes (b far below 0), the large-argument expansion with parameters past the range of Gamma,
// and a value below the double range (1.6e-572: 0 without a report).
TEST(HyperGeoAccuracy, FormerlyTotalLoss) {
  const struct {
    double a, b, x, truth;  // mpmath
  } cases[] = {
      {-1e6 - 0.5, 2.5, 3, 5.357824242175408364480522e-7},
      {0.0046868971111112346, -63540.671873636544, 0.1, 0.99999999262378997977},
      {-0.0310238, 881.467, -47678.8, 1.1324574762996155107},
      {250.5, 3, -17000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.x);
    sf::math_error_text[0] = '\0';
    const double y = sf::HyperGeo(c.a, c.b, c.x);
    EXPECT_STREQ(sf::math_error_text, "");
    if (c.truth == 0) {
      EXPECT_EQ(y, 0);
    } else {
      EXPECT_NEAR(y / c.truth, 1, 4e-13);
    }
  }
}

// ---- Failure handling -------------------------------------------------------------------

TEST(HyperGeoErrors, FailureTable) {
  const struct {
    double a, b, x;
    const char* text;
    double value;
  } cases[] = {
      {1, 0, 1, "hyperg singularity error", sf::NUM_MAX},   // b = 0
      {1, -1, 1, "hyperg singularity error", sf::NUM_MAX},  // bn reaches 0 at the second term
      {2.5, -3, 0.5, "hyperg singularity error", sf::NUM_MAX},
      {0, 0, 2, "hyperg singularity error", sf::NUM_MAX},    // bn = 0 is tested before an = 0
      {-3, -2, 2, "hyperg singularity error", sf::NUM_MAX},  // b reaches 0 before a does
      {0, 0, 0, "hyperg singularity error", sf::NUM_MAX},    // b = 0, even at x = 0
      {1, 2, 800, "hyperg overflow error", sf::NUM_MAX},     // (e^800 - 1)/800
      {-3, 0.5, 1e300, "hyperg overflow error", -sf::NUM_MAX},
      {0.5, 1e-310, 1, "hyperg overflow error", sf::NUM_MAX},  // 1 + 0.5 x / b
      {1, 2, sf::test::kInf, "hyperg total loss of precision error", sf::NAN_VALUE},
      // b and b - a within 3e-13 of the pole -270 of Gamma, |x| = 3.4e55: the ratio
      // Gamma(b)/Gamma(b - a) of the expansion is not resolved there (a linearised log-gamma
      // once gave 0.94583 for 0.94430 with no report).
      {-0x1.c8464f7616464p-47,
       -0x1.0e00000000004p+8,
       -0x1.614f8538bfa86p+184,
       "hyperg total loss of precision error",
       sf::NAN_VALUE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.x);
    ExpectReportAndResult([&c] { return sf::HyperGeo(c.a, c.b, c.x); }, c.text, c.value);
  }
}

// A term of the 2F0 series would overflow: total loss, the partial sum and the estimate NUM_MAX.
TEST(HyperGeoErrors, AsymptoticSumOverflowIsTotalLoss) {
  sf::math_error_text[0] = '\0';
  double err = 0;
  // u_1 = 9e8 passes; u_2 = u_1 (a+1) (b+1) z / 2, about 4e308, would overflow.
  EXPECT_EQ(sf::HyperGeoAsymptoticSum(1e-291, 1e291, 9e8, 1, &err), 1.0);
  EXPECT_EQ(err, sf::NUM_MAX);
  EXPECT_STREQ(sf::math_error_text, "hyperg total loss of precision error");
}

// A power-series term would overflow: no report of its own, the partial sum with estimate 1.0.
// HyperGeo itself gives the overflow report: (e^x - 1)/x is beyond the double range.
TEST(HyperGeoErrors, PowerSeriesOverflowAndTheOverflowReport) {
  sf::math_error_text[0] = '\0';
  double err = 0;
  EXPECT_EQ(sf::HyperGeoPowerSeries(1, 2, 1e300, &err), 1 + 1e300 * (1 / (2 * 1.0)));
  EXPECT_EQ(err, 1.0);
  EXPECT_STREQ(sf::math_error_text, "");
  EXPECT_EQ(sf::HyperGeo(1, 2, 1e300), sf::NUM_MAX);
  EXPECT_STREQ(sf::math_error_text, "hyperg overflow error");
}

// ---- Special values and branches --------------------------------------------------------

TEST(HyperGeoValues, ZeroArgumentIsOneWithoutReport) {
  for (double a : {-7.5, -1.0, 0.5, 3.0}) {
    for (double b : {-2.5, 0.25, 4.0}) {
      SCOPED_TRACE(testing::Message() << a << ", " << b);
      sf::math_error_text[0] = '\0';
      EXPECT_EQ(sf::HyperGeo(a, b, 0), 1.0);
      EXPECT_STREQ(sf::math_error_text, "");
      double err = 0;
      EXPECT_EQ(sf::HyperGeoPowerSeries(a, b, 0, &err), 1.0);
      EXPECT_EQ(err, 2 * sf::MACH_EPS);  // one pass of the loop
    }
  }
  // b so small that a / b overflows; b a negative integer that the series never reaches.
  for (double b : {1e-310, -1e-310, -3.0}) EXPECT_EQ(sf::HyperGeo(0.5, b, 0), 1.0) << b;
}

TEST(HyperGeoValues, ZeroFirstParameterIsOne) {
  for (double b : {-3.5, 0.5, 7.0}) {
    for (double x : {-40.0, -1.0, 2.0, 45.0}) {
      sf::math_error_text[0] = '\0';
      EXPECT_EQ(sf::HyperGeo(0, b, x), 1.0) << b << ", " << x;
      EXPECT_STREQ(sf::math_error_text, "");
    }
  }
}

TEST(HyperGeoValues, NegativeIntegerFirstParameterGivesThePolynomial) {
  for (double x : {-3.0, -0.5, 0.25, 1.0, 2.0, 7.0, 150.0}) {
    EXPECT_DOUBLE_EQ(sf::HyperGeo(-2, 1, x), 1 - 2 * x + x * x / 2) << x;
    EXPECT_DOUBLE_EQ(sf::HyperGeo(-1, 4, x), 1 - x / 4) << x;
    // a > b: the polynomial ends before (b)_n reaches 0.
    EXPECT_DOUBLE_EQ(sf::HyperGeo(-2, -3, x), 1 + 2 * x / 3 + x * x / 6) << x;
  }
}

// 1F1(a; a; x) = e^x: through 1F1(0; a; -x) = 1 for x < 0, the series of e^x otherwise.
TEST(HyperGeoValues, EqualParametersGiveTheExponential) {
  for (double a : {-6.5, 1.0, 3.0, 40.0}) {
    for (double x : {-300.0, -30.0, -1.0, 0.5, 20.0, 250.0}) {
      EXPECT_NEAR(sf::HyperGeo(a, a, x) / std::exp(x), 1, 3e-16) << a << ", " << x;
    }
  }
}

// 1F1(1; 2; x) = (e^x - 1)/x: at x = 200 the series would need more than 200 terms and the
// asymptotic form, whose 2F0 sums end at once, is taken.
TEST(HyperGeoValues, LargeArgumentUsesTheAsymptoticForm) {
  double series_err = 0, asymptotic_err = 0;
  sf::HyperGeoPowerSeries(1, 2, 200, &series_err);
  sf::HyperGeoAsymptotic(1, 2, 200, &asymptotic_err);
  EXPECT_GE(series_err, 201 * sf::MACH_EPS);  // the 200-term cut shows in the estimate
  EXPECT_LT(asymptotic_err, series_err);
  sf::math_error_text[0] = '\0';
  const double y = sf::HyperGeo(1, 2, 200);
  EXPECT_STREQ(sf::math_error_text, "");
  EXPECT_NEAR(y / (std::expm1(200.0) / 200), 1, 4e-14);
  // Far beyond the series' reach, with parameters whose 2F0 sums do not end: the cut series
  // must not be mistaken for a converged one.
  sf::math_error_text[0] = '\0';
  const double z = sf::HyperGeo(4.9922, 1.26063, -496.238);
  EXPECT_STREQ(sf::math_error_text, "");
  EXPECT_GT(z, 0);
  EXPECT_LT(z, 1e-9);
}

// The method switches: the asymptotic form is tried only when the series' estimate is at least
// 1e-15, and taken only when its own estimate (30 times its summed error) is smaller.
TEST(HyperGeoValues, MethodChoice) {
  double series_err = 0, asymptotic_err = 0;
  // 1F1(1; 2; 3): series estimate 3.1e-15, asymptotic 3.5e-15: the series is kept.
  const double series = sf::HyperGeoPowerSeries(1, 2, 3, &series_err);
  const double asymptotic = sf::HyperGeoAsymptotic(1, 2, 3, &asymptotic_err);
  ASSERT_NE(series, asymptotic);
  EXPECT_EQ(sf::HyperGeo(1, 2, 3), series);
  // 1F1(1; 0.5; 200): the series stops at 200 terms far from converged; the asymptotic value,
  // whose left-out term is negligible there, is taken.
  const double series2 = sf::HyperGeoPowerSeries(1, 0.5, 200, &series_err);
  const double asymptotic2 = sf::HyperGeoAsymptotic(1, 0.5, 200, &asymptotic_err);
  ASSERT_NE(series2, asymptotic2);
  EXPECT_LT(asymptotic_err, series_err);
  EXPECT_EQ(sf::HyperGeo(1, 0.5, 200), asymptotic2);
}

// The asymptotic form for x > 0 keeps only the e^x term; the other, smaller by a factor of about
// e^-x x^(b-2a) Gamma(a) / Gamma(b-a), is left out, and its estimate counts it. Without that
// count the form won at moderate x with a wrong value: 13.6495 for 1F1(1; 2; 4) (its 2F0 sum
// ends at once and claims no error) and 1 - 6.1e-12 of the truth for 1F1(1; 0.5; 20).
TEST(HyperGeoValues, AsymptoticFormCountsTheLeftOutTerm) {
  const struct {
    double a, b, x, truth;
  } cases[] = {
      {1, 2, 4, 13.3995375082860597695},           // (e^4 - 1)/4
      {1, 0.5, 20, 3845736925.65527837846853977},  // mpmath
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    sf::math_error_text[0] = '\0';
    const double y = sf::HyperGeo(c.a, c.b, c.x);
    EXPECT_STREQ(sf::math_error_text, "");
    EXPECT_NEAR(y / c.truth, 1, 1e-15);
  }
}

// Large parameters, b close to a.
TEST(HyperGeoValues, LargeNearlyEqualParameters) {
  EXPECT_NEAR(sf::HyperGeo(1000, 1001.5, 1.5), 4.47163917191857853559602924174, 1e-15);  // mpmath
}

// The converging factors applied to the smallest term where the terms begin to grow, computed
// by hand: u = 1, 0.5, 0.5, 0.75 for 2F0(1, 1; ; 0.5), so the sum stops after u_2 with n - 1 = 2
// and w = 2.
TEST(HyperGeoValues, AsymptoticSumConvergingFactors) {
  double err = 0;
  // kind 1: (0.125 + 0.25 - 0.5 + 0.5 - 0.5) / 2 + 0.5 = 0.4375
  EXPECT_EQ(sf::HyperGeoAsymptoticSum(1, 1, 0.5, 1, &err), 1.5 + 0.5 * 0.4375);
  EXPECT_EQ(err, 0.75 + 2.5 * sf::MACH_EPS);  // the first omitted term, and the roundings
  // kind 2: 0.6666666666666666 - 1 + 2 + 2 - 2
  EXPECT_EQ(sf::HyperGeoAsymptoticSum(1, 1, 0.5, 2, &err),
            1.5 + 0.5 * (0.6666666666666666 - 1 + 2 + 2 - 2));
  // any other kind: no factor
  EXPECT_EQ(sf::HyperGeoAsymptoticSum(1, 1, 0.5, 0, &err), 2.0);
  // kind 1 with other parameters: 2F0(0.5, 1.5; ; -0.4), u = 1, -0.3, 0.225, -0.2625: w = -2.5,
  // n - 1 = 2, factor (0.125 + 0.375 - 0.25 - 0.625 - 0.5) / -2.5 + 0.5 = 0.85
  EXPECT_DOUBLE_EQ(sf::HyperGeoAsymptoticSum(0.5, 1.5, -0.4, 1, &err), 1 - 0.3 + 0.225 * 0.85);
}

// The series stops after t_200. At x = 150 its terms are still large there: the estimate
// carries the relative size of the last term, so the cut sum is not taken for converged.
TEST(HyperGeoValues, PowerSeriesStopsAfter200Terms) {
  double err = 0;
  const double y = sf::HyperGeoPowerSeries(1, 2, 150, &err);
  long double partial = 0, last = 0;  // sum of 150^n / (n+1)! for n <= 200
  for (int n = 200; n >= 0; --n) {
    long double t = 1;
    for (int k = 1; k <= n; ++k) t *= 150.0L / (k + 1);
    partial += t;
    if (n == 200) last = t;
  }
  EXPECT_NEAR(y / partial, 1, 1e-13);
  EXPECT_NEAR(err / (last / partial), 1, 1e-3);  // the last term dominates the estimate
  EXPECT_GT(err, 1e-6);
}

TEST(HyperGeoValues, AsymptoticFormAtZeroHasNoValue) {
  double err = 0;
  EXPECT_EQ(sf::HyperGeoAsymptotic(1, 2, 0, &err), sf::NUM_MAX);
  EXPECT_EQ(err, 1.0);
}

TEST(HyperGeoValues, AsymptoticSumEndsExactly) {
  double err = 0;
  EXPECT_EQ(sf::HyperGeoAsymptoticSum(0, 3, 0.1, 1, &err), 1.0);  // a = 0: only u_0
  EXPECT_EQ(err, sf::MACH_EPS);
  EXPECT_EQ(sf::HyperGeoAsymptoticSum(-1, 2, 0.5, 2, &err), 1 + -1 * (2 * 0.5 / 1));  // 1 + a b z
}

TEST(HyperGeoValues, NanGivesNan) {
  EXPECT_TRUE(std::isnan(sf::HyperGeo(NAN, 1, 1)));
  EXPECT_TRUE(std::isnan(sf::HyperGeo(1, NAN, 1)));
  EXPECT_TRUE(std::isnan(sf::HyperGeo(1, 2, NAN)));
}

}  // namespace
