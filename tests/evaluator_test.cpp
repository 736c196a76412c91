// The expression evaluator: status codes and their causes, the result left after a failure, the
// error position, assignments and deletions, the variable limit, the constants.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "eval/evaluate.h"
#include "eval/registry.h"
#include "eval/scanner.h"
#include "eval/tables.h"

namespace {

constexpr int kUnwritten = 12345;  // error_position is written only on failure

struct Outcome {
  int status;
  double result;
  int position;
};

Outcome Eval(const std::string& text) {
  Outcome o{-1, -999.0, kUnwritten};
  o.status = sf::Evaluate(text.c_str(), &o.result, &o.position);
  return o;
}

class Evaluator : public testing::Test {
 protected:
  void SetUp() override { sf::ResetTables(); }
};

struct Case {
  const char* text;
  int status;
  double result;
  int position;  // kUnwritten for status 0
};

// Each case starts from empty variables and "ans" = 0.
const Case kCases[] = {
    // operators, precedence and the one sign on an exponent
    {"1+2*3", 0, 7, kUnwritten},
    {"2^3^2", 0, 64, kUnwritten},
    {"2^-1", 0, 0.5, kUnwritten},
    {"2^+3", 0, 8, kUnwritten},
    {"2^--1", 1, 2, 3},
    {"0-3", 0, -3, kUnwritten},
    {"-3", 1, 0, 0},
    {"(-3)", 1, 0, 1},
    {"2*-3", 1, 2, 2},
    {"Abs(-1)", 1, 0, 4},
    {"7 % 3", 0, 1, kUnwritten},
    {"(0-7) % 3", 0, -1, kUnwritten},
    {"10-4-3", 0, 3, kUnwritten},
    {"2*3/4", 0, 1.5, kUnwritten},
    {"1/3", 0, 1.0 / 3, kUnwritten},
    // divide by zero keeps the left operand; NaN divisors count as zero
    {"1/0", 3, 1, 2},
    {"1 % 0", 3, 1, 4},
    {"5/(2-2)", 3, 5, 6},
    {"1/(Infinity*Infinity-Infinity*Infinity)", 3, 1, 38},
    {"3+1/0", 3, 3, 4},
    // unknown names keep the operands combined so far
    {"2+3*x", 4, 2, 4},
    {"x", 4, 0, 0},
    {"(1+2)*3+x", 4, 9, 8},
    {"4*Abs(2)-q", 4, 8, 9},
    {"x = 1+y", 4, 1, 6},
    // parentheses
    {"(1+2", 2, 3, 3},
    {"((1+2)*3", 2, 9, 7},
    {"1+(2+3", 2, 1, 5},
    {"2*(3+4", 2, 2, 5},
    {"1+Abs(2", 2, 1, 6},
    {"1+2)", 2, 0, 3},
    {"(1+2)(3)", 2, 0, 5},
    {"()", 8, 0, 1},
    {"((((((7))))))", 0, 7, kUnwritten},
    // left-over tokens and missing operands
    {"1 2", 1, 0, 2},
    {"2x", 1, 0, 1},
    {"1+", 1, 1, 1},
    {"1+*2", 1, 1, 2},
    {"1.2.3", 1, 0, 4},
    {"*", 1, 0, 0},
    {",", 1, 0, 0},
    {"=", 1, 0, 0},
    {"1 = 2", 1, 0, 3},
    // empty texts and a lone point
    {"", 9, 0, -1},
    {"   ", 9, 0, 2},
    {"\t", 9, 0, 0},
    {".", 1, 0, 0},
    {"  .", 1, 0, 2},
    {"2*.", 1, 0, 1},
    {"2/.", 3, 2, 1},
    // numbers as strtod reads them
    {".5", 0, 0.5, kUnwritten},
    {"1e-5", 0, 1e-5, kUnwritten},
    {"2.5E+2", 0, 250, kUnwritten},
    {"1e", 1, 0, 1},
    {"1e999", 0, HUGE_VAL, kUnwritten},
    {"1000000000000000000000000000000000000000", 0, 1e39, kUnwritten},  // longer than a token
    {"0x10", 1, 0, 3},  // no hexadecimal numbers: 0, then the name x10
    // calls
    {"Abs (0-2)", 0, 2, kUnwritten},
    {"Abs(0-2.5)+Floor(2.5)", 0, 4.5, kUnwritten},
    {"Floor(Ceil(0.5)+0.5)", 0, 1, kUnwritten},
    {"Abs()", 8, 0, 4},
    {"Abs(1,)", 8, 0, 6},
    {"Abs(,1)", 8, 0, 4},
    {"Abs(1,2)", 7, 0, 7},
    {"Abs(1,2,3,4,5)", 7, 0, 13},
    {"Abs(1,2,3,4,5,6)", 2, 0, 13},
    {"Abs(1", 2, 0, 4},
    {"Abs(1 2)", 2, 0, 6},
    {"Foo(1)", 6, 0, 2},
    {"Foo", 4, 0, 2},
    {"Abs", 4, 0, 2},
    {"abs(1)", 6, 0, 2},
    // constants and letter case
    {"Pi", 0, 3.141592653589793, kUnwritten},
    {"pi", 4, 0, 1},
    {"Infinity", 0, 1.23e308, kUnwritten},
    // assignments and deletions
    {"x = 5", 0, 5, kUnwritten},
    {"x=5", 0, 5, kUnwritten},
    {"x =", 0, 0, kUnwritten},
    {"x = 1 2", 1, 0, 6},
    {"x = y = 2", 4, 0, 5},
    {"Abs(x = 0-1)", 0, 1, kUnwritten},
    {"(x = 2)*x", 0, 4, kUnwritten},
    {"x = .", 1, 0, 3},
    // stray characters: underscore, bytes outside ASCII, carriage return
    {"a_b", 4, 0, 0},
    {"1 _ 2", 1, 0, 3},
    {"1+\xc3\xa9", 1, 1, 2},
    {"\xff", 1, 0, 0},
    {"1\r", 1, 0, 1},
};

TEST_F(Evaluator, CasesGiveStatusResultAndPosition) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "text: \"" << c.text << "\"");
    sf::ResetTables();
    const Outcome o = Eval(c.text);
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(o.result, c.result);
    EXPECT_EQ(o.position, c.position);
  }
}

