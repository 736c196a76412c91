// The command line of sfcalc: a table of options, each with its help text.
#pragma once

#include <string>
#include <vector>

namespace sf::console {

// Significant digits of printed results: 1 to 17, or SHORTEST_DIGITS for the shortest text that
// reads back as the same double.
inline constexpr int DEFAULT_DIGITS = 12;
inline constexpr int SHORTEST_DIGITS = 0;

struct Options {
  std::vector<std::string> expressions;  // from -e and from the arguments that are not options
  bool batch = false;
  bool list = false;
  bool help = false;
  bool version = false;
  bool edit = false;
  int digits = DEFAULT_DIGITS;
  bool digits_given = false;
  // Whether anything but --digits and --edit was asked for: without it, the dialogue runs.
  bool Scripted() const { return batch || !expressions.empty(); }
};

// Reads argv into *options. On a usage error returns false with a one-line message in *error.
bool ParseOptions(int argc, char** argv, Options* options, std::string* error);

// The text of --help.
std::string HelpText();

}  // namespace sf::console
