// The command line of sfcalc: a table of options, each with its help text, from which both
// --help and the manual page are written.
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
  bool interactive = false;
  bool list = false;
  bool help = false;  // with expressions: the help of the functions they name
  bool version = false;
  bool man = false;  // the manual page in roff (hidden: the build writes sfcalc.1 with it)
  bool edit = false;
  bool table = false;
  std::string over;  // --over VAR=START:END:STEP
  bool csv = false;
  int digits = DEFAULT_DIGITS;
  bool digits_given = false;
  // Whether expressions are evaluated the scripted way: without it, the dialogue runs.
  bool Scripted() const { return batch || interactive || !expressions.empty(); }
};

// Reads argv into *options. On a usage error returns false with a one-line message in *error.
bool ParseOptions(int argc, char** argv, Options* options, std::string* error);

// The text of --help.
std::string HelpText();

// The manual page sfcalc(1) in roff, from the same table and texts as --help.
std::string ManPage(const char* version);

}  // namespace sf::console
