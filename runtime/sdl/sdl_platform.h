// The real platform behind the runtime: the SDL2 window, its event loop and presenter,
// the sound device and the message boxes. main() installs its backend, opens it, starts
// the program thread and hands the main thread to RunEventLoop. No SDL type shows here.
#pragma once

#include "runtime/backend.h"

namespace runtime::sdl {

// Opens the 640x480 window titled "Untitled" on the X display. When no window can be made
// (no X display, or one that refuses the connection) it prints one line on standard error
// and returns false. From its start SIGTERM and SIGINT end the run, and an opening that
// takes over 10 s ends it with one line and status 1. The sound device is opened by the
// event loop.
bool OpenPlatform();

// The backend of the real window: the system clock, real sleeps, the sound device, the
// error boxes and the end of the process.
Backend& RealBackend();

// The main thread's work for the rest of the run: it opens the sound device on a thread of
// its own, then takes window events into the key queue, shows a frame of the page about
// every 32 ms when it changed, shows the boxes the program thread asks for, and ends the
// process (closing the window ends it with status 0). Never returns.
[[noreturn]] void RunEventLoop();

}  // namespace runtime::sdl
