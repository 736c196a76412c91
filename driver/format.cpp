// Result text: printf's %g for a digit count, std::to_chars for the shortest round trip.
#include "driver/format.h"

#include <charconv>
#include <cstdio>

#include "driver/options.h"

namespace sf::console {

std::string FormatResult(double value, int digits) {
  char buffer[64];
  if (digits == SHORTEST_DIGITS) {
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
  }
  const int n = std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
  return std::string(buffer, n > 0 ? n : 0);
}

}  // namespace sf::console
