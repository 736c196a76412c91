// Jv and Yv at real orders beyond 500 in magnitude: Debye's expansions below and above the
// turning point x = |v|, the short recurrences from them around it, Hankel's expansion at large
// arguments, the reflection for negative orders; and what huge and infinite orders give.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bessel/bessel.h"
#include "foundations/constants.h"
#include "foundations/math_error.h"
#include "support/test_support.h"

namespace {

using sf::test::ExpectReportAndResult;
using sf::test::ExpectTableWithin;
using sf::test::kInf;
using sf::test::ScaleColumn;
using sf::test::UlpsApart;

double JvOf(const std::vector<double>& a) {
  return sf::Jv(a[0], a[1]);
}
double YvOf(const std::vector<double>& a) {
  return sf::Yv(a[0], a[1]);
}

// Integer, half-integer and other orders of both signs, in ulps of |f| below the turning point
// and of the modulus sqrt(J^2 + Y^2) above it (the tables' last column).
TEST(BesselLargeOrder, JvByRegion) {
  ExpectTableWithin("jv_order_beyond_500_below", JvOf, 4.5, ScaleColumn);  // measured 3.49 ulp
  ExpectTableWithin("jv_order_beyond_500_turning", JvOf, 8, ScaleColumn);  // measured 6.06 ulp
  ExpectTableWithin("jv_order_beyond_500_above", JvOf, 3, ScaleColumn);    // measured 2.05 ulp
  ExpectTableWithin("jv_order_beyond_500_far", JvOf, 3.5, ScaleColumn);    // measured 2.48 ulp
}

TEST(BesselLargeOrder, YvByRegion) {
  ExpectTableWithin("yv_order_beyond_500_below", YvOf, 4.5, ScaleColumn);  // measured 3.25 ulp
  ExpectTableWithin("yv_order_beyond_500_turning", YvOf, 6, ScaleColumn);  // measured 4.55 ulp
  ExpectTableWithin("yv_order_beyond_500_above", YvOf, 3, ScaleColumn);    // measured 1.94 ulp
  ExpectTableWithin("yv_order_beyond_500_far", YvOf, 4.5, ScaleColumn);    // measured 3.24 ulp
}

// The short recurrences around the turning point at higher orders than the tables reach:
// J_v, Y_v and the modulus from mpmath (measured within 6.3 units of the modulus).
TEST(BesselLargeOrder, TurningPointOfHighOrders) {
  const struct {
    double v, x, j, y, modulus;
  } cases[] = {
      {20000.5, 20010.0, 0.02150076493077047574, -0.019025479090189125524, 0.028709784868916610813},
      {-20000.25,
       19990.0,
       0.035397680552825191499,
       -0.01982834554853094657,
       0.040572885967254113476},
      {50000.5,
       50030.0,
       0.018316031187833060382,
       -0.0033797852149312519747,
       0.018625250241882422502},
      {100000.5,
       100000.0,
       0.0095415917781014009056,
       -0.016856823318479363858,
       0.019369937172080912204},
      {-100000.5,
       100040.0,
       0.0016575344133633084697,
       0.01451740639447346062,
       0.014611725043737394761},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.v << ", " << c.x);
    EXPECT_LE(std::abs(sf::Jv(c.v, c.x) - c.j) / (c.modulus * 0x1p-52), 10);
    EXPECT_LE(std::abs(sf::Yv(c.v, c.x) - c.y) / (c.modulus * 0x1p-52), 10);
  }
}

// The integer order 500 itself goes with the larger orders (mpmath: J and its scale, |J| below
// the turning point, the modulus above it); the expansion it replaced was off by 3e4 units.
TEST(BesselLargeOrder, IntegerOrder500) {
  const struct {
    double v, x, j, scale;
  } cases[] = {
      {500.0, 495.0, 0.027131354732573097476, 0.027131354732573097476},
      {500.0, 500.0, 0.056357003281836941079, 0.056357003281836941079},
      {500.0, 505.0, 0.082798837558786095963, 0.090127328518865934253},
      {-500.0, 497.0, 0.037647206037054906447, 0.037647206037054906447},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.v << ", " << c.x);
    EXPECT_LE(std::abs(sf::Jv(c.v, c.x) - c.j) / (c.scale * 0x1p-52), 4);  // measured 2.4
  }
}

