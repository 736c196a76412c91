// Findings of the library fuzzer and of the extremes table, as regression cases: each row of
// tests/data/robustness_findings.tsv is a call where a routine once gave a NaN (or another value,
// or report) that no rule allows, with the value and the report it must give now.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/routine_calls.h"
#include "support/test_support.h"

namespace {

// The row's number, as a double (strtod) or as a long double (strtold); false unless the whole
// field is read.
bool ReadDouble(const std::string& text, double* x) {
  char* rest = nullptr;
  *x = std::strtod(text.c_str(), &rest);
  return !text.empty() && *rest == '\0';
}

bool ReadLongDouble(const std::string& text, long double* x) {
  char* rest = nullptr;
  *x = std::strtold(text.c_str(), &rest);
  return !text.empty() && *rest == '\0';
}

// One row: call, want, within, report (tab-separated). want is a number, nan (any NaN), or
// another call whose result the call's must equal bit for bit; within is exact (the bits of want
// rounded to a double), "N ulp" (UlpError against want as a long double) or "abs X" (|got - want|
// <= X, want rounded to a double); report is the whole of math_error_text after the call, or
// none.
void ExpectRow(const std::string& line) {
  std::istringstream fields(line);
  std::string call_text, want, within, report;
  ASSERT_TRUE(std::getline(fields, call_text, '\t') && std::getline(fields, want, '\t') &&
              std::getline(fields, within, '\t') && std::getline(fields, report))
      << "malformed row";
  std::string error;
  const sf::test::ParsedCall call = sf::test::ParseCall(call_text, &error);
  ASSERT_EQ(error, "");
  ASSERT_LT(call.variable, 0) << "a row's call takes no x";
  sf::math_error_text[0] = '\0';
  const double got = call();
  EXPECT_STREQ(sf::math_error_text, report == "none" ? "" : report.c_str());

  if (want.find('(') != std::string::npos) {
    ASSERT_EQ(within, "exact") << "a call's result is compared by its bits";
    const sf::test::ParsedCall other = sf::test::ParseCall(want, &error);
    ASSERT_EQ(error, "");
    EXPECT_SAME(other(), got);
    return;
  }
  if (want == "nan") {
    ASSERT_EQ(within, "exact") << "a NaN is compared by being one";
    EXPECT_NE(got, got) << sf::test::Show(got);
    return;
  }
  if (within == "exact") {
    double w = 0;
    ASSERT_TRUE(ReadDouble(want, &w)) << want;
    EXPECT_SAME(w, got);
  } else if (within.size() > 4 && within.compare(within.size() - 4, 4, " ulp") == 0) {
    long double w = 0;
    double bound = 0;
    ASSERT_TRUE(ReadLongDouble(want, &w)) << want;
    ASSERT_TRUE(ReadDouble(within.substr(0, within.size() - 4), &bound)) << within;
    EXPECT_LE(sf::test::UlpError(got, w), bound) << sf::test::Show(got);
  } else if (within.compare(0, 4, "abs ") == 0) {
    double w = 0, bound = 0;
    ASSERT_TRUE(ReadDouble(want, &w)) << want;
    ASSERT_TRUE(ReadDouble(within.substr(4), &bound)) << within;
    EXPECT_LE(std::fabs(got - w), bound) << sf::test::Show(got);
  } else {
    FAIL() << "within is exact, N ulp or abs X: " << within;
  }
}

TEST(Findings, EveryRowHolds) {
  const std::string path = std::string(SFCALC_TEST_DATA_DIR) + "/robustness_findings.tsv";
  std::ifstream in(path);
  ASSERT_TRUE(in) << "cannot read " << path;
  int number = 0;
  bool any = false;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    SCOPED_TRACE("robustness_findings.tsv:" + std::to_string(number) + ": " + line);
    ExpectRow(line);
    any = true;
  }
  EXPECT_TRUE(any) << "no row in " << path;
}

}  // namespace
