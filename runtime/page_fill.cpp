// The four-neighbour fill, span by span with a stack of its own, so that even a fill of the
// whole page costs one pass over its pixels and no deep recursion. Pixels reached are first
// marked with a value that is no colour: the fill colour cannot serve as the mark, because
// pixels that already have it must not stop the fill.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "runtime/page.h"
#include "runtime/page_colours.h"

namespace runtime {

namespace {

constexpr std::uint8_t kReached = 0xFF;

struct FillSeed {
  int x = 0;
  int y = 0;
};

}  // namespace

// A border colour outside the palette is refused like a fill colour outside it. A seed off
// the page reaches no pixel of it, so nothing is painted, but the pen still goes there.
PageResult Page::FloodFill(int fillColour, int borderColour, Point seed) {
  if (!IsPaletteColour(fillColour) || !IsPaletteColour(borderColour)) {
    return PageResult::kIllegalCall;
  }
  pen_ = PenPosition{static_cast<double>(seed.x), static_cast<double>(seed.y)};
  drawColour_ = fillColour;
  Touch();
  const auto border = static_cast<std::uint8_t>(borderColour);
  if (seed.x < 0 || seed.x >= kPageWidth || seed.y < 0 || seed.y >= kPageHeight ||
      Pixel(seed.x, seed.y) == border) {
    return PageResult::kDone;
  }
  auto open = [border](std::uint8_t pixel) { return pixel != border && pixel != kReached; };

  int top = seed.y;
  int bottom = seed.y;
  int left = seed.x;
  int right = seed.x;
  std::vector<FillSeed> pending;
  pending.reserve(256);
  pending.push_back(FillSeed{seed.x, seed.y});
  while (!pending.empty()) {
    const FillSeed start = pending.back();
    pending.pop_back();
    std::uint8_t* row = pixels_.data() + start.y * kPageWidth;
    if (!open(row[start.x])) continue;
    int spanLeft = start.x;
    while (spanLeft > 0 && open(row[spanLeft - 1])) --spanLeft;
    int spanRight = start.x;
    while (spanRight < kPageWidth - 1 && open(row[spanRight + 1])) ++spanRight;
    std::fill(row + spanLeft, row + spanRight + 1, kReached);
    top = std::min(top, start.y);
    bottom = std::max(bottom, start.y);
    left = std::min(left, spanLeft);
    right = std::max(right, spanRight);

    // One seed for each run of open pixels beside the span, above and below.
    for (const int y : {start.y - 1, start.y + 1}) {
      if (y < 0 || y >= kPageHeight) continue;
      const std::uint8_t* beside = pixels_.data() + y * kPageWidth;
      int x = spanLeft;
      while (x <= spanRight) {
        if (!open(beside[x])) {
          ++x;
          continue;
        }
        pending.push_back(FillSeed{x, y});
        while (x <= spanRight && open(beside[x])) ++x;
      }
    }
  }

  const auto fill = static_cast<std::uint8_t>(fillColour);
  for (int y = top; y <= bottom; ++y) {
    std::uint8_t* row = pixels_.data() + y * kPageWidth;
    std::replace(row + left, row + right + 1, kReached, fill);
  }
  return PageResult::kDone;
}

}  // namespace runtime