// Far below the turning point J underflows to 0 and Y overflows, at every order up to
// infinity; a reflected negative order takes the sign of -sin(a pi) Y_a (or of cos(a pi) Y_a),
// and where that factor vanishes the small J_a instead. Where no phase or value can be had (the
// turning point beyond order 2^31, phases beyond the double-double reach) the total-loss report
// and a NaN.
TEST(BesselLargeOrder, HugeOrdersAndReports) {
  const double big = sf::NUM_MAX;
  const struct {
    bool y;
    double v, x;
    const char* report;
    double result;
  } cases[] = {
      {false, 1e300, 1, "", 0.0},
      {false, sf::NUM_MAX, 1e300, "", 0.0},
      {false, kInf, 5, "", 0.0},
      {false, 1000000000000000.5, 1000, "", 0.0},
      {false, 700.5, 1e-300, "", 0.0},
      {true, 1000000000000000.5, 1000, "Yv overflow error", -big},
      {true, 1e300, 1, "Yv overflow error", -big},
      {true, kInf, 5, "Yv overflow error", -big},
      {true, -kInf, 5, "Yv overflow error", -big},
      {false, -1000.5, 1e-3, "Jv overflow error", big},  // -sin(1000.5 pi) Y = -Y > 0
      {true, -1000.5, 1e-3, "", 0.0},                    // cos(1000.5 pi) = 0: +-J, underflowed
      {true, -1000.25, 1e-3, "Yv overflow error", -big},
      {true, 1000.5, 0, "Yv singularity error", -big},
      {true, -1000.5, 0, "", 0.0},
      {false, 1000.5, 0, "", 0.0},
      {false, 3000000000.5, 3000000000.0, "Jv total loss of precision error", sf::NAN_VALUE},
      {true, 3000000000.5, 3000000000.0, "Yv total loss of precision error", sf::NAN_VALUE},
      {false, 1e300, 1e300, "Jv total loss of precision error", sf::NAN_VALUE},
      {false, 1000000000000000.5, 2e15, "Jv total loss of precision error", sf::NAN_VALUE},
      {true, 1e20, 1.5e20, "Yv total loss of precision error", sf::NAN_VALUE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.y ? "Yv(" : "Jv(") << c.v << ", " << c.x << ")");
    ExpectReportAndResult(
        [&c] { return c.y ? sf::Yv(c.v, c.x) : sf::Jv(c.v, c.x); }, c.report, c.result);
  }
}

// The reflection for negative orders: J_-a = cos(a pi) J_a - sin(a pi) Y_a.
TEST(BesselLargeOrder, NegativeOrdersReflect) {
  // mpmath: J_1000.5(800) = 4.048514748682709485e-43, Y_1000.5(800) = -1.3085914561803895055e39.
  EXPECT_LE(UlpsApart(sf::Jv(-1000.5, 800), 1.3085914561803895055e39), 4);
  EXPECT_LE(UlpsApart(sf::Yv(-1000.5, 800), 4.048514748682709485e-43), 4);
  EXPECT_LE(UlpsApart(sf::Jv(-1000.25, 800), 7.7824243092852856836e38), 4);
  EXPECT_LE(UlpsApart(sf::Yv(-1000.25, 800), -7.7824243092852856836e38), 4);
  // An integer order goes by J_-n = (-1)^n J_n.
  EXPECT_EQ(sf::Jv(-1001, 900), -sf::Jv(1001, 900));
  EXPECT_EQ(sf::Yv(-200001, 1e5), -sf::Yv(200001, 1e5));
}

}  // namespace
