// The ends of a run that come from outside the window: SIGTERM and SIGINT, and an opening
// of the window that does not finish, on a thread of its own that needs nothing of the
// others, so that they end the run whatever the main and program threads are doing.
#pragma once

#include <chrono>

namespace runtime::sdl {

// From now on SIGTERM and SIGINT end the run with status 0, as closing the window does,
// also while the window opens; and until WindowOpened is called, an opening that takes
// longer than `openingLimit` ends it with one line and status 1. Called on the main
// thread before any other thread starts, so that every thread leaves the signals to the
// guard. A child process forked from then on starts with no signal blocked and is killed
// when the tutor ends.
void GuardTheRun(std::chrono::milliseconds openingLimit);

// The window is open and the event loop about to run: the opening limit no longer holds.
void WindowOpened();

}  // namespace runtime::sdl
