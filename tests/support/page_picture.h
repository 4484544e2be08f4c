// Page helpers for drawing tests: the pixels of one colour, and a PNG of the page written
// next to the test output so that a person can look at what a test drew.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "runtime/page.h"
#include "runtime/png_writer.h"

using PixelSet = std::set<std::pair<int, int>>;  // (x, y)

inline PixelSet PixelsOfColour(const runtime::Page& page, int colour) {
  PixelSet found;
  for (int y = 0; y < runtime::kPageHeight; ++y) {
    for (int x = 0; x < runtime::kPageWidth; ++x) {
      if (page.Pixel(x, y) == colour) found.emplace(x, y);
    }
  }
  return found;
}

inline std::size_t CountOfColour(const runtime::Page& page, int colour) {
  return static_cast<std::size_t>(
      std::count(page.pixels().begin(), page.pixels().end(), static_cast<std::uint8_t>(colour)));
}

// Writes TEST_OUTPUT_DIR/<name>.png and returns its path ("" when it could not be written).
inline std::string SavePagePicture(const runtime::Page& page, const std::string& name) {
  const std::string path = std::string(TEST_OUTPUT_DIR) + "/" + name + ".png";
  return runtime::WritePagePng(page.pixels(), path) ? path : "";
}
