// What the program's key queue receives for a window event: printable characters only
// from text input, as their code page 437 bytes; Esc, Enter, Backspace, Tab, Control with
// a letter (its control code) and the keys without a character from key presses, the last
// as a NUL and their PC scan code. Alt with a letter is such a key, as on the PC keyboard:
// its letter is no character. Where the layout makes Right Alt AltGr, that key is no Alt:
// AltGr with a letter types what the layout puts there (é for AltGr+E in US international),
// or nothing.
#pragma once

#include <SDL2/SDL.h>

#include <vector>

#include "runtime/keyboard_queue.h"

namespace runtime::sdl {

class KeyMapping {
 public:
  // The keys, in order, that one event gives; none for most events (releases, modifiers
  // alone, characters code page 437 lacks). Events are given in the order they came, as
  // a press that gives a key here drops the text input that follows it: one press never
  // gives both.
  std::vector<Key> KeysFor(const SDL_Event& event);

  // Whether the layout makes Right Alt AltGr; SDL reports that key as Right Alt either way,
  // so the event loop reads the layout and says. Until then Right Alt is an Alt.
  void SetRightAltIsAltGr(bool altGr) { rightAltIsAltGr_ = altGr; }

 private:
  bool rightAltIsAltGr_ = false;
  // The last keyboard event was a press that gave a key.
  bool pressGaveKey_ = false;
};

}  // namespace runtime::sdl
