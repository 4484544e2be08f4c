// Helpers of the clock display tests: a page with the static clock picture on it, and the
// regions of that picture found by walking its pixels (independently of FloodFill).
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "display/display.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/page_reach.h"

namespace clock_test {

using Pixels = runtime::Page::Pixels;
using runtime::kPageHeight;
using runtime::kPageWidth;

inline std::size_t Index(int x, int y) {
  return PixelIndex(x, y);
}

// The pixels reachable from the seed through four-neighbour steps that never land on the
// border colour (empty when the seed has it).
inline std::vector<bool> Reach(const Pixels& pixels, Point seed, std::uint8_t border) {
  std::vector<bool> reached(pixels.size(), false);
  MarkReach(pixels, seed, border, reached);
  return reached;
}

struct Bounds {
  int left = kPageWidth;
  int top = kPageHeight;
  int right = -1;
  int bottom = -1;
  bool operator==(const Bounds&) const = default;
};

inline Bounds BoundsOf(const std::vector<bool>& region) {
  Bounds b;
  for (int y = 0; y < kPageHeight; ++y) {
    for (int x = 0; x < kPageWidth; ++x) {
      if (!region[Index(x, y)]) continue;
      b.left = std::min(b.left, x);
      b.right = std::max(b.right, x);
      b.top = std::min(b.top, y);
      b.bottom = std::max(b.bottom, y);
    }
  }
  return b;
}

// A fresh page with the static clock picture drawn on it.
class ClockTest : public HeadlessTest {
 protected:
  ClockTest() { DrawClock(); }

  // The dial as the picture leaves it: everything inside the inner outline.
  std::vector<bool> DialRegion() { return Reach(page()->pixels(), {320, 240}, 8); }
};

}  // namespace clock_test
