// Airy functions Ai, Ai', Bi, Bi' (the internal routine behind the large-order Bessel expansions):
// accuracy against mpmath over each of the four ranges, and the range switches.
#include <gtest/gtest.h>

#include <cmath>

#include "bessel/airy_internal.h"
#include "foundations/constants.h"
#include "foundations/math_error.h"
#include "support/test_support.h"

namespace {

using sf::test::ExpectTableWithin;
using sf::test::SameBits;

struct AiryValues {
  double ai, aip, bi, bip;
  int status;
};

AiryValues Eval(double x) {
  AiryValues v{};
  v.status = sf::Airy(x, &v.ai, &v.aip, &v.bi, &v.bip);
  return v;
}

// Table rows are (which, x[, scale]) with which = 0 Ai, 1 Ai', 2 Bi, 3 Bi'.
double Which(const std::vector<double>& a) {
  const AiryValues v = Eval(a[1]);
  const double values[] = {v.ai, v.aip, v.bi, v.bip};
  return values[static_cast<int>(a[0])];
}
using sf::test::ScaleColumn;

// x < -2.09: errors against the modulus sqrt(Ai^2 + Bi^2) (or of the derivatives). Below -10
// the phase zeta + pi/4 (zeta = 2/3 |x|^(3/2)) is carried in extended precision: rounded to a
// double, half an ulp of zeta = 666 at x = -100 would be some 2400 ulp of the modulus.
TEST(Airy, OscillatoryRangeAgainstModulus) {
  ExpectTableWithin("airy_oscillatory_near", Which, 100, ScaleColumn);  // measured 69.1 ulp
  ExpectTableWithin("airy_oscillatory_far", Which, 6, ScaleColumn);     // measured 3.19 ulp
}

// -2.09 <= x < 2.09: relative, against half the modulus near the zeros of Ai' and Bi.
TEST(Airy, SeriesRange) {
  ExpectTableWithin("airy_series", Which, 150, ScaleColumn);  // measured 122 ulp
}

// x >= 2.09: relative. The error of exp(+-zeta) is zeta times that of zeta itself: above 12
// zeta is carried in extended precision, and exp takes its tail as a first-order correction.
TEST(Airy, ExponentialRange) {
  ExpectTableWithin("airy_exponential_near", Which, 60);  // measured 46.8 ulp
  ExpectTableWithin("airy_exponential_far", Which, 7);    // measured 4.29 ulp
}

TEST(Airy, OverflowGuardAbove103892) {
  const AiryValues at = Eval(103.892);
  EXPECT_EQ(at.status, 0);
  EXPECT_GT(at.ai, 0);
  EXPECT_LT(at.bi, sf::NUM_MAX);
  for (double x : {std::nextafter(103.892, 200.0), 150.0, 1e300, sf::INF_VALUE}) {
    SCOPED_TRACE(x);
    sf::math_error_text[0] = '\0';
    const AiryValues v = Eval(x);
    EXPECT_EQ(v.status, -1);
    EXPECT_TRUE(SameBits(v.ai, 0.0));
    EXPECT_TRUE(SameBits(v.aip, 0.0));
    EXPECT_EQ(v.bi, sf::NUM_MAX);
    EXPECT_EQ(v.bip, sf::NUM_MAX);
    EXPECT_STREQ(sf::math_error_text, "");  // nothing is reported
  }
}

TEST(Airy, ValuesAtZeroAreTheConstants) {
  const AiryValues v = Eval(0);
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(v.ai, 0.3550280538878172);
  EXPECT_EQ(v.aip, -0.2588194037928068);
  EXPECT_EQ(v.bi, 1.7320508075688772 * 0.3550280538878172);
  EXPECT_EQ(v.bip, 1.7320508075688772 * 0.2588194037928068);
}

}  // namespace
