// What ends a run from the X side: the display going away, an error the display reports,
// and the window destroyed under the tutor. Each ends the run with one line on standard
// error and status 1; Xlib's own handlers would print several lines and call exit(),
// whose destructors pull the runtime from under the program thread.
#pragma once

#include <SDL2/SDL.h>

namespace runtime::sdl {

// From then on a lost connection to the X display or an X error ends the run.
void EndRunOnXErrors();

// The tutor's window, once it is open: its errors and its destruction are named as such.
// Also asks SDL for the window system's own events, which OnWindowSystemEvent takes.
void WatchWindow(SDL_Window* window);

// Main thread, for each SDL_SYSWMEVENT: the window destroyed by another program ends the
// run, as nothing could be shown or typed any more.
void OnWindowSystemEvent(const SDL_Event& event);

}  // namespace runtime::sdl
