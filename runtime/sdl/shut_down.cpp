#include "runtime/sdl/shut_down.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "runtime/sdl/audio_output.h"
#include "runtime/sdl/standard_error.h"

namespace runtime::sdl {

namespace {

// The tutor's own process. A child forked from it (a message box) inherits the X error
// handlers that lead here, and this value, but is not the run.
const pid_t runProcess = getpid();

}  // namespace

void ShutDownAndExit(int status, const char* line) {
  if (getpid() != runProcess) _exit(status);  // a child ends alone, and says nothing
  // Several threads may end the run at once: the display gone under both the main thread
  // and the program thread (whose wake-up of the event loop is an X request), or a signal
  // taken by the guard meanwhile. The first says its line and ends it, the others wait.
  static std::atomic<bool> ending{false};
  if (ending.exchange(true)) {
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
  }
  if (line != nullptr) SayOneLine(line);
  CloseAudioOutput();
  std::fflush(stdout);
  // _Exit runs no destructors: the program thread may still be using the runtime.
  std::_Exit(status);
}

}  // namespace runtime::sdl
