// Calculators as objects: each instance has its own variables, "ans" and parse state; the free
// Evaluate works on the default instance; instances on different threads do not interfere.
#include <gtest/gtest.h>

#include <barrier>
#include <string>
#include <thread>
#include <vector>

#include "eval/evaluate.h"
#include "eval/tables.h"
#include "mathlib/library.h"
#include "support/test_support.h"

namespace {

struct Outcome {
  int status;
  std::uint64_t bits;
  int position;
  std::string report;

  bool operator==(const Outcome&) const = default;
};

Outcome Eval(sf::Calculator& c, const char* text) {
  sf::ClearMathError();
  double result = -1;
  int position = -100;
  const int status = c.Evaluate(text, &result, &position);
  return {status, sf::bits::ToBits(result), status == 0 ? -100 : position, sf::LastMathErrorText()};
}

double Value(sf::Calculator& c, const char* text) {
  double result = 0;
  int position = 0;
  EXPECT_EQ(c.Evaluate(text, &result, &position), 0) << text;
  return result;
}

// The language is a calculator's own: setting it on one leaves the others, and a reset keeps it.
TEST(Calculator, TheLanguageBelongsToTheInstance) {
  sf::Calculator extended;
  sf::Calculator standard;
  extended.SetLanguage(sf::Language::kExtended);
  EXPECT_EQ(Value(extended, "x = -1.5 # a comment"), -1.5);
  EXPECT_EQ(Eval(standard, "x = -1.5").status, sf::STATUS_SYNTAX);
  EXPECT_EQ(Eval(sf::DefaultCalculator(), "-1.5").status, sf::STATUS_SYNTAX);
  extended.Reset();
  EXPECT_EQ(extended.language(), sf::Language::kExtended);
  EXPECT_EQ(Value(extended, "Pow(2, -1)"), 0.5);
}

TEST(Calculator, InstancesKeepTheirOwnVariablesAndAns) {
  sf::Calculator a;
  sf::Calculator b;
  EXPECT_EQ(Value(a, "x = 3"), 3);
  EXPECT_EQ(Eval(b, "x").status, sf::STATUS_UNKNOWN_VARIABLE);
  EXPECT_EQ(Value(b, "x = 10"), 10);
  EXPECT_EQ(Value(a, "x * 2"), 6);
  EXPECT_EQ(Value(b, "ans + 1"), 11);  // b's ans is its own last result, 10
  EXPECT_EQ(Value(a, "ans"), 6);

  double v = 0;
  EXPECT_TRUE(a.Lookup("x", &v));
  EXPECT_EQ(v, 3);
  EXPECT_TRUE(a.Lookup("Pi", &v));
  EXPECT_EQ(v, 3.141592653589793);
  a.Reset();
  EXPECT_FALSE(a.Lookup("x", &v));
  EXPECT_EQ(Value(a, "ans"), 0);
  EXPECT_TRUE(b.Lookup("x", &v));  // resetting one leaves the other
  EXPECT_EQ(v, 10);
}

TEST(Calculator, FiftyVariablesPerInstance) {
  sf::Calculator a;
  sf::Calculator b;
  for (int i = 0; i < sf::VARIABLE_SLOTS; ++i)
    ASSERT_EQ(Eval(a, ("v" + std::to_string(i) + " = 1").c_str()).status, 0);
  EXPECT_EQ(Eval(a, "extra = 1").status, sf::STATUS_TOO_MANY_VARIABLES);
  EXPECT_EQ(Eval(b, "extra = 1").status, 0);
}

TEST(Calculator, FreeEvaluateUsesTheDefaultInstance) {
  sf::ResetTables();
  sf::Calculator other;
  double r = 0;
  int position = 0;
  ASSERT_EQ(sf::Evaluate("d = 7", &r, &position), 0);
  EXPECT_EQ(Value(sf::DefaultCalculator(), "d + ans"), 14);
  EXPECT_EQ(Eval(other, "d").status, sf::STATUS_UNKNOWN_VARIABLE);
  EXPECT_TRUE(sf::LookupValue("d", &r));
  sf::ResetTables();
  EXPECT_FALSE(sf::LookupValue("d", &r));
}

// Eight threads, each with its own calculator, run the same dialogue; every status, result bit,
// error position and math error report is that of a run on one thread.
TEST(Calculator, OnePerThreadGivesTheSingleThreadedOutcomes) {
  const char* const script[] = {
      "x = 2^-1",
      "y = Gamma(x) + LogGamma(0-2.5)",
      "Csc(0) + x",
      "Log(0)",
      "z = Jn(2.7, y)",
      "ans * z - Hyp2F1(1, 2, 3, x)",
      "1/0",
      "(x + y",
      "y =",
      "Foo(1)",
      "Sin(1, 2)",
      "HyperGeo(1, 0, 2)",
      "Ellik(x, 0.5) + Struve(1.5, y) + Kn(2, x)",
      "x % 0.3",
      "y",
  };
  constexpr int kRounds = 200;
  auto run = [&](std::vector<Outcome>& out) {
    sf::Calculator c;
    for (int round = 0; round < kRounds; ++round) {
      if (round % 50 == 0) c.Reset();
      for (const char* text : script) out.push_back(Eval(c, text));
    }
  };
  std::vector<Outcome> expected;
  run(expected);

  constexpr int kThreads = 8;
  std::vector<std::vector<Outcome>> got(kThreads);
  std::barrier start(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      run(got[t]);
    });
  }
  for (std::thread& th : threads) th.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_TRUE(got[t] == expected) << "thread " << t;
}

}  // namespace
