// Reading the console's input lines: plain standard input, or line editing with history.
#pragma once

#include <cstdio>

namespace sf::console {

inline constexpr int LINE_SIZE = 120;  // one expression line, the terminator included

enum class Line { OK, END_OF_INPUT, TOO_LONG, HAS_NUL };

// Reads one line of standard input into buffer (size bytes with the terminator), dropping the
// newline and a carriage return just before it. The whole line is always consumed, so nothing of
// an overlong line is ever read as a further line; buffer keeps what fits. A last line without a
// newline counts as a line; end of input before any byte is END_OF_INPUT.
Line ReadLine(char* buffer, int size);

// Whether this build can edit lines (libedit was found when it was configured).
bool LineEditingAvailable();

// Turns line editing on for ReadPromptedLine; false when standard input is not a terminal or the
// build has no line editing.
bool StartLineEditing();

// Writes prompt to standard error and reads one line as ReadLine does; with line editing on, the
// line is read with editing and kept in the history.
Line ReadPromptedLine(const char* prompt, char* buffer, int size);

}  // namespace sf::console
