// Every public routine on every combination of the awkward arguments (tests/data/extremes.tsv,
// from tools/extremes.py), each result judged by the rules of the accuracy contract for
// arguments outside the measured segments:
//   - within 450 units of the scale, with or without a report; or
//   - the precision-loss report and within 1e-8 of the truth in the same units; or
//   - another report (total loss, domain, singularity, overflow, underflow): a failure row;
//   - where the truth overflows, an infinity of its sign (or NUM_MAX with a report); where it
//     underflows below the subnormals, zero or the least subnormal;
//   - where there is no real value, a NaN, an infinity or a report; where no trusted reference
//     could be had, a NaN or an infinity only with a report;
//   - a NaN argument gives a NaN, except where a failure row gives a value.
// A finite wrong number without a report is never accepted.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/library_calls.h"
#include "support/reference_table.h"
#include "support/test_support.h"

namespace {

using sf::fuzz::Routine;
using sf::fuzz::Shape;

constexpr double kBound = 450;
constexpr double kLossBound = 1e-8;

// The failure rows that give a value for a NaN argument: the sine and cosine integrals and their
// hyperbolic pair treat a NaN as zero (0 and -NUM_MAX).
struct Row;
bool NanGivesValue(const Row& row);

struct Row {
  std::string name;
  int order = 0;
  double args[4] = {};
  std::string kind;
  long double truth = 0;
  long double scale = 0;
  std::string text;  // the row as read, for the message
};

std::vector<Row> ReadRows() {
  std::map<std::string, const Routine*> routines;
  for (const Routine& r : sf::fuzz::Routines()) routines[r.name] = &r;
  std::vector<Row> rows;
  std::ifstream in(std::string(SFCALC_TEST_DATA_DIR) + "/extremes.tsv");
  EXPECT_TRUE(in) << "cannot read extremes.tsv";
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f;
    std::istringstream fields(line);
    for (std::string w; std::getline(fields, w, '\t');) f.push_back(w);
    Row row;
    row.text = line;
    row.name = f.at(0);
    const auto it = routines.find(row.name);
    if (it == routines.end()) {
      ADD_FAILURE() << "unknown routine: " << line;
      continue;
    }
    const Routine& r = *it->second;
    std::size_t i = 1;
    if (r.shape == Shape::ND) row.order = std::stoi(f.at(i++));
    for (int k = 0; k < sf::fuzz::ArgumentCount(r.shape); ++k)
      row.args[k] = std::strtod(f.at(i++).c_str(), nullptr);
    row.kind = f.at(i++);
    if (row.kind == "real") {
      row.truth = std::strtold(f.at(i).c_str(), nullptr);
      row.scale = std::strtold(f.at(i + 1).c_str(), nullptr);
    }
    rows.push_back(row);
  }
  return rows;
}

bool NanGivesValue(const Row& row) {
  const std::string& name = row.name;
  return name == "Si" || name == "Ci" || name == "Shi" || name == "Chi" ||
         // the reciprocals of the platform's cos, sin and tan report an overflow and give
         // NUM_MAX when the denominator is zero or not a number
         name == "Sec" || name == "Csc" || name == "Cot" ||
         // x^0 is 1 for every x, a NaN included, as IEEE 754's pow has it
         (name == "Pow" && row.args[1] == 0);
}

// The failure rows that give a finite value, without a report, where the truth is infinite: Ci
// and Chi at 0 give -NUM_MAX, their logarithmic pole kept finite.
bool SpecifiedPoleValue(const Row& row, double got) {
  return (row.name == "Ci" || row.name == "Chi") && row.args[0] == 0 && got == -sf::NUM_MAX;
}

