// Reads a screenshot of the tutor's window back as the page it shows: whether the lasting
// part of the clock picture (ring, cell walls, colon) is still exactly as DrawClock draws
// it, and the characters of every text row.
// Usage: screen_check SCREENSHOT.ppm (binary PPM of the 640x480 window)
// Prints "picture kept" or "picture changed at X,Y", then "row N: TEXT" for rows 1 to 30,
// each cell read as its code page 437 byte ('?' for a cell that is no glyph).
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "display/display.h"
#include "runtime/headless/headless_backend.h"
#include "runtime/page_colours.h"
#include "runtime/runtime.h"
#include "tests/support/clock_picture_guard.h"
#include "tests/support/page_reader.h"
#include "tests/support/ppm_reader.h"

namespace {

constexpr std::uint8_t kNoPaletteColour = 0xFF;

// The palette indices of a binary PPM of the page's size, or nothing.
std::optional<std::vector<std::uint8_t>> ReadScreenshot(const char* path) {
  const int width = runtime::kPageWidth;
  const int height = runtime::kPageHeight;
  const std::optional<std::vector<std::uint8_t>> rgb = ReadBinaryPpm(path, width, height);
  if (!rgb) return std::nullopt;
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(width) * height, kNoPaletteColour);
  for (std::size_t i = 0; i < indices.size(); ++i) {
    for (int colour = 0; colour < runtime::kColourCount; ++colour) {
      const runtime::Rgb& p = runtime::kPalette[colour];
      if ((*rgb)[3 * i] == p.red && (*rgb)[3 * i + 1] == p.green && (*rgb)[3 * i + 2] == p.blue) {
        indices[i] = static_cast<std::uint8_t>(colour);
        break;
      }
    }
  }
  return indices;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SCREENSHOT.ppm\n", argv[0]);
    return 2;
  }
  const std::optional<std::vector<std::uint8_t>> screen = ReadScreenshot(argv[1]);
  if (!screen) {
    std::fprintf(stderr, "%s: not a 640x480 binary PPM\n", argv[1]);
    return 2;
  }

  runtime::HeadlessBackend backend;
  runtime::Install(backend);
  SetScreenMode(12);
  DrawClock();
  const runtime::LockedPage page = runtime::TheRuntime().LockPage();
  const ClockPictureGuard guard(page->pixels());

  runtime::Page::Snapshot shown;
  shown.pixels = *screen;
  page->Restore(shown);
  if (const std::optional<Point> change = guard.FirstChange(page->pixels())) {
    std::printf("picture changed at %d,%d\n", change->x, change->y);
  } else {
    std::printf("picture kept\n");
  }
  for (int row = 1; row <= runtime::kTextRows; ++row) {
    std::printf("row %d: %s\n", row, RowText(*page, row).c_str());
  }
  return 0;
}