TEST_F(Evaluator, AnsFollowsSuccessfulResultsOnly) {
  EXPECT_EQ(Eval("2*3").status, 0);
  EXPECT_EQ(Eval("ans").result, 6);
  EXPECT_EQ(Eval("1/0").status, 3);
  EXPECT_EQ(Eval("ans+1").result, 7);  // the failure left "ans" at 6; this sets it to 7
  EXPECT_EQ(Eval("ans").result, 7);
}

TEST_F(Evaluator, AssignmentsPersistAndDeletionsRestoreConstants) {
  EXPECT_EQ(Eval("x = 5").result, 5);
  EXPECT_EQ(Eval("ans").result, 5);
  EXPECT_EQ(Eval("x*2").result, 10);
  EXPECT_EQ(Eval("x =").result, 0);
  EXPECT_EQ(Eval("ans").result, 0);
  EXPECT_EQ(Eval("x").status, 4);
  EXPECT_EQ(Eval("x =").status, 0);  // deleting a missing name is no error

  Eval("Pi = 3");
  EXPECT_EQ(Eval("Pi").result, 3);
  Eval("Pi =");
  EXPECT_EQ(Eval("Pi").result, 3.141592653589793);

  Eval("ans = 7");
  Eval("1+1");
  EXPECT_EQ(Eval("ans").result, 7);  // the variable hides the constant
  Eval("ans =");
  EXPECT_EQ(Eval("ans").result, 0);  // "ans =" itself succeeded with result 0

  Eval("Abs = 2");
  EXPECT_EQ(Eval("Abs").result, 2);
  EXPECT_EQ(Eval("Abs(0-3)").result, 3);  // a call still reaches the function
}

TEST_F(Evaluator, AssignmentsBeforeAFailureStay) {
  EXPECT_EQ(Eval("x = 1 2").status, 1);
  EXPECT_EQ(Eval("x").result, 1);
  Eval("y = 3");
  EXPECT_EQ(Eval("x = y = 2").status, 1);  // x takes y's value, then '=' is left over
  EXPECT_EQ(Eval("x").result, 3);
  EXPECT_EQ(Eval("Abs(z = 4) + w").status, 4);
  EXPECT_EQ(Eval("z").result, 4);
}

TEST_F(Evaluator, NamesAreCutToTwentyCharactersAndCaseSensitive) {
  EXPECT_EQ(Eval("abcdefghijklmnopqrstuvwxy = 4").status, 0);
  EXPECT_EQ(Eval("abcdefghijklmnopqrst").result, 4);
  EXPECT_EQ(Eval("abcdefghijklmnopqrstZZZ").result, 4);
  Eval("Q = 1");
  Eval("q = 2");
  EXPECT_EQ(Eval("Q*10+q").result, 12);
}

