// Accuracy measurement against reference tables computed with mpmath (tools/refgen.py).
//
// A table is a text file under tests/data: '#' lines of comment, then one case per line, the
// arguments as exact doubles (hex floats) followed by the true value to 30 significant digits.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sf::test {

struct ReferenceCase {
  std::vector<double> args;
  long double expected;
};

// Reads tests/data/<name>.tsv; fails the current test (and returns no case) if it cannot.
std::vector<ReferenceCase> LoadTable(const std::string& name);

// The routine under test, called with the arguments of one case.
using Routine = std::function<double(const std::vector<double>&)>;
// For absolute-error tables: the magnitude against which an error is measured at these
// arguments (the envelope of an oscillating function near its zeros, say).
using Scale = std::function<double(const std::vector<double>&)>;

// One ULP at a true value v: 2^(floor(log2 |v|) - 52), the spacing of the doubles at v
// (2^-1074 in the subnormal range). Every error in ULPs in the tests is measured with it.
long double UlpOf(long double v);

// |got - expected| in ULPs of expected; 0 when both are the same infinity or both NaN.
long double UlpError(double got, long double expected);

struct TableReport {
  int cases = 0;
  long double max_error = 0;  // in ULPs of the true value, or of the scale
  ReferenceCase worst{};
  double worst_got = 0;
  std::string Describe() const;  // the worst case, for the failure message
};

// Worst error of the routine over the table: in ULPs of the true value, or, with a scale, as
// |got - expected| in ULPs of scale(args).
TableReport MeasureTable(const std::string& name, const Routine& routine,
                         const Scale& scale = nullptr);

// Measures the table and asserts that it has cases and that the worst error is at most bound.
void ExpectTableWithin(const std::string& name, const Routine& routine, double bound,
                       const Scale& scale = nullptr);

}  // namespace sf::test
