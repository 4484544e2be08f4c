// Standard error of the real platform: the one line that a failing run says, and a quiet
// spell while the X connection is made, when the libraries below would print reports of
// their own.
#pragma once

#include <string>

namespace runtime::sdl {

// Writes "<program>: <text>" and a new line, in one piece, to standard error as it was
// at start, also while a capture below holds it. Allocates nothing, as memory may have run
// out; a text too long for a line is cut.
void SayOneLine(const char* text);

// While one lives, what is written to standard error goes into a pipe instead: up to the
// pipe's size, beyond which it is dropped, never waited for. Meant for the start, while
// the main thread alone works; the lines of SayOneLine still go out.
class StandardErrorCapture {
 public:
  StandardErrorCapture();
  ~StandardErrorCapture();
  StandardErrorCapture(const StandardErrorCapture&) = delete;
  StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

  // Puts standard error back and returns what was written to it meanwhile.
  std::string Finish();

 private:
  int pipeRead_ = -1;
};

}  // namespace runtime::sdl
