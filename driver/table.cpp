// --table: expressions evaluated over the points of a variable, one row per point, in aligned
// columns or as CSV (RFC 4180). Every cell is written, whatever happens in it, so that no
// column ever shifts: a status code gives "nan", a math error keeps the routine's value, and
// both give a numbered message on standard error.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <sfcalc/evaluate.h>

#include "driver/format.h"
#include "driver/options.h"
#include "driver/output.h"
#include "driver/reporter.h"
#include "driver/session.h"

namespace sf::console {

namespace {

constexpr long MAX_ROWS = 1000000;
constexpr double GRID_TOLERANCE = 1e-12;  // relative: the end is on the grid within it

struct Range {
  std::string variable;
  double start = 0.0;
  double end = 0.0;
  double step = 0.0;
  long last = 0;  // the points are start + i*step for i = 0 .. last
  bool end_on_grid = false;
};

bool IsName(const std::string& name) {
  if (name.empty() || name.size() > 20 || !std::isalpha(static_cast<unsigned char>(name[0])))
    return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// The value of a bound of --over, an expression of the extended language.
bool Bound(const std::string& text, double* value) {
  Calculator calc;
  calc.SetLanguage(Language::kExtended);
  int position = 0;
  return calc.Evaluate(text.c_str(), value, &position) == STATUS_OK && std::isfinite(*value);
}

// Reads VAR=START:END:STEP; false with a message in *error.
bool ParseRange(const std::string& text, Range* range, std::string* error) {
  const std::size_t equals = text.find('=');
  const std::size_t colon1 = text.find(':', equals == std::string::npos ? 0 : equals);
  const std::size_t colon2 = colon1 == std::string::npos ? colon1 : text.find(':', colon1 + 1);
  if (equals == std::string::npos || colon2 == std::string::npos ||
      text.find(':', colon2 + 1) != std::string::npos) {
    *error = "--over takes VAR=START:END:STEP, not '" + text + "'";
    return false;
  }
  range->variable = text.substr(0, equals);
  if (!IsName(range->variable)) {
    *error = "--over: '" + range->variable + "' is not a variable name";
    return false;
  }
  const std::pair<std::string, double*> bounds[] = {
      {text.substr(equals + 1, colon1 - equals - 1), &range->start},
      {text.substr(colon1 + 1, colon2 - colon1 - 1), &range->end},
      {text.substr(colon2 + 1), &range->step},
  };
  for (const auto& [bound, value] : bounds) {
    if (!Bound(bound, value)) {
      *error = "--over: '" + bound + "' is not a finite number";
      return false;
    }
  }
  const double span = range->end - range->start;
  if (range->step == 0.0 || (span != 0.0 && (span > 0) != (range->step > 0))) {
    *error = "--over: a step of " + FormatResult(range->step, 17) + " never goes from " +
             FormatResult(range->start, 17) + " to " + FormatResult(range->end, 17);
    return false;
  }
  // The end is on the grid when the nearest grid point is within the tolerance of it, relative
  // to the largest magnitude in play; otherwise the last point is the last one before it.
  const double steps = span / range->step;  // +inf when the span overflows
  const double nearest = std::round(steps);
  const double scale =
      std::max({std::fabs(range->start), std::fabs(range->end), std::fabs(range->step)});
  range->end_on_grid =
      std::fabs(range->start + nearest * range->step - range->end) <= GRID_TOLERANCE * scale;
  const double last = range->end_on_grid ? nearest : std::floor(steps);
  if (!(last < static_cast<double>(MAX_ROWS))) {  // rows 0 .. last
    *error = "--over gives more than " + std::to_string(MAX_ROWS) + " rows";
    return false;
  }
  range->last = static_cast<long>(last);
  return true;
}

// A CSV field: quoted when it holds a comma, a quote, a carriage return or a newline, with its
// quotes doubled.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

// The widest text a result takes with the given digits ("-1.23456789012e-308").
std::size_t NumberWidth(int digits) {
  return digits == SHORTEST_DIGITS ? 24 : static_cast<std::size_t>(digits) + 7;
}

}  // namespace

int RunTable(const Options& options) {
  Range range;
  std::string error;
  if (!ParseRange(options.over, &range, &error)) {
    Err("sfcalc: %s (sfcalc --help lists the options)\n", error.c_str());
    return 2;
  }
  std::vector<std::string> headers = {range.variable};
  for (std::string text : options.expressions) {
    // An aligned header stays on its line: a line break or tab in a text shows as a blank.
    if (!options.csv)
      for (char& c : text) c = (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
    headers.push_back(text);
  }
  // Aligned columns: each as wide as its header or the widest number, whichever is wider,
  // numbers and headers right-aligned, two blanks between columns.
  std::vector<std::size_t> widths;
  for (const std::string& h : headers)
    widths.push_back(std::max(h.size(), NumberWidth(options.digits)));
  const char* line_end = options.csv ? "\r\n" : "\n";
  auto write_row = [&](const std::vector<std::string>& cells) {
    std::string row;
    for (std::size_t c = 0; c < cells.size(); ++c) {
      if (options.csv) {
        row += (c > 0 ? "," : "") + CsvField(cells[c]);
      } else {
        if (c > 0) row += "  ";
        row += std::string(widths[c] - std::min(widths[c], cells[c].size()), ' ') + cells[c];
      }
    }
    OutText(row + line_end);
  };
  write_row(headers);

  Reporter reporter(options.digits);
  bool failed = false;
  // A failing column is told in full (caret, suggestion) the first time only, then briefly.
  std::vector<bool> told(options.expressions.size(), false);
  for (long i = 0; i <= range.last && !IoFailed(); ++i) {
    const double x = (i == range.last && range.end_on_grid)
                         ? range.end
                         : range.start + static_cast<double>(i) * range.step;
    const std::string x_text = FormatResult(x, options.digits);
    // A table of fifty variables of the expressions' own leaves none for the range's: its cells
    // then fail with the unknown variable.
    reporter.calculator().SetVariable(range.variable.c_str(), x);
    std::vector<std::string> cells = {x_text};
    for (std::size_t c = 0; c < options.expressions.size(); ++c) {
      const std::string prefix =
          std::to_string(c + 1) + " (" + range.variable + " = " + x_text + "): ";
      double value = 0.0;
      const int status = reporter.Evaluate(options.expressions[c], prefix, &value, true, told[c]);
      if (status != STATUS_OK) {
        told[c] = true;
        failed = true;
      }
      cells.push_back(status == STATUS_OK ? FormatResult(value, options.digits) : "nan");
    }
    write_row(cells);
  }
  return failed ? 1 : 0;
}

}  // namespace sf::console
