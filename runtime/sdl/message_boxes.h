// The boxes of a failing run, shown on the main thread over the window.
#pragma once

#include <SDL2/SDL.h>

#include <string>

#include "runtime/backend.h"

namespace runtime::sdl {

// The window the boxes belong to (none before it is open).
void SetBoxParent(SDL_Window* window);

struct BoxTexts {
  std::string title;
  std::string text;
};

// The title "Unhandled Error #5 - clock-tutor" (the number and the program's file name),
// and the text with the line, "main module", the message and "Continue?".
BoxTexts ErrorBoxTexts(const RuntimeError& error, const std::string& program);

// The box of ErrorBoxTexts with Yes and No: Yes goes on, No ends the run. A box that
// cannot be shown ends the run.
ErrorChoice AskToContinue(const RuntimeError& error);

// The critical-error box for memory that ran out. Allocates nothing of its own.
void ShowOutOfMemoryBox();

}  // namespace runtime::sdl
