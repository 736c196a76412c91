// The expected output of the C consumer (tests/consumer_c/project): one call of every manifest
// routine through the C++ routine, with the value's bits and the report it made.
#include <sfcalc/errors.h>
#include <sfcalc/sfcalc.h>

#include <cstdio>
#include <cstring>

#include "calls.h"

namespace {

void Print(const char* c_name, double value, int sign) {
  unsigned long long bits = 0;
  static_assert(sizeof bits == sizeof value);
  std::memcpy(&bits, &value, sizeof bits);
  const sf::MathErrorReport report = sf::LastMathError();
  std::printf(
      SFCALC_LINE_FORMAT, c_name, bits, static_cast<int>(report.kind), report.routine, sign);
}

}  // namespace

int main() {
#define SF_GROUP(...)
#define SF_ROUTINE(name, signature, group, folder, calculator, c_name, ...) \
  {                                                                         \
    int sign = 0;                                                           \
    sf::ClearMathError();                                                   \
    const double value = sf::name(SFCALC_ARGS_##signature);                 \
    Print(#c_name, value, sign);                                            \
  }
#include "mathlib/manifest.h"
#undef SF_ROUTINE
#undef SF_GROUP
  return 0;
}
