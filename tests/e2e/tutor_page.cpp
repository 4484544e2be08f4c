// Compares a screenshot of the tutor's window with the page that the headless runtime
// draws for the same keys, at the second that the screenshot's time text shows.
// Usage: tutor_page WINDOW.png KEYS
// KEYS are typed in a burst at the start; the page is the one after the last of them has
// been acted on. Prints the time it found and the number of differing pixels; exit status
// 0 when the pictures are the same, 1 when they differ, 2 when the window cannot be read.
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "runtime/headless/headless_backend.h"
#include "runtime/page.h"
#include "runtime/runtime.h"
#include "shell/shell.h"
#include "tests/support/page_reader.h"
#include "tests/support/png_reader.h"

namespace {

constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

int PaletteIndex(std::uint32_t rgb) {
  for (std::size_t i = 0; i < kPalette.size(); ++i) {
    if (kPalette[i] == rgb) return static_cast<int>(i);
  }
  return -1;
}

int Digits(const std::string& text, std::size_t at) {
  return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s WINDOW.png KEYS\n", argv[0]);
    return 2;
  }
  const auto window = ReadPng(argv[1]);
  if (!window || window->width != runtime::kPageWidth || window->height != runtime::kPageHeight) {
    std::fprintf(stderr, "%s is no 640x480 picture\n", argv[1]);
    return 2;
  }
  runtime::Page shown;
  runtime::Page::Snapshot snapshot;
  for (const std::uint32_t rgb : window->pixels) {
    const int index = PaletteIndex(rgb);
    if (index < 0) {
      std::fprintf(stderr, "a colour outside the palette: %06X\n", rgb);
      return 2;
    }
    snapshot.pixels.push_back(static_cast<std::uint8_t>(index));
  }
  shown.Restore(snapshot);
  const std::string time = CellText(shown, 3, 36, 8);
  if (time.size() != 8 || time[2] != ':' || time[5] != ':') {
    std::fprintf(stderr, "no time of day on row 3: \"%s\"\n", time.c_str());
    return 2;
  }

  // One key is acted on per second: starting as many seconds before the time shown, the
  // last key's pass is the one at that time.
  const std::string keys = argv[2];
  const auto at = std::chrono::hours(Digits(time, 0)) + std::chrono::minutes(Digits(time, 3)) +
                  std::chrono::seconds(Digits(time, 6));
  const auto start = at - std::chrono::seconds(keys.size()) + std::chrono::hours(24);
  runtime::HeadlessBackend backend;
  runtime::Install(backend);
  backend.SetClock(start);
  backend.Type(keys);
  backend.EndAt(start + std::chrono::seconds(keys.size()) + std::chrono::milliseconds(500));
  try {
    MainRoutine();
  } catch (const runtime::EndSignal&) {
  }

  const runtime::LockedPage page = runtime::TheRuntime().LockPage();
  const runtime::Page::Pixels& expected = page->pixels();
  int differing = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (expected[i] != snapshot.pixels[i]) {
      if (differing < 5) {
        std::printf("differs at %zu,%zu: window %d, expected %d\n", i % runtime::kPageWidth,
                    i / runtime::kPageWidth, snapshot.pixels[i], expected[i]);
      }
      ++differing;
    }
  }
  std::printf("%s: %d pixels differ\n", time.c_str(), differing);
  return differing == 0 ? 0 : 1;
}
