// The part of the clock picture that nothing may change once DrawClock has drawn it: the
// bezel ring with its outlines and separators, the digit cells' frames and windows, and
// the colon. The dial and the digit segments are repainted on purpose and left out, and
// so is text row 26, where a typed answer may cover the lowest pixels of the ring.
//
// Since every guarded pixel keeps its place only while the page never scrolls, the guard
// also shows that no text ever scrolled the page. Free of any test framework, so that the
// fuzz programs use it too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/page.h"

class ClockPictureGuard {
 public:
  // From the page as DrawClock left it on a fresh page.
  explicit ClockPictureGuard(const runtime::Page::Pixels& drawn);

  // The first guarded pixel that no longer has its drawn colour.
  std::optional<Point> FirstChange(const runtime::Page::Pixels& pixels) const;

  std::size_t size() const { return guarded_.size(); }

 private:
  struct GuardedPixel {
    std::uint32_t index = 0;
    std::uint8_t colour = 0;
  };
  std::vector<GuardedPixel> guarded_;
};

// The digits that the four cells of the digital clock show, read from the lit segments
// ("?" for a cell whose segments form no digit): "1035" for 10:35.
std::string DigitalClockText(const runtime::Page::Pixels& pixels);
