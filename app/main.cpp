// The tutor's start: the real window and backend, the program on its own thread, and the
// main thread given to the window's event loop for the rest of the run.
#include <thread>

#include "runtime/runtime.h"
#include "runtime/sdl/sdl_platform.h"
#include "shell/shell.h"

int main() {
  runtime::Install(runtime::sdl::RealBackend());
  if (!runtime::sdl::OpenPlatform()) return 1;
  std::thread program([] { MainRoutine(); });
  program.detach();
  runtime::sdl::RunEventLoop();
}
