// MathError: writes the one-line report of a library function into this thread's math_error_text
// and keeps its kind and routine name for LastMathError.
#include "foundations/math_error.h"

#include <cstddef>
#include <cstring>

#include "sfcalc/errors.h"

namespace sf {

constinit thread_local char math_error_text[MATH_ERROR_TEXT_SIZE] = "";
constinit thread_local unsigned math_error_count = 0;
constinit thread_local const char* math_error_name = "";

namespace {

// What follows the name in the message, indexed by kind; entry 0 serves every code outside 1
// to 6.
constexpr const char* kind_text[] = {
    " unknown error",
    " domain error",
    " singularity error",
    " overflow error",
    " underflow error",
    " total loss of precision error",
    " partial loss of precision error",
};

// The kind and routine name of the last report; meaningful only while math_error_text is not
// empty, so that code which empties the text directly clears the typed report too.
constinit thread_local int last_kind = 0;
constinit thread_local char last_routine[MATH_ERROR_TEXT_SIZE] = "";

// Copies text into out from position at (at most capacity - 1), as far as it fits with room
// left for the terminating zero in a buffer of capacity characters; returns the position after
// the last character copied.
std::size_t Put(char* out, std::size_t at, std::size_t capacity, const char* text) {
  const std::size_t length = std::strlen(text);
  const std::size_t room = capacity - 1 - at;
  const std::size_t n = length < room ? length : room;
  std::memcpy(out + at, text, n);
  return at + n;
}

}  // namespace

// The text is put together by copies, cut to the buffer as snprintf would cut it: formatting it
// took about 1,500 instructions per report, most of the time of a failure path.
int MathError(const char* name, int kind) {
  if (kind < 1 || kind > 6) kind = 0;
  const char* shown = name != nullptr ? name : "(null)";
  std::size_t n = Put(math_error_text, 0, sizeof math_error_text, shown);
  n = Put(math_error_text, n, sizeof math_error_text, kind_text[kind]);
  math_error_text[n] = '\0';
  last_routine[Put(last_routine, 0, sizeof last_routine, shown)] = '\0';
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
