// The function tables and their adapter routines.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "eval/registry.h"
#include "mathlib/library.h"
#include "support/test_support.h"

namespace {

std::string ReadTranscript(const std::string& name) {
  std::ifstream in(std::string(SFCALC_TRANSCRIPT_DIR) + "/" + name);
  EXPECT_TRUE(in) << "cannot read " << name;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The table against the dialogue's listing (the names in table order, which is the lookup
// order) and the listing by family (each name's group), as the console transcripts hold them.
TEST(Registry, TableHoldsTheListingsOfTheTranscriptsInTheirOrder) {
  const std::string dialogue = ReadTranscript("listing_answer_y.err");
  const std::string question = "List available functions (y,n)? ";
  const std::size_t begin = dialogue.find(question) + question.size();
  std::istringstream names(dialogue.substr(begin, dialogue.find("Enter expression") - begin));
  int i = 0;
  for (std::string name; names >> name; ++i) {
    SCOPED_TRACE(name);
    EXPECT_STREQ(sf::FunctionName(i), name.c_str());
  }
  EXPECT_EQ(i, 61);
  EXPECT_STREQ(sf::FunctionName(i), "");

  // The listing by family: a heading per group, then one indented line per function that starts
  // with its name. Every table function is listed under the display name of its group.
  std::istringstream by_family(ReadTranscript("option_list.out"));
  std::string family;
  std::set<std::string> listed;
  for (std::string line; std::getline(by_family, line);) {
    if (line.empty()) continue;
    if (line[0] != ' ') {
      family = line.substr(0, line.size() - 1);  // without the colon
      continue;
    }
    const std::size_t start = line.find_first_not_of(' ');
    const std::size_t end = line.find_first_not_of(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", start);
    const std::string name = line.substr(start, end - start);
    SCOPED_TRACE(name);
    const sf::FunctionEntry* entry = sf::FindFunction(name.c_str());
    if (entry == nullptr) entry = sf::FindLibraryFunction(name.c_str());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(sf::GroupName(entry->group), family);
    listed.insert(name);
  }
  for (int k = 0; const sf::FunctionEntry* entry = sf::FunctionAt(k); ++k)
    EXPECT_EQ(listed.count(entry->name), 1u) << entry->name << " is not in the listing by family";
}

TEST(Registry, EveryRowBelongsToANamedGroupAndCarriesItsManifestEntry) {
  int rows = 0;
  for (int i = 0; const sf::FunctionEntry* entry = sf::FunctionAt(i); ++i, ++rows) {
    SCOPED_TRACE(entry->name);
    EXPECT_NE(entry->group, sf::Group::NONE);
    EXPECT_STRNE(sf::GroupName(entry->group), "");
    ASSERT_NE(entry->info, nullptr);
    EXPECT_STREQ(entry->info->name, entry->name);
    EXPECT_TRUE(entry->info->calculator);
    EXPECT_EQ(entry->info->group, entry->group);
  }
  EXPECT_EQ(rows, 61);
  EXPECT_EQ(sf::FunctionAt(61), nullptr);
}

// The library-only routines of double arguments are found by FindLibraryFunction alone, and the
// table's names by FindFunction alone; the sign form of LogGamma is in neither.
TEST(Registry, LibraryOnlyRoutinesAreApartFromTheTable) {
  const double args[] = {8.0, 3.0};
  const sf::FunctionEntry* pow = sf::FindLibraryFunction("Pow");
  ASSERT_NE(pow, nullptr);
  EXPECT_EQ(pow->argument_count, 2);
  EXPECT_EQ(sf::CallFunction(*pow, args), sf::Pow(8.0, 3.0));
  const sf::FunctionEntry* cbrt = sf::FindLibraryFunction("Cbrt");
  ASSERT_NE(cbrt, nullptr);
  EXPECT_EQ(sf::CallFunction(*cbrt, args), 2.0);
  EXPECT_FALSE(cbrt->info->calculator);
  for (const char* name : {"Sin", "LogGamma", "pow", "Nope", ""}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(sf::FindLibraryFunction(name), nullptr);
  }
  for (const char* name : {"Pow", "Cbrt"}) EXPECT_EQ(sf::FindFunction(name), nullptr) << name;
  for (int i = 0; const sf::FunctionEntry* entry = sf::LibraryFunctionAt(i); ++i)
    EXPECT_EQ(sf::FindLibraryFunction(entry->name), entry) << entry->name;
}

TEST(Registry, RoutineInfoGivesTheCallWithItsArgumentNames) {
  const struct {
    const char* name;
    const char* call;
  } cases[] = {{"Ellik", "Ellik(phi, m)"},
               {"Jn", "Jn(n, x)"},
               {"ATan2", "ATan2(y, x)"},
               {"Hyp2F1", "Hyp2F1(a, b, c, x)"},
               {"Sin", "Sin(x)"}};
  for (const auto& c : cases) {
    const sf::FunctionEntry* entry = sf::FindFunction(c.name);
    ASSERT_NE(entry, nullptr) << c.name;
    EXPECT_STREQ(sf::RoutineCall(*entry->info), c.call);
  }
  bool sign_form = false;
  for (int i = 0; const sf::RoutineInfo* info = sf::RoutineAt(i); ++i) {
    if (std::string(info->signature) == "D_D_SIGN") {
      sign_form = true;
      EXPECT_STREQ(sf::RoutineCall(*info), "LogGamma(x, sign)");
    }
  }
  EXPECT_TRUE(sign_form);
  EXPECT_STREQ(sf::GroupLabel(sf::FindFunction("J0")->group), "bessel");
  EXPECT_STREQ(sf::GroupName(sf::Group::NONE), "");
}

// The arguments are all different, so a swap or a shift changes the result: ATan2(1, 2) is about
// 0.46, ATan2(2, 1) about 1.11.
TEST(Registry, CallPassesArgumentsInOrder) {
  const double args[] = {1.0, 2.0, 3.0, 4.0, 5.0};
  // ATan2(y, x): the first argument is y.
  EXPECT_EQ(sf::CallFunction(*sf::FindFunction("ATan2"), args), sf::ATan2(1.0, 2.0));
  EXPECT_EQ(sf::CallFunction(*sf::FindFunction("Hyp2F1"), args), sf::Hyp2F1(1.0, 2.0, 3.0, 4.0));
  // A function of one argument must take the first value and ignore the other four.
  EXPECT_EQ(sf::CallFunction(*sf::FindFunction("Abs"), args), 1.0);
}

TEST(Adapters, ReciprocalsReportOverflowAtExactZeros) {
  const struct {
    double (*routine)(double);
    double x;
    double expected;
    // Empty where the call must leave no report.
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
    // Cleared for each row, or a message left by the row before would fail the rows that expect
    // none and could hide a missing report in the others.
    sf::math_error_text[0] = '\0';
    // Equality is exact: the ordinary rows expect the same single division of 1 by the platform's
    // value.
    EXPECT_EQ(c.routine(c.x), c.expected);
    EXPECT_STREQ(sf::math_error_text, c.message);
  }
}

// The squares and sums here are exact, so only the division can round: at 3 it is 1/10, which
// gives the double nearest 0.1.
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
