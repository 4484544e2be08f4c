#include "runtime/sdl/display_loss.h"

#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>

#include "runtime/sdl/sdl_backend.h"

namespace runtime::sdl {

namespace {

// Xlib's own handler calls exit(), whose destructors would pull the runtime from under the
// program thread while it draws: the process then died by a segmentation fault.
int DisplayLost(Display*) {
  std::fprintf(stderr, "%s: the connection to the X display was lost\n",
               program_invocation_short_name);
  ShutDownAndExit(1);
}

}  // namespace

void EndRunOnDisplayLoss() {
  // A write to the dead connection would otherwise kill the process by SIGPIPE before
  // anything is said; ignored, the write fails and the handler below is called.
  std::signal(SIGPIPE, SIG_IGN);
  XSetIOErrorHandler(DisplayLost);
}

}  // namespace runtime::sdl
