// The public error interface beside math_error_text: the typed kind and the routine name of the
// last report, clearing, and LogGamma's sign through a pointer.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "mathlib/library.h"
#include "support/test_support.h"

namespace {

using sf::MathErrorKind;

TEST(MathErrorReport, KindAndRoutineOfEachCode) {
  const struct {
    int code;
    MathErrorKind kind;
    const char* text;
  } cases[] = {
      {sf::DOMAIN, MathErrorKind::kDomain, "f domain error"},
      {sf::SING, MathErrorKind::kSingularity, "f singularity error"},
      {sf::OVERFLOW, MathErrorKind::kOverflow, "f overflow error"},
      {sf::UNDERFLOW, MathErrorKind::kUnderflow, "f underflow error"},
      {sf::TLOSS, MathErrorKind::kTotalLoss, "f total loss of precision error"},
      {sf::PLOSS, MathErrorKind::kPartialLoss, "f partial loss of precision error"},
      {0, MathErrorKind::kUnknown, "f unknown error"},
      {-1, MathErrorKind::kUnknown, "f unknown error"},
      {7, MathErrorKind::kUnknown, "f unknown error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    sf::ClearMathError();
    sf::MathError("f", c.code);
    const sf::MathErrorReport r = sf::LastMathError();
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(static_cast<int>(r.kind), c.code >= 1 && c.code <= 6 ? c.code : 7);
    EXPECT_STREQ(r.routine, "f");
    EXPECT_STREQ(sf::LastMathErrorText(), c.text);
    EXPECT_STREQ(sf::math_error_text, c.text);
  }
}

TEST(MathErrorReport, TheLastReportStandsUntilCleared) {
  sf::ClearMathError();
  EXPECT_EQ(sf::LastMathError().kind, MathErrorKind::kNone);
  EXPECT_STREQ(sf::LastMathError().routine, "");
  EXPECT_STREQ(sf::LastMathErrorText(), "");

  sf::Log(0.0);
  sf::Exp(1.0);  // a clean call leaves the report alone
  EXPECT_EQ(sf::LastMathError().kind, MathErrorKind::kSingularity);
  EXPECT_STREQ(sf::LastMathError().routine, "log");
  sf::Sqrt(-1.0);  // a second report replaces the first
  EXPECT_EQ(sf::LastMathError().kind, MathErrorKind::kDomain);
  EXPECT_STREQ(sf::LastMathError().routine, "Sqrt");

  sf::ClearMathError();
  EXPECT_EQ(sf::LastMathError().kind, MathErrorKind::kNone);
  EXPECT_STREQ(sf::math_error_text, "");

  // Emptying the text directly, as the console and older callers do, clears the kind too.
  sf::Csc(0.0);
  sf::math_error_text[0] = '\0';
  EXPECT_EQ(sf::LastMathError().kind, MathErrorKind::kNone);
  EXPECT_STREQ(sf::LastMathError().routine, "");
}

// Each kind as the routines make it; an inner routine's report stands under its own name.
TEST(MathErrorReport, RoutinesReportTheirKinds) {
  const struct {
    const char* call;
    std::function<double()> run;
    MathErrorKind kind;
    const char* routine;
  } cases[] = {
      {SF_CALL(sf::ACos(2)), MathErrorKind::kDomain, "Acos"},
      {SF_CALL(sf::Psi(0)), MathErrorKind::kSingularity, "psi"},
      {SF_CALL(sf::Cot(0)), MathErrorKind::kOverflow, "cot"},
      {SF_CALL(sf::Erfc(30)), MathErrorKind::kUnderflow, "erfc"},
      {SF_CALL(sf::NormDist(-40)), MathErrorKind::kUnderflow, "erfc"},
      {SF_CALL(sf::Sin(1e10)), MathErrorKind::kTotalLoss, "Sin"},
      {SF_CALL(sf::Yn(0, -1)), MathErrorKind::kDomain, "y0"},
      {SF_CALL(sf::Ellpk(0)), MathErrorKind::kSingularity, "ellpk"},
      {SF_CALL(sf::Gamma(2.5)), MathErrorKind::kNone, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    sf::ClearMathError();
    c.run();
    EXPECT_EQ(sf::LastMathError().kind, c.kind);
    EXPECT_STREQ(sf::LastMathError().routine, c.routine);
  }
}

// LogGamma(x, &sign): the bits of LogGamma(x), and the sign of Gamma(x) at every point of the
// sign table, whatever the sign left before.
TEST(LogGammaSign, ThroughThePointer) {
  const auto cases = sf::test::LoadTable("loggamma_sign");
  ASSERT_FALSE(cases.empty());
  for (const auto& c : cases) {
    const double x = c.args[0];
    SCOPED_TRACE(x);
    int sign = 0;
    sf::gamma_sign = 0;
    const double y = sf::LogGamma(x, &sign);
    EXPECT_SAME(sf::LogGamma(x), y);
    EXPECT_EQ(sign, c.expected > 0 ? 1 : -1);
  }
  int sign = 0;
  EXPECT_SAME(sf::INF_VALUE, sf::LogGamma(-3.0, &sign));  // a pole: +1, with the "lgam" report
  EXPECT_EQ(sign, 1);
  EXPECT_STREQ(sf::LastMathError().routine, "lgam");
}

}  // namespace
