// Reads a PNG back into colours, so that a picture test can compare the page with a
// reviewed reference image whatever way the image was compressed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row from the top
};

// Non-interlaced images of palette, grey, RGB or RGBA colour (alpha is dropped); nothing
// for a file that cannot be read or is not such an image.
std::optional<RgbImage> ReadPng(const std::string& path);
