// MathError: writes the one-line report of a library function into math_error_text.
#include "foundations/math_error.h"

#include <cstdio>

namespace sf {

char math_error_text[MATH_ERROR_TEXT_SIZE] = "";

namespace {
// Indexed by kind; entry 0 serves every code outside 1 to 6.
constexpr const char* kind_text[] = {
    "unknown",
    "domain",
    "singularity",
    "overflow",
    "underflow",
    "total loss of precision",
    "partial loss of precision",
};
}  // namespace

int MathError(const char* name, int kind) {
  if (kind < 1 || kind > 6) kind = 0;
  // snprintf cuts an overlong name instead of running past the buffer.
  std::snprintf(math_error_text, sizeof math_error_text, "%s %s error", name, kind_text[kind]);
  return 0;
}

}  // namespace sf
