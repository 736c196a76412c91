// Checked writes through stdio: a failed vfprintf, fflush or fclose keeps its errno, and the run
// ends with a message and EXIT_IO_FAULT.
#include "driver/output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace sf::console {

namespace {

// errno of the first failure on each stream; 0 while it works.
int out_error = 0;
int err_error = 0;
int in_error = 0;

void Keep(int* slot, int error) {
  if (*slot == 0) *slot = error != 0 ? error : EIO;
}

void Write(std::FILE* stream, int* slot, const char* format, std::va_list args) {
  if (std::vfprintf(stream, format, args) < 0 || std::ferror(stream)) Keep(slot, errno);
}

}  // namespace

void GuardStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
      // open returns the lowest free descriptor, which is fd: those below it are open by now.
      const int opened = open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
      if (opened != fd && opened >= 0) close(opened);
    }
  }
}

void Out(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  Write(stdout, &out_error, format, args);
  va_end(args);
}

void Err(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  Write(stderr, &err_error, format, args);
  va_end(args);
}

void OutText(const std::string& text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) Keep(&out_error, errno);
}

bool FlushOut() {
  if (std::fflush(stdout) != 0) Keep(&out_error, errno);
  return !IoFailed();
}

void RecordReadError(int error) {
  Keep(&in_error, error);
}

bool IoFailed() {
  return out_error != 0 || err_error != 0 || in_error != 0;
}

int FinishRun(int status) {
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) Keep(&out_error, errno);
  if (std::fclose(stdout) != 0) Keep(&out_error, errno);
  if (in_error != 0) Err("sfcalc: cannot read standard input: %s\n", std::strerror(in_error));
  if (out_error != 0) Err("sfcalc: cannot write standard output: %s\n", std::strerror(out_error));
  if (std::fflush(stderr) != 0) Keep(&err_error, errno);
  return IoFailed() ? EXIT_IO_FAULT : status;
}

}  // namespace sf::console
