// The console's catalogue of functions, read from the manifest, against the evaluator: every
// routine it lists is callable in the extended language with the arguments it names, the
// dialogue's table is all there, and a wrong count names the signature.
#include <gtest/gtest.h>

#include <string>

#include "driver/catalogue.h"
#include "eval/evaluate.h"
#include "eval/registry.h"

namespace {

using sf::console::RoutineHelp;

// "Name(0.5, 0.5, ...)" with count arguments.
std::string Call(const std::string& name, std::size_t count) {
  std::string text = name + "(";
  for (std::size_t i = 0; i < count; ++i) text += i == 0 ? "0.5" : ", 0.5";
  return text + ")";
}

int Status(sf::Calculator& calc, const std::string& text) {
  double result = 0;
  int position = 0;
  return calc.Evaluate(text.c_str(), &result, &position);
}

TEST(ConsoleCatalogue, EveryRoutineIsCallableWithTheArgumentsItNames) {
  sf::Calculator standard;
  sf::Calculator extended;
  extended.SetLanguage(sf::Language::kExtended);
  ASSERT_FALSE(sf::console::Routines().empty());
  for (const RoutineHelp& r : sf::console::Routines()) {
    SCOPED_TRACE(r.name);
    const std::size_t n = r.arguments.size();
    EXPECT_EQ(Status(extended, Call(r.name, n)), sf::STATUS_OK);
    EXPECT_EQ(Status(extended, Call(r.name, n + 1)), sf::STATUS_WRONG_ARGUMENT_COUNT);
    EXPECT_EQ(sf::console::ArgumentCountMessage(extended.FailedCallName()),
              sf::console::Signature(r) + " takes " + std::to_string(n) +
                  (n == 1 ? " argument" : " arguments"));
    // The dialogue's language calls the table's functions only.
    EXPECT_EQ(Status(standard, Call(r.name, n)),
              r.in_table ? sf::STATUS_OK : sf::STATUS_UNKNOWN_FUNCTION);
    EXPECT_FALSE(r.meaning.empty() || r.domain.empty() || r.failures.empty() || r.accuracy.empty());
    bool grouped = false;
    for (const auto& g : sf::console::Groups()) grouped |= g.group == r.group;
    EXPECT_TRUE(grouped) << r.group;
  }
}

TEST(ConsoleCatalogue, HoldsTheWholeFunctionTable) {
  int count = 0;
  for (; sf::FunctionName(count)[0] != '\0'; ++count) {
    const char* name = sf::FunctionName(count);
    SCOPED_TRACE(name);
    const RoutineHelp* r = sf::console::FindRoutine(name);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->in_table);
    EXPECT_EQ(static_cast<int>(r->arguments.size()), sf::FindFunction(name)->argument_count);
  }
  int in_table = 0;
  for (const RoutineHelp& r : sf::console::Routines()) in_table += r.in_table;
  EXPECT_EQ(in_table, count);
}

TEST(ConsoleCatalogue, SignaturesAndMessages) {
  const RoutineHelp* jv = sf::console::FindRoutine("Jv");
  ASSERT_NE(jv, nullptr);
  EXPECT_EQ(sf::console::Signature(*jv), "Jv(v, x)");
  EXPECT_EQ(sf::console::ArgumentCountMessage("Jv"), "Jv(v, x) takes 2 arguments");
  EXPECT_EQ(sf::console::ArgumentCountMessage("Sin"), "Sin(x) takes 1 argument");
  EXPECT_EQ(sf::console::FindRoutine("jv"), nullptr);
}

}  // namespace
