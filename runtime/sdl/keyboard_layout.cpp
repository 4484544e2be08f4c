#include "runtime/sdl/keyboard_layout.h"

#include <SDL2/SDL_syswm.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <cstring>

namespace runtime::sdl {

bool RightAltIsAltGr(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return false;
  }
  Display* display = info.info.x11.display;
  // Read afresh: the copy Xlib keeps may not have caught up with a change yet.
  XkbDescPtr keyboard = XkbGetMap(display, XkbKeySymsMask, XkbUseCoreKbd);
  if (keyboard == nullptr) return false;
  bool altGr = false;
  // The key is found by its name in the layout's key codes, whichever number it has.
  if (XkbGetNames(display, XkbKeyNamesMask, keyboard) == Success) {
    for (int code = keyboard->min_key_code; code <= keyboard->max_key_code; ++code) {
      if (std::strncmp(keyboard->names->keys[code].name, "RALT", XkbKeyNameLength) != 0 ||
          XkbKeyNumGroups(keyboard, code) == 0) {
        continue;
      }
      const KeySym symbol = XkbKeySymEntry(keyboard, code, 0, 0);
      altGr = symbol == XK_ISO_Level3_Shift || symbol == XK_Mode_switch;
      break;
    }
  }
  XkbFreeKeyboard(keyboard, 0, True);
  return altGr;
}

}  // namespace runtime::sdl
