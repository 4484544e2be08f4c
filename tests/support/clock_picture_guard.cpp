#include "tests/support/clock_picture_guard.h"

#include <array>
#include <string>

#include "tests/support/page_reach.h"

namespace {

using runtime::kCellHeight;
using runtime::kPageHeight;
using runtime::kPageWidth;

constexpr std::uint8_t kOutlineColour = 8;  // the outlines and cell walls
constexpr std::uint8_t kLitColour = 10;
constexpr int kAnswerRow = 26;
constexpr int kCellLeft[4] = {410, 460, 530, 580};
constexpr int kCellTop = 20;

// A point inside each segment of the cell with this left edge, in the order top, upper
// left, upper right, lower left, lower right, middle, bottom.
std::array<Point, 7> SegmentPoints(int left) {
  return {{{left + 20, kCellTop + 5},
           {left + 5, kCellTop + 25},
           {left + 35, kCellTop + 25},
           {left + 5, kCellTop + 65},
           {left + 35, kCellTop + 65},
           {left + 20, kCellTop + 50},
           {left + 20, kCellTop + 95}}};
}

bool InColon(int x, int y) {
  return x >= 510 && x <= 520 && ((y >= 45 && y <= 60) || (y >= 75 && y <= 90));
}

}  // namespace

ClockPictureGuard::ClockPictureGuard(const runtime::Page::Pixels& drawn) {
  // Left out: the dial, everything around the clock (the texts live there), and the
  // segments. What neither reaches is the ring and the cells' walls and windows.
  std::vector<bool> repainted(drawn.size(), false);
  MarkReach(drawn, {320, 240}, kOutlineColour, repainted);
  MarkReach(drawn, {0, 0}, kOutlineColour, repainted);
  for (const int left : kCellLeft) {
    for (const Point p : SegmentPoints(left)) MarkReach(drawn, p, kOutlineColour, repainted);
  }
  const int answerTop = (kAnswerRow - 1) * kCellHeight;
  for (int y = 0; y < kPageHeight; ++y) {
    if (y >= answerTop && y < answerTop + kCellHeight) continue;
    for (int x = 0; x < kPageWidth; ++x) {
      const std::size_t i = PixelIndex(x, y);
      if (!repainted[i] || InColon(x, y)) {
        guarded_.push_back(GuardedPixel{static_cast<std::uint32_t>(i), drawn[i]});
      }
    }
  }
}

std::optional<Point> ClockPictureGuard::FirstChange(const runtime::Page::Pixels& pixels) const {
  for (const GuardedPixel& p : guarded_) {
    if (pixels[p.index] != p.colour) {
      return Point{static_cast<int>(p.index % kPageWidth), static_cast<int>(p.index / kPageWidth)};
    }
  }
  return std::nullopt;
}

std::string DigitalClockText(const runtime::Page::Pixels& pixels) {
  // The lit segments of each digit, top first, as in the usual seven-segment drawing.
  static const std::array<std::string, 10> kDigitSegments = {
      "1111101", "0010100", "1011011", "1010111", "0110110",
      "1100111", "1101111", "1010100", "1111111", "1110111",
  };
  std::string text;
  for (const int left : kCellLeft) {
    std::string lit;
    for (const Point p : SegmentPoints(left))
      lit += pixels[PixelIndex(p.x, p.y)] == kLitColour ? '1' : '0';
    char digit = '?';
    for (int d = 0; d < 10; ++d) {
      if (kDigitSegments[d] == lit) digit = static_cast<char>('0' + d);
    }
    text += digit;
  }
  return text;
}
