// Which pixels a fill bounded by one colour would spread to, found by walking the page
// independently of FloodFill. Free of any test framework, so that the fuzz programs use it.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/page.h"

inline std::size_t PixelIndex(int x, int y) {
  return static_cast<std::size_t>(y) * runtime::kPageWidth + static_cast<std::size_t>(x);
}

// Marks in reached what the seed reaches by four-neighbour steps that never land on the
// border colour (nothing when the seed has it); what is already marked stops the walk.
void MarkReach(const runtime::Page::Pixels& pixels, Point seed, std::uint8_t border,
               std::vector<bool>& reached);
