// What the X keyboard layout says about keys that SDL reports alike in every layout.
#pragma once

#include <SDL2/SDL.h>

namespace runtime::sdl {

// True when the layout makes the Right Alt key AltGr (ISO_Level3_Shift or Mode_switch),
// which picks a key's further characters instead of being an Alt. SDL reports it as Right
// Alt either way. A layout of several groups is judged by its first.
bool RightAltIsAltGr(SDL_Window* window);

}  // namespace runtime::sdl
