// The function table's adapter routines.
#include <gtest/gtest.h>

#include <cmath>

#include "eval/registry.h"
#include "mathlib/library.h"
#include "support/test_support.h"

namespace {

TEST(Registry, TableHoldsTheSixtyOneFunctionsInListingOrder) {
  const struct {
    const char* name;
    int argument_count;
  } expected[] = {
      {"Sin", 1},      {"Cos", 1},         {"CosDG", 1},      {"Tan", 1},   {"TanDG", 1},
      {"Sec", 1},      {"Csc", 1},         {"Cot", 1},        {"ASin", 1},  {"ACos", 1},
      {"ATan", 1},     {"ATan2", 2},       {"Sinh", 1},       {"Cosh", 1},  {"Tanh", 1},
      {"ASinh", 1},    {"ACosh", 1},       {"ATanh", 1},      {"Exp", 1},   {"Log", 1},
      {"Log10", 1},    {"Sqrt", 1},        {"Floor", 1},      {"Ceil", 1},  {"Abs", 1},
      {"Gamma", 1},    {"LogGamma", 1},    {"Beta", 2},       {"Psi", 1},   {"J0", 1},
      {"J1", 1},       {"Jv", 2},          {"Y0", 1},         {"Y1", 1},    {"Yv", 2},
      {"K0", 1},       {"K1", 1},          {"I0", 1},         {"I1", 1},    {"Iv", 2},
      {"NormDist", 1}, {"InvNormDist", 1}, {"Q", 1},          {"Erf", 1},   {"Erfc", 1},
      {"HyperGeo", 3}, {"Hyp2F1", 4},      {"Ellpk", 1},      {"Ellik", 2}, {"Ellpe", 1},
      {"Ellie", 2},    {"SinDG", 1},       {"Struve", 2},     {"Si", 1},    {"Ci", 1},
      {"Shi", 1},      {"Chi", 1},         {"Lorentzian", 1}, {"Jn", 2},    {"Yn", 2},
      {"Kn", 2},
  };
  int i = 0;
  for (const auto& row : expected) {
    SCOPED_TRACE(row.name);
    EXPECT_STREQ(sf::FunctionName(i), row.name);
    const sf::FunctionEntry* entry = sf::FindFunction(row.name);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->argument_count, row.argument_count);
    ++i;
  }
  EXPECT_STREQ(sf::FunctionName(61), "");
}

TEST(Registry, EveryRowBelongsToANamedFamily) {
  int rows = 0;
  for (int i = 0; const sf::FunctionEntry* entry = sf::FunctionAt(i); ++i, ++rows) {
    SCOPED_TRACE(entry->name);
    EXPECT_NE(entry->family, sf::Family::NONE);
    EXPECT_STRNE(sf::FamilyName(entry->family), "");
  }
  EXPECT_EQ(rows, 61);
  EXPECT_EQ(sf::FunctionAt(61), nullptr);
}

TEST(Registry, CallPassesArgumentsInOrder) {
  const double args[] = {1.0, 2.0, 3.0, 4.0, 5.0};
  // ATan2(y, x): the first argument is y.
  EXPECT_EQ(sf::CallFunction(*sf::FindFunction("ATan2"), args), sf::ATan2(1.0, 2.0));
  EXPECT_EQ(sf::CallFunction(*sf::FindFunction("Hyp2F1"), args), sf::Hyp2F1(1.0, 2.0, 3.0, 4.0));
  EXPECT_EQ(sf::CallFunction(*sf::FindFunction("Abs"), args), 1.0);
}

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
  sf::test::ExpectTables(sf::Lorentzian,
                         {
                             {"lorentzian_uniform", 1.6},  // measured 1.53 ulp
                             {"lorentzian_wide", 1.4},     // measured 1.34 ulp
                         });
}

}  // namespace
