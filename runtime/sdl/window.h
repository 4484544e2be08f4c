// The window and its presenter: the page, through the 16-colour palette, into one
// streaming texture, presented only when the page changed since the last frame.
#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>

#include "runtime/page.h"

namespace runtime::sdl {

// The standard VGA colours as ARGB8888, by palette index.
inline constexpr std::array<std::uint32_t, 16> kPalette = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
    0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF};

// Converts the page into ARGB8888 rows `pitch_bytes` apart. Indices above 15 show black.
void ConvertPage(const Page::Pixels& pixels, void* target, int pitch_bytes);

class Window {
 public:
  // Creates the window "Untitled", its renderer and texture; false (SDL_GetError tells
  // why) when any of them cannot be made.
  bool Open();
  SDL_Window* handle() const { return window_; }

  // True when the page changed since the last frame.
  bool PageChanged();

  // Presents the page when it changed since the last frame, or when `again` (the window
  // was exposed) shows the last frame again.
  void Present(bool again);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool shownAny_ = false;
  std::uint64_t shownChange_ = 0;
  Page::Pixels frame_{};  // the page as last copied, so the lock is held only to copy
};

}  // namespace runtime::sdl