// The failure rows of 2F1 that give the value of another function: c = a or c = b is the
// binomial series (1-x)^(-b) or (1-x)^(-a), whatever else holds (the rows apply before the
// poles in c are looked at); a or b within 1e-13 of a non-positive integer counts as that
// integer where c is a non-positive integer or x >= 1 (a polynomial, or the pole).
bool SpecifiedHyp2F1Row(const Row& row, const std::string& report) {
  if (row.name != "Hyp2F1") return false;
  const double a = row.args[0], b = row.args[1], c = row.args[2], x = row.args[3];
  if (x < 1 && (a == c || b == c)) return true;
  auto near_non_positive_integer = [](double v) {
    return v <= 0.5 && std::fabs(v - std::round(v)) < 1e-13;
  };
  const bool c_pole = c <= 0 && std::round(c) == c;
  return (c_pole || x >= 1) && (near_non_positive_integer(a) || near_non_positive_integer(b)) &&
         report.empty();
}

// Why the result breaks the rules, or the empty text when it keeps them.
std::string Judge(const Row& row, double got, const std::string& report) {
  const bool reported = !report.empty();
  const bool loss = report.find("partial loss") != std::string::npos;
  if (row.kind == "nan") {
    if (std::isnan(got) || NanGivesValue(row)) return "";
    return "a NaN argument gives a number";
  }
  if (row.kind == "none") {
    if (std::isnan(got) || std::isinf(got) || reported || SpecifiedPoleValue(row, got)) return "";
    return "a finite number without a report where there is no real value";
  }
  if (row.kind == "unknown") {
    if ((std::isnan(got) || std::isinf(got)) && !reported) return "a NaN or infinity unreported";
    return "";
  }
  const long double t = row.truth;
  if (reported && !loss && !std::isnan(got) && !std::isinf(got) && std::fabs(t) <= sf::NUM_MAX &&
      std::fabs(static_cast<long double>(got) - t) <= kBound * sf::test::UlpOf(row.scale))
    return "";
  if (reported && !loss) return "";                   // a failure row's value with its report
  if (std::isinf(t) || std::fabs(t) > sf::NUM_MAX) {  // the truth overflows
    if (std::isinf(got) && std::signbit(got) == std::signbit(t)) return "";
    if (std::fabs(got) == sf::NUM_MAX && std::signbit(got) == std::signbit(t) && reported)
      return "";
    return "the truth overflows";
  }
  if (std::fabs(t) < 0x1p-1075L && std::fabs(got) <= 0x1p-1074) return "";  // underflow to 0
  if (std::isnan(got)) return reported ? "" : "NaN without a report";
  const long double error =
      std::fabs(static_cast<long double>(got) - t) / sf::test::UlpOf(row.scale);
  if (error <= kBound) return "";
  if (loss) {
    if (std::fabs(static_cast<long double>(got) - t) <= kLossBound * row.scale) return "";
    return "beyond 1e-8 with the precision-loss report";
  }
  return "wrong without a report (" + std::to_string(static_cast<double>(error)) + " units)";
}

TEST(Extremes, EveryResultKeepsTheContract) {
  const std::vector<Row> rows = ReadRows();
  EXPECT_GT(rows.size(), 10000u);
  std::map<std::string, int> failures;
  int shown = 0;
  for (const Row& row : rows) {
    const Routine& r = *[&] {
      for (const Routine& x : sf::fuzz::Routines())
        if (row.name == x.name) return &x;
      return &sf::fuzz::Routines()[0];
    }();
    sf::math_error_text[0] = '\0';
    const double got = sf::fuzz::Evaluate(r, row.order, row.args);
    const std::string report = sf::math_error_text;
    const std::string why = Judge(row, got, report);
    if (why.empty() || SpecifiedHyp2F1Row(row, report)) continue;
    ++failures[row.name];
    std::ostringstream message;
    message << row.text << "\n  got " << sf::test::Show(got) << " report \"" << report
            << "\": " << why;
    if (++shown <= 50) ADD_FAILURE() << message.str();
    std::printf("[ extremes failure ] %s\n", message.str().c_str());
  }
  for (const auto& [name, count] : failures)
    std::printf("[ extremes ] %s: %d\n", name.c_str(), count);
}

}  // namespace
