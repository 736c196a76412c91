// Error reporting of the function library: one message line per thread, with the kind and the
// routine name of the last report beside it.
#pragma once

namespace sf {

// Error kinds passed to MathError; any other code reads "unknown". The public interface names
// them by the enum MathErrorKind (sfcalc/errors.h), whose codes are the same.
inline constexpr int DOMAIN = 1;
inline constexpr int SING = 2;
inline constexpr int OVERFLOW = 3;
inline constexpr int UNDERFLOW = 4;
inline constexpr int TLOSS = 5;
inline constexpr int PLOSS = 6;

inline constexpr int MATH_ERROR_TEXT_SIZE = 80;

// The message of this thread's last MathError call ("<name> <kind> error"), or empty. Emptying it
// also clears the typed report that LastMathError returns.
extern constinit thread_local char math_error_text[MATH_ERROR_TEXT_SIZE];

// Replaces this thread's math_error_text with "<name> <kind text> error" and records the kind and
// the name for LastMathError. name is a text of static storage (the routines pass literals).
// Always returns 0.
int MathError(const char* name, int kind);

// The number of MathError calls made on this thread so far (modulo 2^32): a caller compares it
// before and after a call to tell whether the call made a report, leaving the one that stands.
extern constinit thread_local unsigned math_error_count;

// The name given to this thread's last MathError call, itself (static storage, valid on any
// thread for the life of the program), not LastMathError's per-thread copy; "" before the first.
extern constinit thread_local const char* math_error_name;

}  // namespace sf
