// Checked console output: every write to standard output and standard error goes through here,
// so that a failed write (a full disk, a closed descriptor) is never lost in silence, and a read
// error on standard input is never taken for the end of the input.
#pragma once

#include <string>

namespace sf::console {

// Exit status of a run whose output or input failed.
inline constexpr int EXIT_IO_FAULT = 3;

// Descriptors 0, 1 and 2 that are closed at start are opened on /dev/null the wrong way round
// (standard input write-only, the outputs read-only): every read or write on them still fails
// with EBADF, as on a closed descriptor, but no file the program opens can take their number.
void GuardStandardDescriptors();

// printf to standard output and to standard error; the first failure of each stream is kept.
void Out(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Err(const char* format, ...) __attribute__((format(printf, 1, 2)));
void OutText(const std::string& text);

// Flushes standard output, so that a reader of a pipe sees what was written; false after a
// failure of either stream.
bool FlushOut();

// Keeps a read error of standard input (errno value error).
void RecordReadError(int error);

// Whether a write or a read has failed: the run stops at the next line.
bool IoFailed();

// The end of every run: flushes and closes standard output and, when a write or a read has
// failed, says so on standard error (when that still works). Returns status, or EXIT_IO_FAULT
// after a failure.
int FinishRun(int status);

}  // namespace sf::console