TEST_F(Evaluator, FiftyVariablesAtMost) {
  for (int i = 0; i < sf::VARIABLE_SLOTS; ++i) {
    ASSERT_EQ(Eval("v" + std::to_string(i) + " = " + std::to_string(i)).status, 0) << i;
  }
  const Outcome full = Eval("extra = 1");
  EXPECT_EQ(full.status, 5);
  EXPECT_EQ(full.result, 1);
  EXPECT_EQ(Eval("extra").status, 4);
  EXPECT_EQ(Eval("v7 = 70").status, 0);  // replacing an existing variable needs no new slot
  EXPECT_EQ(Eval("v7").result, 70);
  Eval("v3 =");
  EXPECT_EQ(Eval("extra = 1").status, 0);  // a deletion frees a slot
}

// A replaced variable takes the first free slot, which need not be its own: the names are listed
// in slot order, before the constants.
TEST_F(Evaluator, AReplacementTakesTheFirstFreeSlot) {
  Eval("a = 1");
  Eval("b = 2");
  Eval("c = 3");
  const sf::Calculator& calculator = sf::DefaultCalculator();
  EXPECT_STREQ(calculator.ValueName(0), "a");
  EXPECT_STREQ(calculator.ValueName(2), "c");
  Eval("c = 4");  // its own slot is the first free one
  EXPECT_STREQ(calculator.ValueName(2), "c");
  Eval("a =");
  Eval("c = 5");  // the first slot, freed by the deletion
  EXPECT_STREQ(calculator.ValueName(0), "c");
  EXPECT_STREQ(calculator.ValueName(1), "b");
  EXPECT_STREQ(calculator.ValueName(2), "ans");
  EXPECT_EQ(Eval("c").result, 5);
}

TEST_F(Evaluator, TheFifteenConstants) {
  const struct {
    const char* name;
    double value;
  } constants[] = {
      {"ans", 0},
      {"Pi", 3.141592653589793},
      {"e", 2.718281828459045},
      {"BoltzmannConst", 1.38066e-23},
      {"ElectronCharge", 1.60219e-19},
      {"NA", 6.022e+23},
      {"e0", 8.8542e-12},
      {"mu0", 1.2566370614359173e-06},
      {"VelocityOfLight", 299790000.0},
      {"PlankConst", 6.6262e-34},
      {"ElectronMass", 9.1095e-31},
      {"ProtonMass", 1.6726e-27},
      {"Infinity", 1.23e+308},
      {"Myconst", 1.234},
      {"Yourconst", 2.345},
  };
  for (const auto& c : constants) {
    double value = -1;
    EXPECT_TRUE(sf::LookupValue(c.name, &value)) << c.name;
    EXPECT_EQ(value, c.value) << c.name;
  }
  double untouched = -1;
  EXPECT_FALSE(sf::LookupValue("", &untouched));
  EXPECT_FALSE(sf::LookupValue("PI", &untouched));
  EXPECT_EQ(untouched, -1);
}

TEST_F(Evaluator, NestingIsBoundedWithoutExhaustingTheStack) {
  const int depth = sf::MAX_NESTING;
  const std::string ok = std::string(depth, '(') + "1" + std::string(depth, ')');
  EXPECT_EQ(Eval(ok).status, 0);
  const std::string deep = std::string(depth + 1, '(') + "1" + std::string(depth + 1, ')');
  EXPECT_EQ(Eval(deep).status, 1);
  std::string calls;
  for (int i = 0; i <= depth; ++i) calls += "Abs(";
  calls += "1" + std::string(depth + 1, ')');
  EXPECT_EQ(Eval(calls).status, 1);
  EXPECT_EQ(Eval(std::string(100000, '(')).status, 1);
  EXPECT_EQ(Eval(ok).status, 0);  // the depth count starts afresh for every text
}

// The extended language: unary signs, comments and the library-only routines.
Outcome EvalExtended(sf::Calculator& c, const std::string& text) {
  Outcome o{-1, -999.0, kUnwritten};
  o.status = c.Evaluate(text.c_str(), &o.result, &o.position);
  return o;
}

