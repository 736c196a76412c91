// The table loops and measurements shared by the test files.
#include "support/test_support.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace sf::test {

// Runs routines over reference tables and lists of failure cases for the test files. The table and
// failure loops put each row's name, call or argument in the trace and leave the checking to the
// shared expectation helpers. The split measurement asserts nothing: it prints its figures and
// returns them for the caller to judge.
double UlpsApart(double got, double want) {
  return static_cast<double>(UlpError(got, want));
}

Routine Unary(double (*f)(double)) {
  // Reads only the first column, so a trailing scale column is ignored; a must not be empty.
  return [f](const std::vector<double>& a) { return f(a[0]); };
}

void ExpectTables(double (*f)(double), const std::vector<TableBound>& tables) {
  // Wrapping f as a Routine selects the other overload, so this does not call itself.
  ExpectTables(Unary(f), tables);
}

void ExpectTables(const Routine& routine, const std::vector<TableBound>& tables) {
  for (const TableBound& t : tables) {
    SCOPED_TRACE(t.table);
    ExpectTableWithin(t.table, routine, t.bound, t.scale);
  }
}

void ExpectFailures(const std::vector<CallRow>& rows) {
  for (const CallRow& row : rows) {
    SCOPED_TRACE(row.call);
    ExpectReportAndResult(row.run, row.report, row.result);
  }
}

void ExpectFailures(double (*routine)(double), const std::vector<FailureAt>& cases) {
  for (const FailureAt& c : cases) {
    SCOPED_TRACE(c.x);
    ExpectReportAndResult([&] { return routine(c.x); }, c.report, c.result);
  }
}

SplitByReport MeasureSplitByReport(const std::string& name, const Routine& routine,
                                   const char* report, const CaseFilter& filter, const Scale& scale,
                                   const std::string& label) {
  SplitByReport s;
  for (const ReferenceCase& c : LoadTable(name)) {
    if (filter && !filter(c.args)) continue;
    // Cleared for each case, or a report left by an earlier call would be counted for this one.
    sf::math_error_text[0] = '\0';
    const double got = routine(c.args);
    // The whole text must match: a case that leaves a different report counts as unreported.
    const bool reported = std::strcmp(sf::math_error_text, report) == 0;
    const long double rel = std::fabs((got - c.expected) / c.expected);
    const long double ulp =
        scale ? std::fabs(got - c.expected) / UlpOf(scale(c.args)) : UlpError(got, c.expected);
    ++s.cases;
    // The comparisons are written so that a NaN takes the place of the worst (or best) figure.
    if (reported) {
      ++s.reported;
      // Starts at infinity and keeps the smallest error, showing how accurate a result was still
      // reported.
      if (!(rel >= s.best_reported_rel)) s.best_reported_rel = rel;
    } else {
      if (!(ulp <= s.worst_unreported)) {
        s.worst_unreported = ulp;
        std::string text = "(";
        char buffer[96];
        for (std::size_t i = 0; i < c.args.size(); ++i) {
          // Hex floats give the arguments exactly: 1.0 and 2.5 become "(0x1p+0, 0x1.4p+1".
          std::snprintf(buffer, sizeof buffer, "%s%a", i ? ", " : "", c.args[i]);
          text += buffer;
        }
        std::snprintf(buffer, sizeof buffer, "): expected %.17Lg, got %.17g", c.expected, got);
        s.worst = text + buffer;
      }
      if (!(rel <= s.worst_unreported_rel)) s.worst_unreported_rel = rel;
    }
  }
  std::printf(
      "[ measured ] %s%s: %d cases, %d reported; unreported max %.3g %s (relative %.3g); "
      "reported min relative %.3g\n",
      name.c_str(),
      label.c_str(),
      s.cases,
      s.reported,
      static_cast<double>(s.worst_unreported),
      scale ? "ulp of scale" : "ulp",
      static_cast<double>(s.worst_unreported_rel),
      static_cast<double>(s.best_reported_rel));
  return s;
}

}  // namespace sf::test
