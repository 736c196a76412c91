// MathError: writes the one-line report of a library function into this thread's math_error_text
// and keeps its kind and routine name for LastMathError.
#include "foundations/math_error.h"

#include <cstdio>
#include <cstring>

#include "sfcalc/errors.h"

namespace sf {

constinit thread_local char math_error_text[MATH_ERROR_TEXT_SIZE] = "";
constinit thread_local unsigned math_error_count = 0;
constinit thread_local const char* math_error_name = "";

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

// The kind and routine name of the last report; meaningful only while math_error_text is not
// empty, so that code which empties the text directly clears the typed report too.
constinit thread_local int last_kind = 0;
constinit thread_local char last_routine[MATH_ERROR_TEXT_SIZE] = "";

}  // namespace

int MathError(const char* name, int kind) {
  if (kind < 1 || kind > 6) kind = 0;
  // snprintf cuts an overlong name instead of running past the buffer.
  std::snprintf(math_error_text, sizeof math_error_text, "%s %s error", name, kind_text[kind]);
  std::snprintf(last_routine, sizeof last_routine, "%s", name);
  last_kind = kind;
  math_error_name = name;
  ++math_error_count;
  return 0;
}

MathErrorReport LastMathError() noexcept {
  if (math_error_text[0] == '\0') return {MathErrorKind::kNone, ""};
  const MathErrorKind kind =
      last_kind == 0 ? MathErrorKind::kUnknown : static_cast<MathErrorKind>(last_kind);
  return {kind, last_routine};
}

const char* LastMathErrorText() noexcept {
  return math_error_text;
}

void ClearMathError() noexcept {
  math_error_text[0] = '\0';
  last_routine[0] = '\0';
  last_kind = 0;
}

}  // namespace sf
