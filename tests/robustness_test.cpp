// Every function of the table, called with the awkward values of the double range in every
// combination of arguments: each call returns (no crash, no hang) with a defined value. Under the
// sanitizer build this also shows that no call has undefined behaviour (out-of-range conversions
// to int included).
#include <gtest/gtest.h>

#include <vector>

#include "eval/registry.h"
#include "mathlib/library.h"
#include "support/test_support.h"

namespace {

using sf::test::kInf;
using sf::test::kNaN;

const std::vector<double> kValues = {
    0.0,   -0.0, kNaN,  kInf, -kInf,        sf::NUM_MAX,   -sf::NUM_MAX, 4.9e-324, -1e-300,
    1e-20, 0.5,  -0.5,  1.0,  -1.0,         2.0,           -3.0,         7.5,      -12.25,
    100.0, 1e10, -1e10, 3e9,  2147483648.0, -2147483649.0, 1e300,        -1e300,
};
// For three to five arguments the full product would be too long: a smaller set.
const std::vector<double> kFewValues = {
    0.0, kNaN, kInf, -kInf, 1e-300, 0.5, 0.95, -1.0, 2.0, -3.0, 50.0, 1e300, -1e300};

// Calls the entry with every combination of values for its arguments.
void CallAllCombinations(const sf::FunctionEntry& entry) {
  const std::vector<double>& values = entry.argument_count <= 2 ? kValues : kFewValues;
  const int n = entry.argument_count;
  std::vector<std::size_t> index(n, 0);
  double args[sf::MAX_ARGUMENTS] = {};
  for (;;) {
    for (int i = 0; i < n; ++i) args[i] = values[index[i]];
    volatile double result = sf::CallFunction(entry, args);
    (void)result;
    int i = 0;
    while (i < n && ++index[i] == values.size()) index[i++] = 0;
    if (i == n) return;
  }
}

TEST(Robustness, EveryFunctionReturnsOnSpecialValues) {
  for (int i = 0; sf::FunctionName(i)[0] != '\0'; ++i) {
    SCOPED_TRACE(sf::FunctionName(i));
    CallAllCombinations(*sf::FindFunction(sf::FunctionName(i)));
  }
}

}  // namespace
