// The switch points between two methods of a routine, where both sides are accurate, so that an
// accuracy table cannot tell whether the switch moved: listed in tests/data/switch_point_list.tsv.
// tools/switch_points.cpp prints the result bits on both sides of each point into
// tests/data/switch_points.tsv; switch_points_test compares them.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/routine_calls.h"

namespace sf::test {

struct SwitchPoint {
  std::string name;  // names the routine and the switch in the table
  ParsedCall f;      // the routine, x the variable
  double origin;     // the samples are origin + (at - origin) r for the ratios r of Ratios()
  double at;         // the switch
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

// The points of tests/data/switch_point_list.tsv (switch, call, origin, at, tab-separated); an
// unreadable file or row leaves the reason in *error.
inline std::vector<SwitchPoint> ReadSwitchPoints(std::string* error) {
  std::vector<SwitchPoint> points;
  const std::string path = std::string(SFCALC_TEST_DATA_DIR) + "/switch_point_list.tsv";
  std::ifstream in(path);
  if (!in) *error = "cannot read " + path;
  for (std::string line; error->empty() && std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, call, origin, at;
    if (!(std::getline(fields, name, '\t') && std::getline(fields, call, '\t') &&
          std::getline(fields, origin, '\t') && std::getline(fields, at))) {
      *error = "malformed row: " + line;
      break;
    }
    SwitchPoint p{name, ParseCall(call, error), std::stod(origin), std::stod(at)};
    if (error->empty() && p.f.variable < 0) *error = "no x in " + call;
    points.push_back(p);
  }
  return points;
}

}  // namespace sf::test
