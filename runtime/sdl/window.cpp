#include "runtime/sdl/window.h"

#include <cstring>

#include "runtime/runtime.h"

namespace runtime::sdl {

void ConvertPage(const Page::Pixels& pixels, void* target, int pitch_bytes) {
  auto* row = static_cast<std::uint8_t*>(target);
  for (int y = 0; y < kPageHeight; ++y, row += pitch_bytes) {
    auto* out = reinterpret_cast<std::uint32_t*>(row);
    const std::uint8_t* in = pixels.data() + static_cast<std::size_t>(y) * kPageWidth;
    for (int x = 0; x < kPageWidth; ++x)
      out[x] = in[x] < kColourCount ? kFramePalette[in[x]] : kFramePalette[0];
  }
}

bool Window::Open() {
  window_ = SDL_CreateWindow("Untitled", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                             kPageWidth, kPageHeight, 0);
  if (window_ == nullptr) return false;
  // The software renderer draws into the window's shared-memory framebuffer: a tenth of
  // the memory and CPU of software OpenGL on a machine without a GPU, and the page is
  // shown 1:1, so there is nothing to accelerate.
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  // SDL has no framebuffer format for some screen depths (30 bits, say), so the software
  // renderer fails there; asked for any, SDL passes over the hinted one that failed and
  // takes the first that opens, OpenGL as a rule, which may replace the X window.
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) return false;
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               kPageWidth, kPageHeight);
  if (texture_ == nullptr) return false;
  // Every pixel is opaque: a plain copy, not a blend, per frame.
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  return true;
}

bool Window::PageChanged() {
  return !shownAny_ || TheRuntime().LockPage()->changeCount() != shownChange_;
}

void Window::Present(bool again) {
  bool changed = false;
  {
    const LockedPage page = TheRuntime().LockPage();
    const std::uint64_t change = page->changeCount();
    if (!shownAny_ || change != shownChange_) {
      frame_ = page->pixels();
      shownChange_ = change;
      changed = true;
    }
  }
  if (!changed && !again) return;
  if (changed) {
    void* target = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &target, &pitch) != 0) {
      shownAny_ = false;  // try again at the next frame
      return;
    }
    ConvertPage(frame_, target, pitch);
    SDL_UnlockTexture(texture_);
  }
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  shownAny_ = true;
}

}  // namespace runtime::sdl
