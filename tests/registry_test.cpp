// The function table's adapter routines.
#include <gtest/gtest.h>

#include <cmath>

#include "eval/registry.h"
#include "sfcalc.h"
#include "support/reference_table.h"

namespace {

TEST(Adapters, ReciprocalsReportOverflowAtExactZeros) {
  const struct {
    double (*routine)(double);
    double x;
    double expected;
    const char* message;
  } cases[] = {
      {sf::Csc, 0.0, sf::NUM_MAX, "csc overflow error"},
      {sf::Cot, 0.0, sf::NUM_MAX, "cot overflow error"},
      {sf::Sec, sf::NAN_VALUE, sf::NUM_MAX, "sec overflow error"},
      {sf::Csc, sf::INF_VALUE, sf::NUM_MAX, "csc overflow error"},  // sin(inf) is a NaN
      {sf::Sec, 0.0, 1.0, ""},
      {sf::Csc, 0.5, 1 / std::sin(0.5), ""},
      {sf::Cot, 0.5, 1 / std::tan(0.5), ""},
      {sf::Sec, 2.0, 1 / std::cos(2.0), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.message << " at " << c.x);
    sf::math_error_text[0] = '\0';
    EXPECT_EQ(c.routine(c.x), c.expected);
    EXPECT_STREQ(sf::math_error_text, c.message);
  }
}

TEST(Adapters, LorentzianExactValues) {
  EXPECT_EQ(sf::Lorentzian(0), 1);
  EXPECT_EQ(sf::Lorentzian(1), 0.5);
  EXPECT_EQ(sf::Lorentzian(-1), 0.5);
  EXPECT_EQ(sf::Lorentzian(3), 0.1);
}

// 1/(x x + 1) rounds three times, each adding up to half an ulp.
TEST(Adapters, LorentzianAccuracy) {
  auto lorentzian = [](const std::vector<double>& a) { return sf::Lorentzian(a[0]); };
  sf::test::ExpectTableWithin("lorentzian_uniform", lorentzian, 1.6);  // measured 1.53 ulp
  sf::test::ExpectTableWithin("lorentzian_wide", lorentzian, 1.4);     // measured 1.34 ulp
}

}  // namespace
