// The public Airy functions Ai, Ai', Bi, Bi': accuracy against mpmath (for x < 0 against the
// modulus sqrt(Ai^2 + Bi^2), or sqrt(Ai'^2 + Bi'^2)), the Wronskian, and the reports.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bessel/bessel.h"
#include "foundations/constants.h"
#include "foundations/math_error.h"
#include "support/test_support.h"

namespace {

using sf::test::kInf;
using sf::test::kNaN;

// Every case of the table within the bound and without a report.
void ExpectAiryWithin(const std::string& name, double (*f)(double), double bound) {
  int reported = 0;
  const sf::test::Routine checked = [&reported, f](const std::vector<double>& a) {
    sf::math_error_text[0] = '\0';
    const double y = f(a[0]);
    if (sf::math_error_text[0] != '\0') ++reported;
    return y;
  };
  sf::test::ExpectTableWithin(name, checked, bound, sf::test::ScaleColumn);
  EXPECT_EQ(reported, 0) << name;
}

// The Maclaurin series in double-double on [-11, 2.1], the oscillatory form with its phase in
// double-double down to -1e6, and the Bessel functions of orders 1/3 and 2/3 up to 103.892.
TEST(Airy, AgainstMpmath) {
  const struct {
    const char* name;
    double (*f)(double);
  } functions[] = {{"airyai", sf::AiryAi},
                   {"airyaiprime", sf::AiryAiPrime},
                   {"airybi", sf::AiryBi},
                   {"airybiprime", sf::AiryBiPrime}};
  const struct {
    const char* part;
    double bound;
  } parts[] = {{"series", 1}, {"oscillatory", 3}, {"exponential", 3.5}};  // measured below
  for (const auto& f : functions) {
    for (const auto& p : parts) {
      const std::string table = std::string(f.name) + "_" + p.part;
      SCOPED_TRACE(table);
      ExpectAiryWithin(table, f.f, p.bound);
    }
  }
}

// Ai Bi' - Ai' Bi = 1/pi across the ranges (for x < 0 the products are of the size of the
// moduli, about 1/pi, so the bound is absolute), and the values at 0.
TEST(Airy, WronskianAndZero) {
  for (double x : {-1e6,
                   -12345.678,
                   -100.25,
                   -11.0001,
                   -10.9999,
                   -3.0,
                   -1e-3,
                   0.0,
                   0.7,
                   2.0999,
                   2.1001,
                   8.0,
                   30.0,
                   100.0}) {
    SCOPED_TRACE(x);
    const double w = sf::AiryAi(x) * sf::AiryBiPrime(x) - sf::AiryAiPrime(x) * sf::AiryBi(x);
    EXPECT_NEAR(w, 1 / sf::PI, 4e-16);
  }
  // Ai(0) = 3^(-2/3)/Gamma(2/3), Ai'(0) = -3^(-1/3)/Gamma(1/3), Bi(0) = sqrt(3) Ai(0),
  // Bi'(0) = -sqrt(3) Ai'(0), correctly rounded.
  EXPECT_EQ(sf::AiryAi(0), 0.3550280538878172);
  EXPECT_EQ(sf::AiryAiPrime(0), -0.2588194037928068);
  EXPECT_EQ(sf::AiryBi(0), 0.6149266274460007);
  EXPECT_EQ(sf::AiryBiPrime(0), 0.4482883573538264);
}

TEST(Airy, ReportsAndSpecialValues) {
  const double big = sf::NUM_MAX;
  sf::test::ExpectFailures({
      {SF_CALL(sf::AiryAi(110.0)), "airyai underflow error", 0.0},
      {SF_CALL(sf::AiryAi(kInf)), "airyai underflow error", 0.0},
      {SF_CALL(sf::AiryAiPrime(120.0)), "airyaiprime underflow error", -0.0},
      {SF_CALL(sf::AiryBi(105.0)), "airybi overflow error", big},
      {SF_CALL(sf::AiryBi(kInf)), "airybi overflow error", big},
      {SF_CALL(sf::AiryBiPrime(105.0)), "airybiprime overflow error", big},
      {SF_CALL(sf::AiryAi(-2e10)), "airyai total loss of precision error", sf::NAN_VALUE},
      {SF_CALL(sf::AiryBiPrime(-kInf)), "airybiprime total loss of precision error", sf::NAN_VALUE},
  });
  // Ai at 105 is a subnormal, with the report; the values just inside the range have none.
  sf::math_error_text[0] = '\0';
  const double ai = sf::AiryAi(105);
  EXPECT_STREQ(sf::math_error_text, "airyai underflow error");
  EXPECT_GT(ai, 0);
  EXPECT_LT(ai, 0x1p-1022);
  sf::math_error_text[0] = '\0';
  EXPECT_GT(sf::AiryBi(103.892), 6.9e305);
  EXPECT_GT(sf::AiryAi(103.892), 0x1p-1022);
  EXPECT_STREQ(sf::math_error_text, "");
  for (double (*f)(double) : {sf::AiryAi, sf::AiryAiPrime, sf::AiryBi, sf::AiryBiPrime}) {
    EXPECT_TRUE(std::isnan(f(kNaN)));
  }
}

}  // namespace
