// K_v of real order with its scaled and logarithmic forms, and the scaled I_v: accuracy against
// mpmath, the relations between the forms, and the reports.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bessel/bessel.h"
#include "foundations/constants.h"
#include "foundations/math_error.h"
#include "support/test_support.h"

namespace {

using sf::test::CallRow;
using sf::test::kInf;
using sf::test::kNaN;

// Every case within the bound and without any report.
void ExpectWithin(const std::string& name, double (*f)(double, double), double bound, bool scaled) {
  int reported = 0;
  const sf::test::Routine checked = [&reported, f](const std::vector<double>& a) {
    sf::math_error_text[0] = '\0';
    const double y = f(a[0], a[1]);
    if (sf::math_error_text[0] != '\0') ++reported;
    return y;
  };
  sf::test::ExpectTableWithin(name, checked, bound, scaled ? sf::test::ScaleColumn : nullptr);
  EXPECT_EQ(reported, 0) << name;
}

// Temme's series (x <= 1.25), Steed's continued fraction, Hankel's expansion and, from order 32,
// Debye's expansion, with x down to 1e-300 and orders up to 1000.
TEST(Kv, AgainstMpmath) {
  struct {
    const char* table;
    double (*f)(double, double);
    double bound;
    bool scaled;
  } const tables[] = {
      {"kv_moderate", sf::Kv, 3.5, false},                  // measured 2.75 ulp
      {"kv_tiny_argument", sf::Kv, 1.7, false},             // measured 1.36 ulp
      {"kv_large_order", sf::Kv, 3, false},                 // measured 2.46 ulp
      {"kvscaled_wide", sf::KvScaled, 2.7, false},          // measured 2.21 ulp
      {"kvscaled_small_order", sf::KvScaled, 1.3, false},   // measured 1.06 ulp
      {"logkv_wide", sf::LogKv, 1.7, true},                 // measured 1.36 ulp
      {"logkv_near_zero", sf::LogKv, 1.1, true},            // measured 0.84 ulp
      {"ivscaled_segment", sf::IvScaled, 3, true},          // measured 2.55 ulp
      {"ivscaled_wide", sf::IvScaled, 3, true},             // measured 2.54 ulp
      {"ivscaled_series", sf::IvScaled, 2.5, true},         // measured 2.12 ulp
      {"ivscaled_integer_order", sf::IvScaled, 2.7, true},  // measured 2.28 ulp
      {"ivscaled_hankel", sf::IvScaled, 2.2, true},         // measured 1.82 ulp
  };
  for (const auto& t : tables) {
    SCOPED_TRACE(t.table);
    ExpectWithin(t.table, t.f, t.bound, t.scaled);
  }
}

// The forms agree with one another and with Kn and Iv where all are in range: KvScaled is e^x Kv,
// LogKv is ln Kv, K_-v = K_v, and IvScaled is e^-|x| Iv (Iv's own error, up to 33 ulp through
// 1F1, bounds the last).
// On both sides of each switch between methods in x (the leading term below x = 2^-35 and
// 2^(-34/v), Temme's series and Miller's form of CF2 at x = 2, Hankel's expansion from x = 30 and
// v^2 = 8x) the value just below the switch matches the line through the two just above it (the
// same method) within a few units.
TEST(Kv, SwitchPointsAgree) {
  struct {
    double v, x;  // x the first argument of the upper method
  } const switches[] = {
      {1.5, 0x1p-35},
      {0.5, 0x1p-68},
      {0.85, 0x1p-40},
      {7.25, 0x1p-35},
      {0.3, 2.0},
      {13.7, 2.0},
      {31.4, 2.0},
      {0.2, 30.0},
      {15.4, 30.0},
      {20.0, 50.0},
      {31.0, 120.125},
  };
  for (const auto& s : switches) {
    SCOPED_TRACE(sf::test::Show(s.v) + " " + sf::test::Show(s.x));
    const double below = std::nextafter(s.x, 0.0), above = std::nextafter(s.x, kInf);
    for (double (*f)(double, double) : {sf::Kv, sf::KvScaled, sf::LogKv}) {
      const double a = f(s.v, below), b = f(s.v, s.x), c = f(s.v, above);
      const double line = b - (c - b) * ((s.x - below) / (above - s.x));  // spacings may differ
      EXPECT_NEAR(a, line, 1e-15 * std::fmax(std::fabs(b), f == sf::LogKv ? 1 : 0));
    }
  }
}

TEST(Kv, FormsAgree) {
  const double orders[] = {0, 0.25, 1.0 / 3, 0.5, 2, 7.75, 31.5, 32, 150.2, 999.9};
  const double xs[] = {1e-5, 0.3, 1.25, 1.26, 1.9, 2.1, 29, 31, 300, 700};
  for (double v : orders) {
    for (double x : xs) {
      SCOPED_TRACE(sf::test::Show(v) + " " + sf::test::Show(x));
      const double k = sf::Kv(v, x);
      EXPECT_EQ(sf::Kv(-v, x), k);
      if (k < 1e-300 || k > 1e300) continue;
      EXPECT_NEAR(sf::KvScaled(v, x), k * std::exp(x), 8e-16 * sf::KvScaled(v, x));
      EXPECT_NEAR(sf::LogKv(v, x), std::log(k), 1e-15 * std::fmax(1, std::fabs(std::log(k))));
      if (v == std::floor(v) && v < 1000) {
        EXPECT_NEAR(k, sf::Kn(static_cast<int>(v), x), 1.2e-14 * k);
      }
      const double i = sf::Iv(v, x);
      if (i > 1e-300 && i < 1e300) {
        EXPECT_NEAR(sf::IvScaled(v, x), i * std::exp(-x), 8e-15 * sf::IvScaled(v, x));
      }
      // The Wronskian I_v K_(v+1) + I_(v+1) K_v = 1/x, in the scaled forms.
      const double w =
          sf::IvScaled(v, x) * sf::KvScaled(v + 1, x) + sf::IvScaled(v + 1, x) * sf::KvScaled(v, x);
      if (w > 1e-300 && w < 1e300) {
        EXPECT_NEAR(w * x, 1, 2e-15);
      }
    }
  }
}

TEST(Kv, ReportsAndSpecialValues) {
  const double big = sf::NUM_MAX;
  sf::test::ExpectFailures({
      {SF_CALL(sf::Kv(0.5, -1.0)), "kv domain error", big},
      {SF_CALL(sf::Kv(0.5, 0.0)), "kv singularity error", big},
      {SF_CALL(sf::Kv(200.5, 1e-3)), "kv overflow error", big},
      {SF_CALL(sf::Kv(2.5, 1e-300)), "kv overflow error", big},
      {SF_CALL(sf::Kv(kInf, 1.0)), "kv overflow error", big},
      {SF_CALL(sf::Kv(0.5, 800.0)), "kv underflow error", 0.0},
      {SF_CALL(sf::Kv(3.5, kInf)), "kv underflow error", 0.0},
      {SF_CALL(sf::KvScaled(0.5, -1.0)), "kvscaled domain error", big},
      {SF_CALL(sf::KvScaled(0.5, 0.0)), "kvscaled singularity error", big},
      {SF_CALL(sf::KvScaled(200.5, 1e-3)), "kvscaled overflow error", big},
      {SF_CALL(sf::KvScaled(3.5, kInf)), "", 0.0},
      {SF_CALL(sf::LogKv(0.5, -1.0)), "logkv domain error", big},
      {SF_CALL(sf::LogKv(0.5, 0.0)), "logkv singularity error", big},
      {SF_CALL(sf::LogKv(0.5, kInf)), "logkv overflow error", -big},
      {SF_CALL(sf::LogKv(1e200, 1.0)), "logkv total loss of precision error", sf::NAN_VALUE},
      {SF_CALL(sf::IvScaled(0.5, -1.0)), "ivscaled domain error", 0.0},
      {SF_CALL(sf::IvScaled(-0.5, 0.0)), "ivscaled overflow error", big},
      {SF_CALL(sf::IvScaled(-20.5, 1e-30)), "ivscaled overflow error", big},
      {SF_CALL(sf::IvScaled(0.0, 0.0)), "", 1.0},
      {SF_CALL(sf::IvScaled(2.5, 0.0)), "", 0.0},
      {SF_CALL(sf::IvScaled(30.0, 1e-300)), "", 0.0},  // below the range: 0 without a report
      {SF_CALL(sf::IvScaled(2.0, kInf)), "", 0.0},
      {SF_CALL(sf::IvScaled(1e200, 1.0)), "ivscaled total loss of precision error", sf::NAN_VALUE},
  });
  // NaN in, NaN out, without a report.
  for (double (*f)(double, double) : {sf::Kv, sf::KvScaled, sf::LogKv, sf::IvScaled}) {
    sf::math_error_text[0] = '\0';
    EXPECT_TRUE(std::isnan(f(kNaN, 1.0)));
    EXPECT_TRUE(std::isnan(f(1.0, kNaN)));
    EXPECT_STREQ(sf::math_error_text, "");
  }
}

// Where K_v leaves the double range its logarithm and scaled form stay exact: ln K_v(x) for huge
// (x/2)^-v, and e^x K_v(x) at x = 1e5, where K_v underflows; the subnormal range of Kv.
TEST(Kv, BeyondTheRange) {
  // ln K_1000(1e-300) = ln Gamma(1000) + 999 ln 2 - 1000 ln(1e-300), by mpmath.
  EXPECT_NEAR(sf::LogKv(1000, 1e-300), 697373.20235480227, 2.4e-10);
  // e^x K_0.5(x) = sqrt(pi / (2x)) exactly.
  EXPECT_NEAR(sf::KvScaled(0.5, 1e5), std::sqrt(sf::PI / 2e5), 2e-18);
  EXPECT_NEAR(sf::KvScaled(-0.5, 1e300), std::sqrt(sf::PI / 2) * 1e-150, 6e-166);
  // Beyond x = 1e300, where 2x leaves the range: the first term of Hankel's expansion.
  EXPECT_NEAR(sf::KvScaled(2, 1e305), 3.9633272976060111e-153, 3e-168);
  EXPECT_NEAR(sf::IvScaled(3, 1e305), 1.2615662610100801e-153, 1e-168);
  EXPECT_EQ(sf::LogKv(1.2e126, 1.7976931348623157e308), -1.7976931348623157e308);
  // A huge order against a tiny x, where (v + W)/x leaves the range: ln Gamma(v) + (v-1) ln 2 -
  // v ln x.
  EXPECT_NEAR(sf::LogKv(1e147, 2e-200), 7.9799702726893383e149, 2e135);
  // Subnormal x at small orders, where (v + W)/x leaves the range but K_v does not: finite, no
  // report (K_0.5(x) = sqrt(pi/(2x)) e^-x; K_0.9 by mpmath). A negative order's K term beyond the
  // range at tiny x: Iv's overflow, with the sign of sin(v pi).
  sf::math_error_text[0] = '\0';
  EXPECT_NEAR(sf::Kv(0.5, 5.1e-318), 5.5497696035535325e158, 3e143);
  EXPECT_NEAR(sf::KvScaled(0.9, 1e-310), 9.9706583478050293e278, 5e263);
  EXPECT_NEAR(sf::Kv(0.9, 1e-310), 9.9706583478050293e278, 5e263);
  EXPECT_STREQ(sf::math_error_text, "");
  sf::test::ExpectFailures({
      {SF_CALL(sf::IvScaled(-300.5, 1e-310)), "ivscaled overflow error", sf::NUM_MAX},
      {SF_CALL(sf::IvScaled(-1.5, 1e-250)), "ivscaled overflow error", -sf::NUM_MAX},
  });
  // Debye's region below the range: the subnormal e^-x I_500(x) = 1.0000000000000115e-320 (by
  // mpmath) just above the screen that gives 0 at once, and 0 for 1.5e-345 below it.
  sf::math_error_text[0] = '\0';
  EXPECT_NEAR(sf::IvScaled(500, 103.3662776180702), 1.0000000000000115e-320, 5e-324);
  EXPECT_EQ(sf::IvScaled(500, 90), 0.0);
  EXPECT_STREQ(sf::math_error_text, "");
  // K_0.5(740) = sqrt(pi/1480) e^-740, a subnormal, with the report.
  sf::math_error_text[0] = '\0';
  const double k = sf::Kv(0.5, 740);
  EXPECT_STREQ(sf::math_error_text, "kv underflow error");
  EXPECT_NEAR(k, 1.9298674014070034e-323, 5e-324);
}

}  // namespace
