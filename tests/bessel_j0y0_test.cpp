// J0, J1, Y0 and Y1 against the mpmath tables of tools/refdata/bessel_j0y0.py: over the argument
// segments [0, 5], [5, 1e3], [1e3, 1e8] and [1e8, 2^30] (both signs for J0 and J1) and near the
// zeros up to 2^30, with the error in ULPs of the modulus sqrt(J^2 + Y^2) that each case carries
// as its second argument. Above 1e3 the large-argument forms take the phase from Sin and Cos of
// x itself; up to 1e3 from x - pi/4 (x - 3pi/4) rounded to double, which costs up to 256 units
// of the modulus near 1e3. Above 2^30 Sin and Cos refuse the argument.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mathlib/library.h"
#include "support/reference_table.h"
#include "support/test_support.h"

namespace {

using Args = std::vector<double>;

struct Case {
  const char* table;
  double (*function)(double);
  double bound;  // units of the modulus
};

TEST(BesselJ0Y0, WithinTheirBoundsOfTheModulus) {
  const Case cases[] = {
      {"j0_modulus_unit", sf::J0, 2.8},       // measured 2.57
      {"j0_modulus_mid", sf::J0, 300},        // measured 275
      {"j0_modulus_far", sf::J0, 3},          // measured 2.68
      {"j0_modulus_huge", sf::J0, 2.1},       // measured 1.84
      {"j0_modulus_zeros_mid", sf::J0, 300},  // measured 275
      {"j0_modulus_zeros_far", sf::J0, 1.5},  // measured 1.36
      {"j1_modulus_unit", sf::J1, 2.7},       // measured 2.45
      {"j1_modulus_mid", sf::J1, 200},        // measured 182
      {"j1_modulus_far", sf::J1, 3.1},        // measured 2.84
      {"j1_modulus_huge", sf::J1, 2.7},       // measured 2.41
      {"j1_modulus_zeros_mid", sf::J1, 200},  // measured 180
      {"j1_modulus_zeros_far", sf::J1, 1.2},  // measured 1.05
      {"y0_modulus_unit", sf::Y0, 19.5},      // measured 17.9
      {"y0_modulus_mid", sf::Y0, 290},        // measured 261
      {"y0_modulus_far", sf::Y0, 2.6},        // measured 2.35
      {"y0_modulus_huge", sf::Y0, 3},         // measured 2.70
      {"y0_modulus_zeros_mid", sf::Y0, 300},  // measured 279
      {"y0_modulus_zeros_far", sf::Y0, 1.2},  // measured 1.06
      {"y1_modulus_unit", sf::Y1, 13},        // measured 11.8
      {"y1_modulus_mid", sf::Y1, 200},        // measured 177
      {"y1_modulus_far", sf::Y1, 3.9},        // measured 3.53
      {"y1_modulus_huge", sf::Y1, 2.5},       // measured 2.20
      {"y1_modulus_zeros_mid", sf::Y1, 200},  // measured 183
      {"y1_modulus_zeros_far", sf::Y1, 1.4},  // measured 1.23
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    const auto f = c.function;
    sf::test::ExpectTableWithin(
        c.table,
        [f](const Args& a) { return f(a[0]); },
        c.bound,
        [](const Args& a) { return a[1]; });
  }
}

// 2^30 is the last argument that Sin and Cos of x accept: the next double above it is a total
// loss of precision, with 0 and the report of the later of the two calls.
TEST(BesselJ0Y0, TotalLossAbove2To30) {
  const double above = std::nextafter(0x1p30, 1e300);
  sf::test::ExpectFailures(std::vector<sf::test::CallRow>{
      {SF_CALL(sf::J0(above)), "Sin total loss of precision error", 0.0},
      {SF_CALL(sf::J0(-above)), "Sin total loss of precision error", 0.0},
      {SF_CALL(sf::J1(above)), "Sin total loss of precision error", 0.0},
      {SF_CALL(sf::J1(-above)), "Sin total loss of precision error", -0.0},
      {SF_CALL(sf::Y0(above)), "Cos total loss of precision error", 0.0},
      {SF_CALL(sf::Y1(above)), "Cos total loss of precision error", 0.0},
  });
}

}  // namespace
