// Elliptic integrals: accuracy against mpmath tables, the error reports and their returned values,
// closed forms at m = 0 and m = 1, symmetry and quasi-periodicity in the amplitude.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "mathlib/library.h"
#include "support/test_support.h"

namespace {

using sf::test::ExpectFailures;
using sf::test::ExpectTables;
using sf::test::ExpectTableWithin;
using sf::test::kInf;
using sf::test::kNaN;
using sf::test::UlpsApart;
using Args = std::vector<double>;

// The scale of F(phi | m) against its amplitude: the larger of |F| and |phi| F'(phi), with
// F' = (1 - m sin^2 phi)^(-1/2); one ulp of phi moves F by about one ulp of this. Near the poles of the integrand
// (m close to 1, phi close to an odd multiple of pi/2) the second is far above F: there the
// rounding of the reduced amplitude (PI_2 differs from pi/2 by 6e-17) is magnified by F'.
double AmplitudeScale(const Args& a) {
  const double s = std::sin(a[0]);
  const double c = std::cos(a[0]);
  const double integrand =
      1 / std::sqrt(c * c + (1 - a[1]) * s * s);  // 1 - m sin^2 without cancellation
  return std::fmax(std::fabs(sf::Ellik(a[0], a[1])), std::fabs(a[0]) * integrand);
}

TEST(EllipticAccuracy, CompleteIntegralsOverTheWholeDomain) {
  const auto ellpk = [](const Args& a) { return sf::Ellpk(a[0]); };
  const auto ellpe = [](const Args& a) { return sf::Ellpe(a[0]); };
  ExpectTables(ellpk,
               {
                   {"ellpk_uniform", 1.5},  // measured 1.35 ulp
                   {"ellpk_log", 2.5},      // measured 1.96 ulp
                   {"ellpk_tiny", 1.5},     // measured 0.97 ulp
               });
  ExpectTables(ellpe,
               {
                   {"ellpe_uniform", 1.5},  // measured 1.15 ulp
                   {"ellpe_log", 1.0},      // measured 0.875 ulp
               });
}

TEST(EllipticAccuracy, FirstKindIncomplete) {
  const auto ellik = [](const Args& a) { return sf::Ellik(a[0], a[1]); };
  ExpectTables(ellik,
               {
                   {"ellik_principal", 5},   // measured 4.17 ulp
                   {"ellik_wide", 3.5},      // measured 2.99 ulp
                   {"ellik_small_m", 2.5},   // measured 1.96 ulp
                   {"ellik_near_one", 6.5},  // measured 5.62 ulp
               });
  ExpectTableWithin(
      "ellik_near_one_wide", ellik, 4, AmplitudeScale);  // measured 3.33 ulp of the scale
  ExpectTableWithin("ellik_m1", ellik, 3);               // measured 2.72 ulp
}

// m < 0 (the amplitude reduced by half periods, each worth 2K(m) or 2E(m)) and m > 1 within
// the real range |phi| <= asin(1/sqrt(m)), its branch point included.
TEST(EllipticAccuracy, ParametersOutsideTheUnitInterval) {
  const auto ellik = [](const Args& a) { return sf::Ellik(a[0], a[1]); };
  const auto ellie = [](const Args& a) { return sf::Ellie(a[0], a[1]); };
  ExpectTables(ellik,
               {
                   {"ellik_negative", 2.5},       // measured 2.06 ulp
                   {"ellik_negative_wide", 2},    // measured 1.79 ulp
                   {"ellik_negative_far", 2},     // measured 1.58 ulp
                   {"ellik_negative_huge", 1.5},  // measured 1.38 ulp
                   {"ellik_above_one", 2.5},      // measured 2.18 ulp
                   {"ellik_above_one_edge", 2},   // measured 1.65 ulp
               });
  ExpectTables(ellie,
               {
                   {"ellie_negative", 3.5},      // measured 3.19 ulp
                   {"ellie_negative_wide", 3},   // measured 2.49 ulp
                   {"ellie_negative_far", 1.5},  // measured 1.26 ulp
                   {"ellie_negative_huge", 3},   // measured 2.64 ulp
                   {"ellie_above_one", 2.5},     // measured 2.09 ulp
                   {"ellie_above_one_edge", 3},  // measured 2.66 ulp
               });
}

TEST(EllipticAccuracy, SecondKindIncomplete) {
  const auto ellie = [](const Args& a) { return sf::Ellie(a[0], a[1]); };
  ExpectTables(ellie,
               {
                   {"ellie_principal", 8},  // measured 7.09 ulp
                   {"ellie_wide", 6.5},     // measured 5.55 ulp
                   {"ellie_small_m", 4},    // measured 3.41 ulp
                   {"ellie_near_one", 3},   // measured 2.52 ulp
                   {"ellie_m1", 1.5},       // measured 1.08 ulp
               });
}

// Every failure row: the text left in math_error_text and the returned value, by bits.
TEST(EllipticErrors, ReportAndReturnedValue) {
  ExpectFailures({
      {SF_CALL(sf::Ellpk(-0.1)), "ellpk domain error", 0.0},
      {SF_CALL(sf::Ellpk(1.5)), "ellpk domain error", 0.0},
      {SF_CALL(sf::Ellpk(-kInf)), "ellpk domain error", 0.0},
      {SF_CALL(sf::Ellpk(0.0)), "ellpk singularity error", sf::NUM_MAX},
      {SF_CALL(sf::Ellpk(-0.0)), "ellpk singularity error", sf::NUM_MAX},
      {SF_CALL(sf::Ellpe(2.0)), "ellpe domain error", 0.0},
      {SF_CALL(sf::Ellpe(-0.1)), "ellpe domain error", 0.0},
      {SF_CALL(sf::Ellpe(std::nextafter(1.0, 2.0))), "ellpe domain error", 0.0},
      {SF_CALL(sf::Ellik(2.0, 1.0)), "ellik singularity error", sf::NUM_MAX},
      {SF_CALL(sf::Ellik(-2.0, 1.0)), "ellik singularity error", sf::NUM_MAX},
      {SF_CALL(sf::Ellik(sf::PI_2, 1.0)), "ellik singularity error", sf::NUM_MAX},
      {SF_CALL(sf::Ellik(-sf::PI_2, 1.0)), "ellik singularity error", sf::NUM_MAX},
      {SF_CALL(sf::Ellik(kInf, 1.0)), "ellik singularity error", sf::NUM_MAX},
      // Too many quarter periods to count in an int: refused rather than reduced wrongly.
      {SF_CALL(sf::Ellik(4e9, 0.5)), "ellik total loss of precision error", sf::NAN_VALUE},
      {SF_CALL(sf::Ellik(-kInf, 0.5)), "ellik total loss of precision error", sf::NAN_VALUE},
      {SF_CALL(sf::Ellie(4e9, 0.5)), "ellie total loss of precision error", sf::NAN_VALUE},
      {SF_CALL(sf::Ellie(kInf, 1.0)), "ellie total loss of precision error", sf::NAN_VALUE},
      // m > 1 beyond |phi| = asin(1/sqrt(m)): the integral is not real.
      // (pi/6 and pi/4 rounded up are the first doubles beyond the branch points of m = 4, 2.)
      {SF_CALL(sf::Ellik(0.5235987755982989, 4.0)), "ellik domain error", sf::NAN_VALUE},
      {SF_CALL(sf::Ellik(-0.7853981633974484, 2.0)), "ellik domain error", sf::NAN_VALUE},
      {SF_CALL(sf::Ellik(4.0, 2.0)), "ellik domain error", sf::NAN_VALUE},
      {SF_CALL(sf::Ellik(kInf, 2.0)), "ellik domain error", sf::NAN_VALUE},
      {SF_CALL(sf::Ellie(0.5235987755982989, 4.0)), "ellie domain error", sf::NAN_VALUE},
      {SF_CALL(sf::Ellie(-3.0, 1.5)), "ellie domain error", sf::NAN_VALUE},
      // An infinite parameter.
      {SF_CALL(sf::Ellik(1.0, kInf)), "ellik domain error", sf::NAN_VALUE},
      {SF_CALL(sf::Ellik(0.0, -kInf)), "ellik domain error", sf::NAN_VALUE},
      {SF_CALL(sf::Ellie(1.0, -kInf)), "ellie domain error", sf::NAN_VALUE},
      // m < 0: the half periods are counted as for 0 <= m <= 1.
      {SF_CALL(sf::Ellik(4e9, -1.0)), "ellik total loss of precision error", sf::NAN_VALUE},
      {SF_CALL(sf::Ellik(-kInf, -1.0)), "ellik total loss of precision error", sf::NAN_VALUE},
      {SF_CALL(sf::Ellie(-4e9, -1e6)), "ellie total loss of precision error", sf::NAN_VALUE},
      {SF_CALL(sf::Ellie(kInf, -0.5)), "ellie total loss of precision error", sf::NAN_VALUE},
  });
}

// Outside [0, 1] the values are real and carry no report where the integral is real.
TEST(EllipticErrors, ParameterOutsideTheUnitIntervalGivesTheRealValue) {
  const struct {
    const char* call;
    std::function<double()> run;
    double value;  // mpmath
  } cases[] = {
      {SF_CALL(sf::Ellik(1.0, -1.0)), 0.89639378946289459},
      {SF_CALL(sf::Ellie(1.0, -1.0)), 1.1238877229455250},
      {SF_CALL(sf::Ellik(0.5, 2.0)), 0.55135887907967981},
      {SF_CALL(sf::Ellie(0.5, 2.0)), 0.45699235207557400},
      // The last doubles before the branch points above, where 1 - m sin^2 phi is 2e-16, 6e-17.
      {SF_CALL(sf::Ellik(0.5235987755982988, 4.0)), 0.84287516926376508},
      {SF_CALL(sf::Ellie(0.5235987755982988, 4.0)), 0.40629888645996025},
      {SF_CALL(sf::Ellik(-0.7853981633974483, 2.0)), -1.3110287693209503},
      {SF_CALL(sf::Ellie(-0.7853981633974483, 2.0)), -0.59907011736779610},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    sf::math_error_text[0] = '\0';
    EXPECT_LE(UlpsApart(c.run(), c.value), 1);
    EXPECT_STREQ(sf::math_error_text, "");
  }
}

TEST(CompleteElliptic, SpecialValues) {
  sf::math_error_text[0] = '\0';
  EXPECT_LE(UlpsApart(sf::Ellpk(1), sf::PI_2), 1);  // the logarithmic term vanishes
  EXPECT_LE(UlpsApart(sf::Ellpe(1), sf::PI_2), 1);
  EXPECT_SAME(1.0, sf::Ellpe(0.0));
  EXPECT_SAME(1.0, sf::Ellpe(-0.0));
  EXPECT_STREQ(sf::math_error_text, "");
  // At and below 2^-53 K takes its logarithmic limit ln 4 - ln(m1)/2.
  for (double m1 : {1e-20, sf::MACH_EPS, 1e-300, 4.9406564584124654e-324}) {
    SCOPED_TRACE(m1);
    EXPECT_SAME(1.3862943611198906 - 0.5 * sf::Log(m1), sf::Ellpk(m1));
  }
  EXPECT_STREQ(sf::math_error_text, "");
}

TEST(IncompleteElliptic, ZeroParameterReturnsTheAmplitude) {
  for (double phi : {0.0, -0.0, 1.0, -7.5, 1e300, -kInf, 4e9}) {
    SCOPED_TRACE(phi);
    EXPECT_SAME(phi, sf::Ellik(phi, 0.0));
    EXPECT_SAME(phi, sf::Ellie(phi, 0.0));
  }
  EXPECT_TRUE(std::isnan(sf::Ellik(kNaN, 0.0)));
  EXPECT_TRUE(std::isnan(sf::Ellie(kNaN, 0.5)));
}

TEST(IncompleteElliptic, UnitParameterClosedForms) {
  sf::math_error_text[0] = '\0';
  // F(phi | 1) = ln tan(pi/4 + phi/2) below the first quarter period, also for amplitudes so
  // small that the logarithm of the tangent would cancel to nothing.
  EXPECT_LE(UlpsApart(sf::Ellik(0.5, 1.0), std::log(std::tan(sf::PI_4 + 0.25))), 2);
  EXPECT_LE(UlpsApart(sf::Ellik(-1.5, 1.0), -3.340677542798311), 2);  // -artanh(sin 1.5)
  for (double phi : {1e-20, -1e-300, 4.9406564584124654e-324}) {
    SCOPED_TRACE(phi);
    EXPECT_SAME(phi, sf::Ellik(phi, 1.0));
  }
  // E(phi | 1) integrates |cos t|: sin phi, plus 2 for each half period removed.
  EXPECT_SAME(sf::Sin(1.0), sf::Ellie(1.0, 1.0));
  EXPECT_LE(UlpsApart(sf::Ellie(1 + sf::PI, 1.0), sf::Sin(1.0) + 2), 1);
  EXPECT_LE(UlpsApart(sf::Ellie(-1 - 2 * sf::PI, 1.0), -sf::Sin(1.0) - 4), 1);
  EXPECT_STREQ(sf::math_error_text, "");
}

TEST(IncompleteElliptic, QuarterPeriodGivesTheCompleteIntegrals) {
  // The reduction of pi/2 by pi moves the amplitude by twice pi/2 - PI_2 (6e-17), which the
  // integrand (1 - m)^(-1/2) at the quarter period magnifies: keep m where that stays below an ulp.
  for (double m : {1e-10, 0.1, 0.5, 0.9, 0.99}) {
    SCOPED_TRACE(m);
    EXPECT_LE(UlpsApart(sf::Ellik(sf::PI_2, m), sf::Ellpk(1 - m)), 2);
    EXPECT_LE(UlpsApart(sf::Ellie(sf::PI_2, m), sf::Ellpe(1 - m)), 2);
  }
}

TEST(IncompleteElliptic, OddAndQuasiPeriodicInTheAmplitude) {
  for (double m : {0.01, 0.5, 0.99}) {
    const double K = sf::Ellpk(1 - m);
    const double E = sf::Ellpe(1 - m);
    for (double phi : {0.3, 1.0, 1.5, 2.0, 3.5, 6.0}) {
      SCOPED_TRACE(testing::Message() << "phi " << phi << ", m " << m);
      EXPECT_LE(UlpsApart(sf::Ellik(-phi, m), -sf::Ellik(phi, m)), 1);
      EXPECT_LE(UlpsApart(sf::Ellie(-phi, m), -sf::Ellie(phi, m)), 1);
      EXPECT_LE(UlpsApart(sf::Ellik(phi + sf::PI, m), sf::Ellik(phi, m) + 2 * K), 4);
      EXPECT_LE(UlpsApart(sf::Ellie(phi + sf::PI, m), sf::Ellie(phi, m) + 2 * E), 4);
    }
  }
}

TEST(IncompleteElliptic, OddInTheAmplitudeOutsideTheUnitInterval) {
  const struct {
    double m;
    std::vector<double> phis;
  } cases[] = {
      {-0.5, {0.3, 1.5, 2.0, 6.0, 1e5}},
      {-1e6, {1e-3, 1.0, 1.5707963267948966, 40.0}},
      {2.0, {0.1, 0.5, 0.7853981633974483}},
      {1e3, {1e-3, 0.0316}},
  };
  for (const auto& c : cases) {
    for (double phi : c.phis) {
      SCOPED_TRACE(testing::Message() << "phi " << phi << ", m " << c.m);
      EXPECT_SAME(-sf::Ellik(phi, c.m), sf::Ellik(-phi, c.m));
      EXPECT_SAME(-sf::Ellie(phi, c.m), sf::Ellie(-phi, c.m));
    }
  }
}

}  // namespace
