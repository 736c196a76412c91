// Accuracy of the Bessel functions of integer order against the mpmath tables of
// tools/refdata/bessel_int.py: in ULPs of the true value, or, near the zeros of the oscillating
// functions, in ULPs of the envelope sqrt(2/(pi x)). Each bound sits just above the measured
// maximum, written beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "mathlib/library.h"
#include "support/reference_table.h"

namespace {

using Args = std::vector<double>;
using sf::test::ExpectTableWithin;

// sqrt(2/(pi x)) at the table's last argument, the point.
double Envelope(const Args& a) {
  return std::sqrt(2 / (std::numbers::pi * a.back()));
}

struct Case {
  const char* table;
  sf::test::Routine routine;
  double bound;
  bool against_envelope;
};

void ExpectAll(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    ExpectTableWithin(
        c.table, c.routine, c.bound, c.against_envelope ? sf::test::Scale(Envelope) : nullptr);
  }
}

const auto j0 = [](const Args& a) { return sf::J0(a[0]); };
const auto j1 = [](const Args& a) { return sf::J1(a[0]); };
const auto y0 = [](const Args& a) { return sf::Y0(a[0]); };
const auto y1 = [](const Args& a) { return sf::Y1(a[0]); };
const auto jn = [](const Args& a) { return sf::Jn(static_cast<int>(a[0]), a[1]); };
const auto yn = [](const Args& a) { return sf::Yn(static_cast<int>(a[0]), a[1]); };
const auto kn = [](const Args& a) { return sf::Kn(static_cast<int>(a[0]), a[1]); };

TEST(BesselIntAccuracy, J0) {
  ExpectAll({
      {"j0_small", j0, 8, false},    // measured 7.48 ulp
      {"j0_tiny", j0, 3.5, false},   // measured 3.32 ulp
      {"j0_mid", j0, 34, false},     // measured 32.1 ulp
      {"j0_zeros", j0, 8.25, true},  // measured 7.75 ulp of the envelope
  });
}

TEST(BesselIntAccuracy, J1) {
  ExpectAll({
      {"j1_small", j1, 8, false},  // measured 7.42 ulp
      {"j1_tiny",
       j1,
       55,
       false},  // measured 52.5 ulp, at the subnormal J1(1e-310); 2 ulp for normal results
      {"j1_mid", j1, 38, false},    // measured 35.5 ulp
      {"j1_zeros", j1, 8.5, true},  // measured 7.83 ulp of the envelope
  });
}

TEST(BesselIntAccuracy, Y0) {
  ExpectAll({
      {"y0_small", y0, 43, false},   // measured 40.5 ulp
      {"y0_tiny", y0, 2.5, false},   // measured 2.27 ulp
      {"y0_mid", y0, 33, false},     // measured 31.0 ulp
      {"y0_zeros", y0, 14.5, true},  // measured 13.5 ulp of the envelope
  });
}

TEST(BesselIntAccuracy, Y1) {
  ExpectAll({
      {"y1_small", y1, 34, false},   // measured 32.0 ulp
      {"y1_tiny", y1, 1.75, false},  // measured 1.59 ulp
      {"y1_mid", y1, 36, false},     // measured 34.1 ulp
      {"y1_zeros", y1, 9, true},     // measured 8.46 ulp of the envelope
  });
}

TEST(BesselIntAccuracy, Jn) {
  ExpectAll({
      {"jn_orders", jn, 150, false},  // measured 142 ulp
      {"jn_far", jn, 2e4, false},     // measured 1.86e4 ulp
      {"jn_zeros", jn, 290, true},    // measured 270 ulp of the envelope
      {"jn_high", jn, 1e4, false},    // measured 9.42e3 ulp
      {"jn_deep", jn, 175, false},    // measured 165 ulp
  });
}

TEST(BesselIntAccuracy, Yn) {
  ExpectAll({
      {"yn_orders", yn, 310, false},  // measured 293 ulp
      {"yn_far", yn, 2.1e4, false},   // measured 1.96e4 ulp
      {"yn_zeros", yn, 290, true},    // measured 272 ulp of the envelope
      {"yn_high", yn, 1e4, false},    // measured 9.51e3 ulp
  });
}

TEST(BesselIntAccuracy, I0AndI1) {
  const auto i0 = [](const Args& a) { return sf::I0(a[0]); };
  const auto i1 = [](const Args& a) { return sf::I1(a[0]); };
  ExpectAll({
      {"i0_small", i0, 4, false},     // measured 3.79 ulp
      {"i0_large", i0, 3.25, false},  // measured 3.04 ulp
      {"i0_tiny", i0, 2.25, false},   // measured 2.00 ulp
      {"i1_small", i1, 11, false},    // measured 10.5 ulp
      {"i1_large", i1, 2.75, false},  // measured 2.47 ulp
      {"i1_tiny", i1, 5.75, false},   // measured 5.37 ulp
  });
}

TEST(BesselIntAccuracy, K0AndK1) {
  const auto k0 = [](const Args& a) { return sf::K0(a[0]); };
  const auto k1 = [](const Args& a) { return sf::K1(a[0]); };
  ExpectAll({
      {"k0_small", k0, 8.75, false},  // measured 8.30 ulp
      {"k0_tiny", k0, 6.25, false},   // measured 5.81 ulp
      {"k0_large", k0, 3.1, false},   // measured 2.88 ulp
      {"k1_small", k1, 8, false},     // measured 7.62 ulp
      {"k1_tiny", k1, 1.4, false},    // measured 1.27 ulp
      {"k1_large", k1, 3.9, false},   // measured 3.67 ulp
  });
}

TEST(BesselIntAccuracy, Kn) {
  ExpectAll({
      {"kn_series_low", kn, 20.5, false},     // measured 19.4 ulp
      {"kn_asymptotic_far", kn, 5.2, false},  // measured 4.89 ulp
  });
}

}  // namespace
