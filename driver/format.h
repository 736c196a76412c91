// Printing of results with a chosen number of significant digits.
#pragma once

#include <string>

namespace sf::console {

// value with digits significant digits as printf's %.*g writes it, or, for SHORTEST_DIGITS, the
// shortest text that reads back as the same double (std::to_chars).
std::string FormatResult(double value, int digits);

}  // namespace sf::console
