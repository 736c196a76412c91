// Helpers shared by the test files: doubles compared by their bits, the awkward doubles, and the
// loops over tables of accuracy bounds and of failure cases.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "foundations/bits.h"
#include "foundations/math_error.h"
#include "support/reference_table.h"

// Same value and same sign of zero, or the same NaN bits; a failure shows both values in full.
#define EXPECT_SAME(expected, actual)                             \
  EXPECT_EQ(sf::bits::ToBits(expected), sf::bits::ToBits(actual)) \
      << "expected " << sf::test::Show(expected) << ", got " << sf::test::Show(actual)

namespace sf::test {

// x to 17 significant digits and as a hex float: every bit of it.
inline std::string Show(double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g (%a)", x, x);
  return buffer;
}

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kTiny = std::numeric_limits<double>::denorm_min();  // the least subnormal
// A NaN with a sign and a payload (and the quiet bit clear), to see that it comes back unchanged.
inline constexpr double kOddNaN = sf::bits::FromBits(0xFFF4000000000123);

// The same bits: the predicate of EXPECT_SAME.
inline bool SameBits(double a, double b) {
  return sf::bits::ToBits(a) == sf::bits::ToBits(b);
}

// |got - want| in units of the last place of want: UlpError, the one definition of the unit.
double UlpsApart(double got, double want);

// A routine of one argument, called with the first column of a table.
Routine Unary(double (*f)(double));

// For tables whose last column is the scale that the error is measured against.
inline double ScaleColumn(const std::vector<double>& args) {
  return args.back();
}

struct TableBound {
  const char* table;
  double bound;           // ulp of the true value, or of the scale
  Scale scale = nullptr;  // for absolute-error tables
};

// ExpectTableWithin for each table in turn, the table's name in the trace.
void ExpectTables(double (*f)(double), const std::vector<TableBound>& tables);
void ExpectTables(const Routine& routine, const std::vector<TableBound>& tables);

// Clears math_error_text, makes the call, and expects the report it leaves ("" for none) and the
// bits of its result.
template <typename Call>
void ExpectReportAndResult(const Call& call, const char* report, double result) {
  sf::math_error_text[0] = '\0';
  const double got = call();
  EXPECT_STREQ(sf::math_error_text, report);
  EXPECT_SAME(result, got);
}

// A call written once: SF_CALL(sf::Ellpk(0.0)) stands for the first two members of a CallRow,
// the call's text (for the trace) and a lambda that makes it.
#define SF_CALL(...) #__VA_ARGS__, [&] { return static_cast<double>(__VA_ARGS__); }

// One row of a failure table: {SF_CALL(sf::Log(-1.0)), "log domain error", sf::NAN_VALUE}.
struct CallRow {
  const char* call;
  std::function<double()> run;
  const char* report;  // the whole of math_error_text afterwards, "" for none
  double result;       // compared by bits
};

// ExpectReportAndResult for each row, the call's text in the trace.
void ExpectFailures(const std::vector<CallRow>& rows);

// The same for one routine: the argument, the report ("" for none), the result (by bits).
struct FailureAt {
  double x;
  const char* report;
  double result;
};

void ExpectFailures(double (*routine)(double), const std::vector<FailureAt>& cases);

// The worst errors over a table for a routine that reports its loss of precision, split by
// whether the call made that report.
struct SplitByReport {
  int cases = 0;
  int reported = 0;
  long double worst_unreported = 0;      // ulp of the true value (or of the scale)
  long double worst_unreported_rel = 0;  // relative error
  long double best_reported_rel = std::numeric_limits<long double>::infinity();
  std::string worst;  // the worst unreported case, for the failure message
};

using CaseFilter = std::function<bool(const std::vector<double>&)>;

// Measures the cases of the table that pass the filter (all without one), the report being the
// whole of math_error_text after the call; a NaN error counts as the worst. Prints the figures,
// the label after the table's name.
SplitByReport MeasureSplitByReport(const std::string& name, const Routine& routine,
                                   const char* report, const CaseFilter& filter = nullptr,
                                   const Scale& scale = nullptr, const std::string& label = "");

}  // namespace sf::test
