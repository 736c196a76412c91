// Findings of the library fuzzer and of the extremes table, as regression cases: each row is an
// argument where a routine once gave a NaN (or another value) that no rule allows.
#include <cmath>
#include <limits>
#include <vector>

#include "mathlib/library.h"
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
      // 2F1 is symmetric in a and b, also where (1-x)^(-a) alone would underflow (it gave -0).
      {"Hyp2F1(2, 1, 0.5, -1e200)", sf::Hyp2F1(2, 1, 0.5, -1e200), sf::Hyp2F1(1, 2, 0.5, -1e200)},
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

// Far below -1 the parts of 2F1's connection formula left the double range although the value
// need not (NaN without a report, or a false overflow): the smaller of a and b in the prefactor
// keeps them in range.
TEST(Findings, Hyp2F1FarBelowMinusOne) {
  EXPECT_LE(sf::test::UlpsApart(sf::Hyp2F1(31, 0.5, 1, -1e20), 1.02578173008569514812e-11), 4);
  EXPECT_LE(sf::test::UlpsApart(sf::Hyp2F1(31, 1e-17, 1, -1e10), 0.99999999999999972979), 4);
  EXPECT_LE(sf::test::UlpsApart(sf::Hyp2F1(31, 0.5, 1, -1e300), 1.02578173008569512120e-151), 4);
  // Large c against a and b, where the connection formula's parts go wrong unseen (it gave
  // -3.6e18): the series in x/(x - 1) first.
  EXPECT_LE(sf::test::UlpsApart(sf::Hyp2F1(2, -0.5, 101.73048019500108, -2), 1.0193831890930928125),
            8);
}

// 2F1 is symmetric in a and b. With one parameter below 1e-300 at x near -2^31 the value is 1
// to rounding (one order gave 1.1, no report); with b and c near 2^31, c - b an integer, the
// rounding of c - a - b in Euler's power moved the value by 5e-8 in one order; with subnormal a
// and c the double-double sums moved it by 4e-8.
TEST(Findings, Hyp2F1SymmetricInAAndB) {
  const struct {
    double a, b, c, x;
    long double want;
  } findings[] = {
      {2.004790093475287e-306, 0.097665111391905091, 103.83037230894706, -2238469732.7990146, 1},
      {2.3643497400861947e-315, -8.0524003311759422, 111.86141956226859, -3857329489.0197906, 1},
      {-651.90456665433862,
       2147483649,
       2147483648,
       -0.49999999892525954,
       6.2329804886398019696e+114L},
      {-53.222078578424068, 2147483648, 2147483628, -0.50000000000008626, 2354739658.1982396549L},
      {1111.4112681679981,
       2147483649,
       2147483648,
       -0.49999999999690814,
       1.950699558599423525959e-196L},
      // A subnormal a and c: the double-double sums lost a's low parts in one order.
      {-4.9406564584124654e-324,
       -56.870336674218812,
       2.2250738585072014e-308,
       -0.5,
       0.9999977048587774254L},
  };
  for (const auto& f : findings) {
    SCOPED_TRACE(testing::Message()
                 << "Hyp2F1(" << f.a << ", " << f.b << ", " << f.c << ", " << f.x << ")");
    for (bool swap : {false, true}) {
      sf::math_error_text[0] = '\0';
      const double got = swap ? sf::Hyp2F1(f.b, f.a, f.c, f.x) : sf::Hyp2F1(f.a, f.b, f.c, f.x);
      EXPECT_STREQ(sf::math_error_text, "");
      EXPECT_LE(sf::test::UlpError(got, f.want), 200) << swap;
    }
  }
}

// Where e^x overflows but I0 and I1 do not yet, where x/2 is subnormal in K0, and where x^2
// overflows in the Lorentzian while 1/x^2 is a subnormal: they gave inf, 5e-4 relative errors
// and 0.
TEST(Findings, EdgesOfTheRange) {
  const struct {
    const char* call;
    double got;
    long double want;
  } findings[] = {
      {"I0(712.65)", sf::I0(712.65), 4.726184580469861558056934e+307L},
      {"I1(-713.9)", sf::I1(-713.9), -1.647000449923234376349406e+308L},
      {"K0(1.5e-323)", sf::K0(1.5e-323), 743.4573911483715650715228L},
      {"K0(1e-310)", sf::K0(1e-310), 713.9173103438125775494553L},
      // Gamma between -171.62 and -170.6, where the reflection's product overflowed (it gave 0)
      {"Gamma(-171.04470210710861)", sf::Gamma(-171.04470210710861), 1.4369561308845358354e-308L},
      // J_480 at a subnormal value (it gave NaN without a report)
      {"Jv(480, 81.317647058823525)", sf::Jv(480, 81.317647058823525), 4.1887843279253616003e-310L},
  };
  for (const auto& f : findings) {
    SCOPED_TRACE(f.call);
    EXPECT_LE(sf::test::UlpError(f.got, f.want), 4);
  }
  EXPECT_SAME(std::numeric_limits<double>::infinity(), sf::I0(714.5));
  EXPECT_LE(std::fabs(sf::Lorentzian(1e155) - 1e-310), 0x1p-1074);
}

// A Struve order that rounds to an integer in v - 1 reaches a negative x that no form covers: it
// gave a NaN without a report, and now reports the total loss. (An order below 2^-70 is the
// order 0 there, and an infinite one 0 or a domain error.)
TEST(Findings, NaNsComeWithAReport) {
  const struct {
    const char* call;
    double (*run)();
    const char* report;
  } findings[] = {
      {"Struve(-inf, 2)", [] { return sf::Struve(-sf::test::kInf, 2.0); }, "struve domain error"},
      {"Struve(-131071.99999999999, -7.76)",
       [] { return sf::Struve(-131071.99999999999, -7.7609329819897539); },
       "struve domain error"},
      {"Hyp2F1(32, 1e300, 31, -1.5e-5)",
       [] { return sf::Hyp2F1(32, 1e300, 31, -1.5258799439444092e-05); },
       "hyp2f1 total loss of precision error"},
      {"Struve(3e-17, -1e300)",
       [] { return sf::Struve(3e-17, -1e300); },
       "struve total loss of precision error"},
  };
  for (const auto& f : findings) {
    SCOPED_TRACE(f.call);
    sf::math_error_text[0] = '\0';
    const double got = f.run();
    EXPECT_NE(got, got) << sf::test::Show(got);
    EXPECT_STREQ(sf::math_error_text, f.report);
  }
  EXPECT_SAME(-1.4165260133038584e-308,
              sf::Struve(2.2250738585072014e-308, -2.2250738585072014e-308));
}

}  // namespace
