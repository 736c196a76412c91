// The switch points between two methods of a routine, where both sides are accurate, so that an
// accuracy table cannot tell whether the switch moved. tools/switch_points.cpp prints the result
// bits on both sides of each point into tests/data/switch_points.tsv; switch_points_test
// compares them.
#pragma once

#include <vector>

#include "bessel/bessel.h"
#include "elementary/elementary.h"
#include "elliptic/elliptic.h"
#include "gamma/gamma.h"
#include "integrals/integrals.h"

namespace sf::test {

struct SwitchPoint {
  const char* name;  // names the routine and the switch in the table
  double (*f)(double);
  double origin;  // the samples are origin + (at - origin) r for the ratios r of Ratios()
  double at;      // the switch
};

// From half the distance to the switch to three times it: the switch and its neighbours, points
// closing in on it, and 256 points spread over the whole range, so that a switch moved anywhere
// in it meets a point where the two methods round differently.
inline std::vector<double> Ratios() {
  std::vector<double> r = {0.9,
                           0.97,
                           0.99,
                           0.999,
                           0.99999,
                           1 - 0x1p-52,
                           1,
                           1 + 0x1p-52,
                           1.00001,
                           1.001,
                           1.01,
                           1.03,
                           1.1};
  for (int k = 0; k < 256; ++k) r.push_back(0.5 + 2.5 * (k + 0.6180339887498949) / 256);
  return r;
}

inline double SiOf(double x) {
  double si = 0, ci = 0;
  SineCosineIntegrals(x, &si, &ci);
  return si;
}

inline double CiOf(double x) {
  double si = 0, ci = 0;
  SineCosineIntegrals(x, &si, &ci);
  return ci;
}

inline const std::vector<SwitchPoint>& SwitchPoints() {
  static const std::vector<SwitchPoint> points = {
      {"Pow(x, 0.7) series above 1", [](double x) { return Pow(x, 0.7); }, 1, 1.001},
      {"Pow(x, 0.7) series below 1", [](double x) { return Pow(x, 0.7); }, 1, 0.999},
      {"Pow(x, 3.7) series above 1", [](double x) { return Pow(x, 3.7); }, 1, 1 + 0.001 / 3.7},
      {"Log table above 4", Log, 0, 4},
      {"Log table below 1/8", Log, 0, 0.125},
      {"Log10 table above 4", Log10, 0, 4},
      {"Log10 table below 1/8", Log10, 0, 0.125},
      {"ASin complement above 0.625", ASin, 0, 0.625},
      {"ASin identity below 1e-7", ASin, 0, 1e-7},
      {"ACos half angle above 0.5", ACos, 0, 0.5},
      {"ATan above 0.66", ATan, 0, 0.66},
      {"ATan above tan(3 pi/8)", ATan, 0, 2.414213562373095},
      {"Sinh exponential above 1", Sinh, 0, 1},
      {"Tanh exponential above 0.625", Tanh, 0, 0.625},
      {"ASinh logarithm above 0.5", ASinh, 0, 0.5},
      {"ASinh large above 1e8", ASinh, 0, 1e8},
      {"ACosh series below 1.5", ACosh, 1, 1.5},
      {"ACosh large above 1e8", ACosh, 0, 1e8},
      {"ATanh identity below 1e-7", ATanh, 0, 1e-7},
      {"ATanh logarithm above 0.5", ATanh, 0, 0.5},
      {"Tan series above 1e-7", Tan, 0, 1e-7},
      {"Gamma Stirling above 33", Gamma, 0, 33},
      {"Gamma reflection below -33", Gamma, 0, -33},
      {"Gamma near zero below 1e-9", Gamma, 0, 1e-9},
      {"Psi asymptotic above 10", Psi, 0, 10},
      {"Erf complement above 1", Erf, 0, 1},
      {"InvNormDist tail above 1 - e^-2", InvNormDist, 1, 0.8646647167633873},
      {"InvNormDist tail below e^-2", InvNormDist, 0, 0.1353352832366127},
      {"InvNormDist far tail below e^-32", InvNormDist, 0, 1.2664165549094176e-14},
      {"Ellik(phi, 0.5) complement above atan 10",
       [](double phi) { return Ellik(phi, 0.5); },
       0,
       1.4711276743037347},
      {"Ellie(phi, 0.5) complement above atan 10",
       [](double phi) { return Ellie(phi, 0.5); },
       0,
       1.4711276743037347},
      {"Si auxiliary above 4", SiOf, 0, 4},
      {"Ci auxiliary above 4", CiOf, 0, 4},
      {"Si second auxiliary above 8", SiOf, 0, 8},
      {"Ci second auxiliary above 8", CiOf, 0, 8},
      {"I0 asymptotic above 8", I0, 0, 8},
      {"I1 asymptotic above 8", I1, 0, 8},
      {"K0 asymptotic above 2", K0, 0, 2},
      {"K1 asymptotic above 2", K1, 0, 2},
  };
  return points;
}

}  // namespace sf::test
