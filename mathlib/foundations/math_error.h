// Error reporting of the function library: one message line in a shared text buffer.
#pragma once

namespace sf {

// Error kinds passed to MathError; any other code reads "unknown".
inline constexpr int DOMAIN = 1;
inline constexpr int SING = 2;
inline constexpr int OVERFLOW = 3;
inline constexpr int UNDERFLOW = 4;
inline constexpr int TLOSS = 5;
inline constexpr int PLOSS = 6;

inline constexpr int MATH_ERROR_TEXT_SIZE = 80;

// The message of the last MathError call ("<name> <kind> error"), or empty.
extern char math_error_text[MATH_ERROR_TEXT_SIZE];

// Replaces math_error_text with "<name> <kind text> error". Always returns 0.
int MathError(const char* name, int kind);

}  // namespace sf
