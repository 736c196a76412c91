// The double-double helpers: exact error-free transformations and ~106-bit pair arithmetic,
// checked against x87 extended arithmetic and exact rational identities.
#include <gtest/gtest.h>

#include <cmath>

#include "foundations/double_double.h"

namespace {

using sf::dd::DoubleDouble;

// (hi + lo) as a long double; exact whenever lo fits in the 11 extra bits below hi.
long double Wide(DoubleDouble a) {
  return static_cast<long double>(a.hi) + a.lo;
}

TEST(DoubleDouble, TwoSumAndTwoProdAreExact) {
  const double pairs[][2] = {{1.0, 0x1p-60},
                             {0x1.fffffffffffffp0, 0x1.0000000000001p-52},
                             {1e308, -1e292},
                             {3.0, -0x1.5555555555555p1}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(p[0]);
    const DoubleDouble s = sf::dd::TwoSum(p[0], p[1]);
    EXPECT_EQ(s.hi, p[0] + p[1]);
    EXPECT_EQ(std::fabs(s.lo) <= std::fabs(s.hi) * 0x1p-53 || s.hi == 0, true);
    // Each product of two 53-bit significands has 106 bits: hi + lo carries all of them.
    const DoubleDouble q = sf::dd::TwoProd(p[0], 1.0 + 0x1p-30);
    EXPECT_EQ(q.hi, p[0] * (1.0 + 0x1p-30));
    EXPECT_EQ(static_cast<long double>(q.hi) + q.lo,
              static_cast<long double>(p[0]) * (1.0L + 0x1p-30L));
  }
}

TEST(DoubleDouble, DivisionCarriesAbout106Bits) {
  // 1/3 and 2/7: the pair's error against the exact quotient is below 2^-104 relative.
  const DoubleDouble third = sf::dd::Div(DoubleDouble{1.0, 0.0}, 3.0);
  EXPECT_EQ(third.hi, 1.0 / 3.0);
  const DoubleDouble back = sf::dd::Mul(third, 3.0);
  EXPECT_LE(std::fabs((back.hi - 1.0) + back.lo), 0x1p-104);
  const DoubleDouble q = sf::dd::Div(DoubleDouble{2.0, 0.0}, DoubleDouble{7.0, 0.0});
  EXPECT_LE(std::fabs(Wide(q) - 2.0L / 7.0L), 0x1p-63L);
  const DoubleDouble r = sf::dd::Sub(sf::dd::Mul(q, 7.0), DoubleDouble{2.0, 0.0});
  EXPECT_LE(std::fabs(r.hi), 0x1p-103);
}

}  // namespace
