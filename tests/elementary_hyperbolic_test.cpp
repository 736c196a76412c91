// Hyperbolic functions and their inverses (Sinh, Cosh, Tanh, ASinh, ACosh, ATanh): accuracy
// against the mpmath tables, the reports and returned values of the failure cases, exact values,
// signed zeros, symmetries and continuity across each switch of method.
#include <gtest/gtest.h>

#include <cmath>

#include "mathlib/library.h"
#include "support/test_support.h"

namespace {

using sf::bits::FromBits;
using sf::test::ExpectFailures;
using sf::test::ExpectTables;
using sf::test::kInf;
using sf::test::LoadTable;

// A NaN with a payload: "the argument" must come back with exactly these bits.
const double kPayloadNaN = FromBits(0x7FF8000000000123);

TEST(Sinh, AccurateOverTheWholeDomain) {
  ExpectTables(sf::Sinh,
               {
                   {"sinh_small", 0.8},    // measured 0.703 ulp
                   {"sinh_uniform", 1.5},  // measured 1.32 ulp
                   {"sinh_log", 0.9},      // measured 0.773 ulp
               });
}

TEST(Cosh, AccurateOverTheWholeDomain) {
  ExpectTables(sf::Cosh,
               {
                   {"cosh_uniform", 1.5},  // measured 1.40 ulp
                   {"cosh_log", 0.8},      // measured 0.726 ulp
               });
}

TEST(Tanh, AccurateOverTheWholeDomain) {
  ExpectTables(sf::Tanh,
               {
                   {"tanh_small", 0.7},    // measured 0.635 ulp
                   {"tanh_uniform", 0.9},  // measured 0.846 ulp
                   {"tanh_log", 0.6},      // measured 0.550 ulp
               });
}

TEST(ASinh, AccurateOverTheWholeDomain) {
  ExpectTables(sf::ASinh,
               {
                   {"asinh_small", 0.6},    // measured 0.539 ulp
                   {"asinh_uniform", 1.5},  // measured 1.48 ulp
                   {"asinh_log", 1.5},      // measured 1.27 ulp
               });
}

TEST(ACosh, AccurateOverTheWholeDomain) {
  ExpectTables(sf::ACosh,
               {
                   {"acosh_near_one", 3.5},  // measured 3.01 ulp
                   {"acosh_uniform", 2.5},   // measured 2.12 ulp
                   {"acosh_log", 1.0},       // measured 0.983 ulp
               });
}

TEST(ATanh, AccurateOverTheWholeDomain) {
  ExpectTables(sf::ATanh,
               {
                   {"atanh_uniform", 1.0},   // measured 0.920 ulp
                   {"atanh_log", 0.6},       // measured 0.504 ulp
                   {"atanh_near_one", 1.0},  // measured 0.864 ulp
                   // Below 1e-7 atanh x is taken as x, off by x^3/3: up to 2 x^2/3 ulp.
                   {"atanh_tiny", 26},  // measured 25.2 ulp
               });
}

TEST(HyperbolicFailures, ReportsAndReturnedValues) {
  ExpectFailures({
      {SF_CALL(sf::Sinh(711)), "Sinh domain error", kInf},
      {SF_CALL(sf::Sinh(-711)), "Sinh domain error", -kInf},
      {SF_CALL(sf::Sinh(std::nextafter(sf::LOG_MAX + sf::LN_2, kInf))), "Sinh domain error", kInf},
      {SF_CALL(sf::Sinh(kInf)), "Sinh domain error", kInf},
      {SF_CALL(sf::Sinh(-kInf)), "Sinh domain error", -kInf},
      {SF_CALL(sf::Cosh(711)), "Cosh overflow error", kInf},
      {SF_CALL(sf::Cosh(-711)), "Cosh overflow error", kInf},
      {SF_CALL(sf::Cosh(kInf)), "Cosh overflow error", kInf},
      {SF_CALL(sf::Cosh(-kInf)), "Cosh overflow error", kInf},
      {SF_CALL(sf::ACosh(0.5)), "Acosh domain error", sf::NAN_VALUE},
      {SF_CALL(sf::ACosh(std::nextafter(1.0, 0.0))), "Acosh domain error", sf::NAN_VALUE},
      {SF_CALL(sf::ACosh(-kInf)), "Acosh domain error", sf::NAN_VALUE},
      {SF_CALL(sf::ACosh(kPayloadNaN)), "Acosh domain error", sf::NAN_VALUE},
      {SF_CALL(sf::ATanh(1.5)), "Atanh domain error", sf::NAN_VALUE},
      {SF_CALL(sf::ATanh(-1.5)), "Atanh domain error", sf::NAN_VALUE},
      {SF_CALL(sf::ATanh(std::nextafter(1.0, 2.0))), "Atanh domain error", sf::NAN_VALUE},
      {SF_CALL(sf::ATanh(kInf)), "Atanh domain error", sf::NAN_VALUE},
      {SF_CALL(sf::ATanh(-kInf)), "Atanh domain error", sf::NAN_VALUE},
      {SF_CALL(sf::ATanh(1)), "", kInf},
      {SF_CALL(sf::ATanh(-1)), "", -kInf},
      {SF_CALL(sf::Sinh(kPayloadNaN)), "", kPayloadNaN},
      {SF_CALL(sf::Cosh(kPayloadNaN)), "", kPayloadNaN},
      {SF_CALL(sf::Tanh(kPayloadNaN)), "", kPayloadNaN},
      {SF_CALL(sf::ASinh(kPayloadNaN)), "", kPayloadNaN},
      {SF_CALL(sf::ATanh(kPayloadNaN)), "", kPayloadNaN},
  });
}

TEST(HyperbolicEdges, ZerosInfinitiesAndExactValues) {
  for (double (*f)(double) : {sf::Sinh, sf::Tanh, sf::ASinh, sf::ATanh}) {
    EXPECT_SAME(0.0, f(0.0));
    EXPECT_SAME(-0.0, f(-0.0));
  }
  EXPECT_SAME(1.0, sf::Cosh(0.0));
  EXPECT_SAME(1.0, sf::Cosh(-0.0));
  EXPECT_SAME(1.0, sf::Tanh(355));
  EXPECT_SAME(-1.0, sf::Tanh(-355));
  EXPECT_SAME(kInf, sf::ASinh(kInf));
  EXPECT_SAME(-kInf, sf::ASinh(-kInf));
  EXPECT_SAME(0.0, sf::ACosh(1));
  EXPECT_SAME(kInf, sf::ACosh(kInf));
  EXPECT_SAME(1e-8, sf::ATanh(1e-8));
  EXPECT_SAME(-1e-8, sf::ATanh(-1e-8));
  // Near the top of the range the half-argument exponential keeps sinh and cosh finite.
  sf::math_error_text[0] = '\0';
  EXPECT_NEAR(sf::Sinh(710) / 1.1169973830808555e308, 1.0, 4.5e-16);
  EXPECT_NEAR(sf::Cosh(-710) / 1.1169973830808555e308, 1.0, 4.5e-16);
  EXPECT_SAME(-sf::Sinh(710), sf::Sinh(-710));
  EXPECT_STREQ(sf::math_error_text, "");
}

// f is non-decreasing across each switch of method b: f(b-) <= f(b) <= f(b+), for a few
// neighbours on each side.
TEST(HyperbolicEdges, MonotoneAcrossEachSwitchOfMethod) {
  const struct {
    const char* what;
    double (*routine)(double);
    double at;
  } cases[] = {
      {"Sinh rational / Exp", sf::Sinh, 1.0},
      {"Sinh Exp / half-argument Exp", sf::Sinh, sf::LOG_MAX - sf::LN_2},
      {"Cosh Exp / half-argument Exp", sf::Cosh, sf::LOG_MAX - sf::LN_2},
      {"Tanh rational / Exp", sf::Tanh, 0.625},
      {"Tanh Exp / 1", sf::Tanh, 0.5 * sf::LOG_MAX},
      {"ASinh rational / Log", sf::ASinh, 0.5},
      {"ASinh Log / Log + LN_2", sf::ASinh, 1e8},
      {"ACosh rational / Log", sf::ACosh, 1.5},
      {"ACosh Log / Log + LN_2", sf::ACosh, 1e8},
      {"ATanh identity / rational", sf::ATanh, 1e-7},
      {"ATanh rational / Log", sf::ATanh, 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    double x = c.at;
    for (int i = 0; i < 4; ++i) x = std::nextafter(x, 0.0);
    for (int i = 0; i < 8; ++i) {
      const double next = std::nextafter(x, kInf);
      EXPECT_LE(c.routine(x), c.routine(next)) << x;
      x = next;
    }
  }
}

TEST(HyperbolicEdges, SymmetriesHoldBitForBit) {
  for (const char* table :
       {"sinh_small", "sinh_uniform", "tanh_uniform", "asinh_log", "atanh_log"}) {
    SCOPED_TRACE(table);
    for (const auto& c : LoadTable(table)) {
      const double x = c.args[0];
      EXPECT_SAME(-sf::Sinh(x), sf::Sinh(-x));
      EXPECT_SAME(sf::Cosh(x), sf::Cosh(-x));
      EXPECT_SAME(-sf::Tanh(x), sf::Tanh(-x));
      EXPECT_SAME(-sf::ASinh(x), sf::ASinh(-x));
    }
  }
  // The rational form of atanh is odd bit for bit; the logarithm of (1 + x)/(1 - x) is odd to
  // within its rounding.
  for (const auto& c : LoadTable("atanh_log"))
    EXPECT_SAME(-sf::ATanh(c.args[0]), sf::ATanh(-c.args[0]));
  for (const auto& c : LoadTable("atanh_near_one")) {
    const double x = c.args[0];
    EXPECT_NEAR(sf::ATanh(-x) / -sf::ATanh(x), 1.0, 4.5e-16) << x;
  }
}

}  // namespace
