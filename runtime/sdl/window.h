// The window and its presenter: the page, through the 16-colour palette, into one
// streaming texture, presented only when the page changed since the last frame.
#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "runtime/page.h"
#include "runtime/page_colours.h"

namespace runtime::sdl {

// The page's colours as ARGB8888, by palette index: built from the one palette, so the
// window and the pictures the tests write cannot drift apart.
inline constexpr std::array<std::uint32_t, kColourCount> kFramePalette = [] {
  std::array<std::uint32_t, kColourCount> argb{};
  for (std::size_t i = 0; i < argb.size(); ++i) {
    const Rgb& colour = kPalette[i];
    argb[i] = 0xFF000000U | std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 |
              colour.blue;
  }
  return argb;
}();

// Converts the page into ARGB8888 rows `pitch_bytes` apart. Indices above 15 show black.
void ConvertPage(const Page::Pixels& pixels, void* target, int pitch_bytes);

class Window {
 public:
  // Creates the window "Untitled", its renderer and texture; false (SDL_GetError tells
  // why) when any of them cannot be made. The renderer is SDL's software one, or where the
  // screen's depth rules that out (30 bits) whichever SDL offers; SDL has none for 8 bits.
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
