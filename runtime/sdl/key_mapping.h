// What the program's key queue receives for a window event: printable characters only
// from text input, as their code page 437 bytes; Esc, Enter, Backspace, Tab and the keys
// without a character from key presses, the last as a NUL and their PC scan code.
#pragma once

#include <SDL2/SDL.h>

#include <vector>

#include "runtime/keyboard_queue.h"

namespace runtime::sdl {

// The keys, in order, that one event gives; none for most events (releases, modifiers
// alone, characters code page 437 lacks). A press never gives both a key here and text.
std::vector<Key> KeysForEvent(const SDL_Event& event);

}  // namespace runtime::sdl