const Case kExtendedCases[] = {
    // a sign binds looser than ^ and tighter than * / %
    {"-3", 0, -3, kUnwritten},
    {"+3", 0, 3, kUnwritten},
    {"--3", 0, 3, kUnwritten},
    {"-+-3", 0, 3, kUnwritten},
    {"(-3)", 0, -3, kUnwritten},
    {"-2^2", 0, -4, kUnwritten},
    {"(-2)^2", 0, 4, kUnwritten},
    {"2*-3", 0, -6, kUnwritten},
    {"-2*3+1", 0, -5, kUnwritten},
    {"6/-4", 0, -1.5, kUnwritten},
    {"-7 % 3", 0, -1, kUnwritten},
    {"7 % -3", 0, 1, kUnwritten},
    {"1 - -2", 0, 3, kUnwritten},
    {"Abs(-1.5)", 0, 1.5, kUnwritten},
    {"x = -1.5", 0, -1.5, kUnwritten},
    // after ^ a sign takes the power chain; without one ^ still groups left to right
    {"2^-1", 0, 0.5, kUnwritten},
    {"2^+3", 0, 8, kUnwritten},
    {"2^--1", 0, 2, kUnwritten},
    {"2^-3^2", 0, 1.0 / 512, kUnwritten},
    {"2^3^2", 0, 64, kUnwritten},
    {"-2^-2*4", 0, -1, kUnwritten},
    // failures: the result keeps what was combined before the failing operand
    {"-", 1, 0, 0},
    {"2*-", 1, 2, 2},
    {"-x", 4, 0, 1},
    {"3+-(1", 2, 3, 4},
    {"-1/0", 3, -1, 3},
    // comments: '#' ends the text
    {"1+2 # three", 0, 3, kUnwritten},
    {"1+2#", 0, 3, kUnwritten},
    {"# nothing but a comment", 9, 0, -1},
    {"   # indented", 9, 0, 2},
    {"1 + # no operand", 1, 1, 3},
    {"1 2 # left over", 1, 0, 3},
    {"(1 # unclosed", 2, 1, 2},
    {"x = # deletes x", 0, 0, kUnwritten},
    // the library-only routines, after the function table
    {"Pow(2, 10)", 0, 1024, kUnwritten},
    {"Cbrt(-27)", 0, -3, kUnwritten},
    {"Pow(2)", 7, 0, 5},
    {"pow(2, 10)", 6, 0, 2},
};

TEST(ExtendedLanguage, CasesGiveStatusResultAndPosition) {
  for (const Case& c : kExtendedCases) {
    SCOPED_TRACE(testing::Message() << "text: \"" << c.text << "\"");
    sf::Calculator calc;
    calc.SetLanguage(sf::Language::kExtended);
    const Outcome o = EvalExtended(calc, c.text);
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(o.result, c.result);
    EXPECT_EQ(o.position, c.position);
  }
  sf::Calculator calc;
  calc.SetLanguage(sf::Language::kExtended);
  EXPECT_TRUE(std::signbit(EvalExtended(calc, "-0").result));
  EXPECT_EQ(EvalExtended(calc, "-Infinity").result, -1.23e308);
}

// What the standard language accepts, the extended one reads the same: status, bits and
// position, for every case of the standard table that has none of the extended forms.
TEST(ExtendedLanguage, AgreesWithTheStandardOneOnItsTexts) {
  for (const Case& c : kCases) {
    const std::string text = c.text;
    if (c.status == sf::STATUS_SYNTAX && text.find_first_of("+-") != std::string::npos) continue;
    SCOPED_TRACE(testing::Message() << "text: \"" << c.text << "\"");
    sf::Calculator calc;
    calc.SetLanguage(sf::Language::kExtended);
    const Outcome o = EvalExtended(calc, text);
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(std::memcmp(&o.result, &c.result, sizeof(double)), 0) << o.result;
    EXPECT_EQ(o.position, c.position);
  }
}

// The standard language, the default, keeps the sign and '#' errors and knows no library-only
// routine; setting the language back restores it.
TEST(ExtendedLanguage, TheStandardLanguageStaysTheDefault) {
  sf::Calculator calc;
  EXPECT_EQ(calc.language(), sf::Language::kStandard);
  const Case standard[] = {
      {"-3", 1, 0, 0},
      {"2^-3^2", 0, 1.0 / 64, kUnwritten},
      {"1 # c", 1, 0, 3},
      {"Pow(2, 10)", 6, 0, 2},
  };
  for (const Case& c : standard) {
    SCOPED_TRACE(c.text);
    for (sf::Language language : {sf::Language::kStandard, sf::Language::kExtended}) {
      calc.SetLanguage(language);
      EvalExtended(calc, "1");
    }
    calc.SetLanguage(sf::Language::kStandard);
    const Outcome o = EvalExtended(calc, c.text);
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(o.result, c.result);
    EXPECT_EQ(o.position, c.position);
  }
}

