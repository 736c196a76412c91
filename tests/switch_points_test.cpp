// Each routine chooses the same method on both sides of its switch points as when the table was
// made: the result bits there are pinned, since both methods are accurate and an accuracy table
// would not notice a moved switch.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/switch_points.h"
#include "support/test_support.h"

namespace {

TEST(SwitchPoints, ResultBitsOnBothSidesAreUnchanged) {
  std::string error;
  const std::vector<sf::test::SwitchPoint> points = sf::test::ReadSwitchPoints(&error);
  ASSERT_EQ(error, "");
  std::map<std::string, const sf::test::SwitchPoint*> by_name;
  for (const sf::test::SwitchPoint& p : points) by_name[p.name] = &p;
  std::ifstream in(std::string(SFCALC_TEST_DATA_DIR) + "/switch_points.tsv");
  ASSERT_TRUE(in) << "cannot read switch_points.tsv";
  int rows = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, x_text, bits_text;
    ASSERT_TRUE(std::getline(fields, name, '\t') && std::getline(fields, x_text, '\t') &&
                std::getline(fields, bits_text))
        << "malformed row: " << line;
    const auto it = by_name.find(name);
    ASSERT_NE(it, by_name.end()) << "unknown switch: " << name;
    const double x = std::strtod(x_text.c_str(), nullptr);
    const std::uint64_t bits = std::strtoull(bits_text.c_str(), nullptr, 16);
    EXPECT_EQ(sf::bits::ToBits(it->second->f(x)), bits) << name << " at " << x_text;
    ++rows;
  }
  EXPECT_EQ(rows, static_cast<int>(by_name.size() * sf::test::Ratios().size()));
}

}  // namespace
