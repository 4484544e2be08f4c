#include "runtime/sdl/standard_error.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace runtime::sdl {

namespace {

// Standard error as it was at start, kept open for the whole run, so that a line said
// while a capture holds descriptor 2 still reaches it.
int OriginalStandardError() {
  static const int original = [] {
    const int copy = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    return copy >= 0 ? copy : STDERR_FILENO;
  }();
  return original;
}

}  // namespace

void SayOneLine(const char* text) {
  char line[512];
  int length = std::snprintf(line, sizeof line - 1, "%s: %s", program_invocation_short_name, text);
  if (length < 0) return;
  length = std::min(length, static_cast<int>(sizeof line) - 2);
  line[length++] = '\n';
  // One write, so that the line is never interleaved with another thread's output.
  ssize_t written = 0;
  do {
    written = write(OriginalStandardError(), line, static_cast<std::size_t>(length));
  } while (written < 0 && errno == EINTR);
}

StandardErrorCapture::StandardErrorCapture() {
  const int original = OriginalStandardError();
  int ends[2];
  if (original == STDERR_FILENO || pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  std::fflush(stderr);
  if (dup2(ends[1], STDERR_FILENO) < 0) {
    close(ends[0]);
  } else {
    pipeRead_ = ends[0];
  }
  close(ends[1]);
}

StandardErrorCapture::~StandardErrorCapture() {
  Finish();
}

std::string StandardErrorCapture::Finish() {
  std::string captured;
  if (pipeRead_ < 0) return captured;
  std::fflush(stderr);
  dup2(OriginalStandardError(), STDERR_FILENO);
  // The pipe's last writer is gone: everything written is there to read, then the end.
  char buffer[4096];
  for (;;) {
    const ssize_t count = read(pipeRead_, buffer, sizeof buffer);
    if (count > 0) {
      captured.append(buffer, static_cast<std::size_t>(count));
    } else if (count == 0 || errno != EINTR) {
      break;
    }
  }
  close(pipeRead_);
  pipeRead_ = -1;
  return captured;
}

}  // namespace runtime::sdl
