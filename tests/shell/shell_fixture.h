// The headless runtime with what the shell's tests share: times of the test clock, text
// cells read back from the page, and the page as the live clock finds it.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

#include "display/display.h"
#include "runtime/font.h"
#include "runtime/screen_runtime.h"
#include "tests/support/headless_fixture.h"

// One text cell read back from the page: the character whose glyph it shows (a blank for
// an empty cell) and the colour of that glyph (0 for an empty cell).
struct Cell {
  char character = ' ';
  int colour = 0;
};

class ShellTest : public HeadlessTest {
 protected:
  using microseconds = std::chrono::microseconds;

  static microseconds At(int hour, int minute, int second, int microsecond = 0) {
    return std::chrono::hours(hour) + std::chrono::minutes(minute) + std::chrono::seconds(second) +
           microseconds(microsecond);
  }

  // A new page with the static clock picture: the dial that every pass repaints.
  void FreshClockPage() {
    SetScreenMode(12);
    DrawClock();
  }

  Cell ReadCell(int row, int column) {
    std::uint8_t shape[16] = {};
    Cell cell;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 8; ++x) {
        const int colour = page().Pixel((column - 1) * 8 + x, (row - 1) * 16 + y);
        if (colour == 0) continue;
        shape[y] = static_cast<std::uint8_t>(shape[y] | (0x80 >> x));
        cell.colour = colour;
      }
    }
    if (cell.colour == 0) return cell;
    for (int byte = 0; byte < 256; ++byte) {
      const auto& glyph = runtime::Glyph(static_cast<std::uint8_t>(byte));
      if (std::equal(glyph, glyph + 16, shape)) {
        cell.character = static_cast<char>(byte);
        return cell;
      }
    }
    cell.character = '?';
    return cell;
  }

  std::string Text(int row, int column, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += ReadCell(row, column + i).character;
    return text;
  }

  // Every pixel of the text row is colour 0.
  bool RowBlank(int row) {
    for (int y = (row - 1) * 16; y < row * 16; ++y) {
      for (int x = 0; x < 640; ++x) {
        if (page().Pixel(x, y) != 0) return false;
      }
    }
    return true;
  }
};
