// Reading the console's input lines: plain standard input, or line editing with history.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace sf::console {

inline constexpr int LINE_SIZE = 120;           // one line of the dialogue, the terminator included
inline constexpr int SCRIPT_LINE_SIZE = 65537;  // one line of --batch and -i, the same way

// READ_ERROR: standard input could not be read (a directory, a closed descriptor); the error is
// kept for the end of the run (RecordReadError), and it is never the end of the input.
// INTERRUPTED: with line editing, Ctrl-C abandoned the line being typed.
enum class Line { OK, END_OF_INPUT, TOO_LONG, HAS_NUL, READ_ERROR, INTERRUPTED };

// Reads one line of standard input into buffer (size bytes with the terminator), dropping the
// newline and a carriage return just before it. The whole line is always consumed, so nothing of
// an overlong line is ever read as a further line; buffer keeps what fits. A last line without a
// newline counts as a line; end of input before any byte is END_OF_INPUT.
Line ReadLine(char* buffer, int size);

// Whether this build can edit lines (libedit was found when it was configured).
bool LineEditingAvailable();

// Turns line editing on for ReadPromptedLine, with a history for this run; false when standard
// input is not a terminal or the build has no line editing.
bool StartLineEditing();

// Line editing for an interactive session: as StartLineEditing, and the history is read from
// and kept in history_path (bounded; written to a temporary file renamed over it), Tab
// completes the names that names() gives, and Ctrl-C abandons the line being typed.
bool StartSessionEditing(const std::string& history_path, std::vector<std::string> (*names)());

// Ends a session started by StartSessionEditing: writes its history. False, with the reason in
// *error, when the history could not be written.
bool StopSessionEditing(std::string* error);

// The history file of interactive sessions: $XDG_STATE_HOME/sfcalc/history, else
// $HOME/.local/state/sfcalc/history; empty when neither variable gives an absolute directory.
std::string HistoryPath();

// Writes prompt to standard error and reads one line as ReadLine does; with line editing on, the
// line is read with editing and kept in the history.
Line ReadPromptedLine(const char* prompt, char* buffer, int size);

}  // namespace sf::console
