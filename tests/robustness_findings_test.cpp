// Findings of the library fuzzer and of the extremes table, as regression cases: each row is an
// argument where a routine once gave a NaN (or another value) that no rule allows.
#include <vector>

#include "sfcalc.h"
#include "support/test_support.h"

namespace {

using sf::test::kInf;
using sf::test::kNaN;

struct Finding {
  const char* call;
  double got;
  double want;  // compared by bits, NaNs by being NaN
};

TEST(Findings, LimitsAndNaNArguments) {
  const std::vector<Finding> findings = {
      // The modified Bessel functions tend to +inf (I1: with the sign of x) without a report.
      {"I0(inf)", sf::I0(kInf), kInf},
      {"I0(-inf)", sf::I0(-kInf), kInf},
      {"I1(inf)", sf::I1(kInf), kInf},
      {"I1(-inf)", sf::I1(-kInf), -kInf},
      // A NaN parameter gives a NaN, whatever the amplitude (it gave phi with a Sqrt report).
      {"Ellik(0, NaN)", sf::Ellik(0.0, kNaN), kNaN},
      {"Ellik(1e-300, NaN)", sf::Ellik(1e-300, kNaN), kNaN},
      {"Ellie(1e-300, NaN)", sf::Ellie(1e-300, kNaN), kNaN},
      {"Ellie(2, NaN)", sf::Ellie(2.0, kNaN), kNaN},
  };
  for (const Finding& f : findings) {
    SCOPED_TRACE(f.call);
    if (f.want != f.want) {
      EXPECT_NE(f.got, f.got) << sf::test::Show(f.got);
    } else {
      EXPECT_SAME(f.want, f.got);
    }
  }
}

}  // namespace
