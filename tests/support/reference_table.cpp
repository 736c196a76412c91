// Reading reference tables and measuring errors in ULPs.
#include "support/reference_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace sf::test {

namespace {

// The whole of word as a double (hex floats included) or long double; false if any of it is
// not part of the number.
bool ParseWhole(const std::string& word, double* value) {
  char* end = nullptr;
  *value = std::strtod(word.c_str(), &end);
  // The number must end where the word ends: "1.5x" stops at the x and is refused. An empty word
  // also ends at its terminator, so it needs its own test.
  return !word.empty() && *end == '\0';
}

// Used for the expected value, which keeps the extra digits of a long double where that type is
// wider than double.
bool ParseWhole(const std::string& word, long double* value) {
  char* end = nullptr;
  *value = std::strtold(word.c_str(), &end);
  return !word.empty() && *end == '\0';
}

}  // namespace

std::vector<ReferenceCase> LoadTable(const std::string& name) {
  const std::string path = std::string(SFCALC_TEST_DATA_DIR) + "/" + name + ".tsv";
  std::ifstream in(path);
  std::vector<ReferenceCase> cases;
  if (!in) {
    ADD_FAILURE() << "cannot read reference table " << path;
    return cases;
  }
  std::string line;
  std::size_t columns = 0;  // of the first case; every case must have as many
  // Skipped lines are counted too, so the number in a failure message is the line in the file.
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::vector<std::string> words;
    for (std::string w; fields >> w;) words.push_back(w);
    if (columns == 0) columns = words.size();
    // Two columns are the least a case can have: one argument and the true value.
    if (words.size() < 2 || words.size() != columns) {
      ADD_FAILURE() << path << ":" << number << ": " << words.size() << " columns, not "
                    << std::max<std::size_t>(columns, 2) << ": " << line;
      continue;
    }
    ReferenceCase c;
    bool ok = ParseWhole(words.back(), &c.expected);
    // Leaves out the last word, already read as the expected value, and stops at the first word
    // that is no number.
    for (std::size_t i = 0; ok && i + 1 < words.size(); ++i) {
      double arg = 0;
      ok = ParseWhole(words[i], &arg);
      c.args.push_back(arg);
    }
    if (!ok) {
      ADD_FAILURE() << path << ":" << number << ": not a number in: " << line;
      continue;
    }
    cases.push_back(c);
  }
  return cases;
}

long double UlpOf(long double v) {
  int k = 0;
  std::frexp(v, &k);  // |v| = m 2^k, 0.5 <= m < 1: a double there has ulp 2^(k-53)
  // frexp gives the exponent 0 for zero, which would mean 2^-53; -1021 leads to 2^-1074, the least
  // subnormal.
  if (v == 0) k = -1021;
  // Subnormals share one spacing: 2^-1070 has k = -1069, which would give 2^-1122, so k is raised
  // to -1021.
  if (k - 53 < -1074) k = -1074 + 53;
  // A long double beyond the double range is measured with the ulp of the largest doubles, 2^971.
  if (k > 1024) k = 1024;
  return std::ldexp(1.0L, k - 53);
}

long double UlpError(double got, long double expected) {
  if (std::isnan(got) && std::isnan(expected)) return 0;
  // Settled before the subtraction, since inf - inf would be a NaN. Infinities of opposite sign
  // count as an infinite error.
  if (std::isinf(expected) || std::isinf(got)) return (got == expected) ? 0 : INFINITY;
  if (std::isnan(got) || std::isnan(expected)) return INFINITY;
  // Subtracting in long double keeps fractions of an ulp: for a true value of 1 + 2^-54, a result
  // of 1 is off by 0.25.
  return std::fabs((static_cast<long double>(got) - expected) / UlpOf(expected));
}

std::string TableReport::Describe() const {
  std::ostringstream s;
  s << "worst at (";
  char buffer[64];
  for (std::size_t i = 0; i < worst.args.size(); ++i) {
    // Hex floats show the arguments exactly, so the failing call can be repeated bit for bit.
    std::snprintf(buffer, sizeof buffer, "%s%a", i ? ", " : "", worst.args[i]);
    s << buffer;
  }
  std::snprintf(buffer, sizeof buffer, "%.17Lg", worst.expected);
  s << "): expected " << buffer;
  std::snprintf(buffer, sizeof buffer, "%.17g", worst_got);
  s << ", got " << buffer << "; " << static_cast<double>(max_error) << " over " << cases
    << " cases";
  return s.str();
}

TableReport MeasureTable(const std::string& name, const Routine& routine, const Scale& scale) {
  TableReport report;
  for (const ReferenceCase& c : LoadTable(name)) {
    const double got = routine(c.args);
    long double error;
    if (scale) {
      error = std::fabs(static_cast<long double>(got) - c.expected) / UlpOf(scale(c.args));
      // A NaN compares false with everything and would never become the maximum, so it is turned
      // into the worst possible error.
      if (std::isnan(error)) error = INFINITY;
    } else {
      error = UlpError(got, c.expected);
    }
    ++report.cases;
    // The first case is taken even with error 0, so that worst is filled in; later ties keep the
    // earlier case.
    if (error > report.max_error || report.cases == 1) {
      report.max_error = error;
      report.worst = c;
      report.worst_got = got;
    }
  }
  return report;
}

void ExpectTableWithin(const std::string& name, const Routine& routine, double bound,
                       const Scale& scale) {
  const TableReport report = MeasureTable(name, routine, scale);
  // A table that could not be read has a maximum error of 0 and would meet the bound.
  EXPECT_GT(report.cases, 0) << name;
  EXPECT_LE(report.max_error, bound) << name << ": " << report.Describe();
  // Shown on success too, so that bounds can be kept next to what was measured.
  std::printf("[ measured ] %s: max %.3g %s over %d cases\n",
              name.c_str(),
              static_cast<double>(report.max_error),
              scale ? "ulp of scale" : "ulp",
              report.cases);
}

}  // namespace sf::test