TEST(ExtendedLanguage, RunsOfSignsAndSignedExponentsAreBounded) {
  sf::Calculator calc;
  calc.SetLanguage(sf::Language::kExtended);
  EXPECT_EQ(EvalExtended(calc, std::string(100001, '-') + "2").result, -2);  // no recursion
  std::string chain;
  for (int i = 0; i < sf::MAX_NESTING; ++i) chain += "1^-";
  EXPECT_EQ(EvalExtended(calc, chain + "1").status, 0);
  EXPECT_EQ(EvalExtended(calc, "1^-" + chain + "1").status, sf::STATUS_SYNTAX);
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "2^-";
  EXPECT_EQ(EvalExtended(calc, deep + "1").status, sf::STATUS_SYNTAX);
}

TEST(ExtendedLanguage, AWrongArgumentCountNamesTheFunction) {
  sf::Calculator calc;
  for (sf::Language language : {sf::Language::kStandard, sf::Language::kExtended}) {
    calc.SetLanguage(language);
    EXPECT_EQ(EvalExtended(calc, "1 + Abs(Jv(1))").status, sf::STATUS_WRONG_ARGUMENT_COUNT);
    EXPECT_STREQ(calc.FailedCallName(), "Jv");
    EXPECT_EQ(EvalExtended(calc, "Jv(1, 2)").status, sf::STATUS_OK);
    EXPECT_STREQ(calc.FailedCallName(), "");
    EXPECT_EQ(EvalExtended(calc, "Jv(1, 2").status, sf::STATUS_UNBALANCED);
    EXPECT_STREQ(calc.FailedCallName(), "");
  }
}

TEST(Scanner, TokensKindsAndPositions) {
  const struct {
    const char* text;
    sf::TokenKind kind;
    const char* token;
    int next;  // offset of scan_pos after the token
  } cases[] = {
      {"   ", sf::TOKEN_NONE, "", 3},
      {".5+", sf::TOKEN_NUMBER, ".5", 2},
      {"1.2.3", sf::TOKEN_NUMBER, "1.2", 3},
      {". ", sf::TOKEN_NUMBER, "", 0},
      {"abc123def", sf::TOKEN_NAME, "abc123def", 9},
      {"a_b", sf::TOKEN_NAME, "a", 1},
      {"_b", sf::TOKEN_NONE, "_", 1},
      {"abcdefghijklmnopqrstuvwxy+", sf::TOKEN_NAME, "abcdefghijklmnopqrst", 25},
      {"x = 5", sf::TOKEN_NAME, "x", 2},
      {"x=5", sf::TOKEN_NAME, "x", 1},
      {"1e-5*", sf::TOKEN_NUMBER, "1e-5", 4},
      {"%", sf::TOKEN_DELIMITER, "%", 1},
      {"12345678901234567890123456789012345",
       sf::TOKEN_NUMBER,
       "1234567890123456789012345678901",
       35},
  };
  sf::Scanner s{};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    sf::StartScan(s, c.text);
    sf::NextToken(s);
    EXPECT_EQ(s.token_kind, c.kind);
    EXPECT_STREQ(s.token_text, c.token);
    EXPECT_EQ(s.scan_pos - c.text, c.next);
  }
  sf::StartScan(s, "1");
  sf::NextToken(s);
  sf::NextToken(s);
  sf::NextToken(s);  // the end of the text is returned again and again
  EXPECT_EQ(s.token_kind, sf::TOKEN_NONE);
  EXPECT_STREQ(s.token_text, "");
}

TEST(Registry, ListsNamesUntilTheEmptyEntry) {
  int count = 0;
  while (sf::FunctionName(count)[0] != '\0') ++count;
  EXPECT_GT(count, 0);
  EXPECT_STREQ(sf::FunctionName(count + 10), "");
  EXPECT_STREQ(sf::FunctionName(-1), "");
  EXPECT_EQ(sf::FindFunction("abs"), nullptr);
  ASSERT_NE(sf::FindFunction("Abs"), nullptr);
  EXPECT_EQ(sf::FindFunction("Abs")->argument_count, 1);
}

}  // namespace
