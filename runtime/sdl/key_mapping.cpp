#include "runtime/sdl/key_mapping.h"

#include <optional>
#include <utility>

#include "runtime/font.h"

namespace runtime::sdl {

namespace {

// The scan codes of the letter keys of the PC keyboard, from A to Z.
constexpr std::uint8_t kLetterScanCodes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                               49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// `alt` is the modifiers that are an Alt in the current layout.
std::optional<Key> KeyWithoutText(const SDL_Keysym& keysym, Uint16 alt) {
  switch (keysym.sym) {
    case SDLK_ESCAPE:
      return Key::Character(27);
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Character(13);
    case SDLK_BACKSPACE:
      return Key::Character(8);
    case SDLK_TAB:
      return Key::Character(9);
    case SDLK_UP:
      return Key::Scan(72);
    case SDLK_DOWN:
      return Key::Scan(80);
    case SDLK_LEFT:
      return Key::Scan(75);
    case SDLK_RIGHT:
      return Key::Scan(77);
    case SDLK_HOME:
      return Key::Scan(71);
    case SDLK_END:
      return Key::Scan(79);
    case SDLK_PAGEUP:
      return Key::Scan(73);
    case SDLK_PAGEDOWN:
      return Key::Scan(81);
    case SDLK_INSERT:
      return Key::Scan(82);
    case SDLK_DELETE:
      return Key::Scan(83);
    case SDLK_F11:
      return Key::Scan(133);
    case SDLK_F12:
      return Key::Scan(134);
    default:
      break;
  }
  if (keysym.sym >= SDLK_F1 && keysym.sym <= SDLK_F10) {
    return Key::Scan(static_cast<std::uint8_t>(59 + (keysym.sym - SDLK_F1)));
  }
  // With Num Lock off the keypad moves the cursor, as the grey keys do; with it on its
  // digits arrive as text.
  if ((keysym.mod & KMOD_NUM) == 0) {
    switch (keysym.scancode) {
      case SDL_SCANCODE_KP_7:
        return Key::Scan(71);
      case SDL_SCANCODE_KP_8:
        return Key::Scan(72);
      case SDL_SCANCODE_KP_9:
        return Key::Scan(73);
      case SDL_SCANCODE_KP_4:
        return Key::Scan(75);
      case SDL_SCANCODE_KP_6:
        return Key::Scan(77);
      case SDL_SCANCODE_KP_1:
        return Key::Scan(79);
      case SDL_SCANCODE_KP_2:
        return Key::Scan(80);
      case SDL_SCANCODE_KP_3:
        return Key::Scan(81);
      case SDL_SCANCODE_KP_0:
        return Key::Scan(82);
      case SDL_SCANCODE_KP_PERIOD:
        return Key::Scan(83);
      default:
        break;
    }
  }
  // Alt with a letter gives no character, only the letter key's scan code, so it is no
  // command and no part of a typed line.
  if ((keysym.mod & alt) != 0 && keysym.sym >= SDLK_a && keysym.sym <= SDLK_z) {
    return Key::Scan(kLetterScanCodes[keysym.sym - SDLK_a]);
  }
  // Control with a letter types its control code; text input never carries those.
  if ((keysym.mod & KMOD_CTRL) != 0 && keysym.sym >= SDLK_a && keysym.sym <= SDLK_z) {
    return Key::Character(static_cast<std::uint8_t>(keysym.sym - SDLK_a + 1));
  }
  return std::nullopt;
}

// Decodes UTF-8; a malformed sequence gives U+FFFD, which the font lacks, so it is dropped.
std::vector<char32_t> CodePoints(const char* text) {
  std::vector<char32_t> points;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (*p != 0) {
    int extra = 0;
    char32_t point = *p;
    if (*p >= 0xF8) {
      extra = -1;
    } else if (*p >= 0xF0) {
      extra = 3;
      point = *p & 0x07;
    } else if (*p >= 0xE0) {
      extra = 2;
      point = *p & 0x0F;
    } else if (*p >= 0xC0) {
      extra = 1;
      point = *p & 0x1F;
    } else if (*p >= 0x80) {
      extra = -1;
    }
    ++p;
    for (int i = 0; i < extra; ++i, ++p) {
      if ((*p & 0xC0) != 0x80) {
        extra = -1;
        break;
      }
      point = (point << 6) | (*p & 0x3F);
    }
    points.push_back(extra < 0 ? U'\uFFFD' : point);
  }
  return points;
}

}  // namespace

std::vector<Key> KeyMapping::KeysFor(const SDL_Event& event) {
  std::vector<Key> keys;
  if (event.type == SDL_KEYDOWN) {
    const std::optional<Key> key =
        KeyWithoutText(event.key.keysym, rightAltIsAltGr_ ? KMOD_LALT : KMOD_ALT);
    if (key) keys.push_back(*key);
    pressGaveKey_ = key.has_value();
  } else if (event.type == SDL_KEYUP || event.type == SDL_TEXTEDITING) {
    pressGaveKey_ = false;
  } else if (event.type == SDL_TEXTINPUT) {
    // The text of a press that gave a key (Alt with a letter) is that same press. Other
    // events (a wake-up pushed by the program thread) may come between the two.
    if (std::exchange(pressGaveKey_, false)) return keys;
    for (const char32_t point : CodePoints(event.text.text)) {
      // Text input never carries control characters; the keys above bring those.
      if (point < 0x20 || point == 0x7F) continue;
      if (const std::optional<std::uint8_t> byte = ByteForCodePoint(point)) {
        keys.push_back(Key::Character(*byte));
      }
    }
  }
  return keys;
}

}  // namespace runtime::sdl
