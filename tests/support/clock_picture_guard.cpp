#include "tests/support/clock_picture_guard.h"

#include <array>
#include <string>

namespace {

using runtime::kCellHeight;
using runtime::kPageHeight;
using runtime::kPageWidth;

constexpr std::uint8_t kOutlineColour = 8;  // the outlines and cell walls
constexpr std::uint8_t kLitColour = 10;
constexpr int kAnswerRow = 26;
constexpr int kCellLeft[4] = {410, 460, 530, 580};
constexpr int kCellTop = 20;

std::size_t Index(int x, int y) {
  return static_cast<std::size_t>(y) * kPageWidth + static_cast<std::size_t>(x);
}

// Marks what the seed reaches by four-neighbour steps that never land on the outline
// colour: the way a fill bounded by that colour spreads.
void Reach(const runtime::Page::Pixels& pixels, Point seed, std::vector<bool>& reached) {
  if (pixels[Index(seed.x, seed.y)] == kOutlineColour || reached[Index(seed.x, seed.y)]) return;
  std::vector<Point> todo{seed};
  reached[Index(seed.x, seed.y)] = true;
  while (!todo.empty()) {
    const Point p = todo.back();
    todo.pop_back();
    const Point next[] = {{p.x - 1, p.y}, {p.x + 1, p.y}, {p.x, p.y - 1}, {p.x, p.y + 1}};
    for (const Point n : next) {
      if (n.x < 0 || n.x >= kPageWidth || n.y < 0 || n.y >= kPageHeight) continue;
      const std::size_t i = Index(n.x, n.y);
      if (reached[i] || pixels[i] == kOutlineColour) continue;
      reached[i] = true;
      todo.push_back(n);
    }
  }
}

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
  Reach(drawn, {320, 240}, repainted);
  Reach(drawn, {0, 0}, repainted);
  for (const int left : kCellLeft) {
    for (const Point p : SegmentPoints(left)) Reach(drawn, p, repainted);
  }
  const int answerTop = (kAnswerRow - 1) * kCellHeight;
  for (int y = 0; y < kPageHeight; ++y) {
    if (y >= answerTop && y < answerTop + kCellHeight) continue;
    for (int x = 0; x < kPageWidth; ++x) {
      const std::size_t i = Index(x, y);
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
      lit += pixels[Index(p.x, p.y)] == kLitColour ? '1' : '0';
    char digit = '?';
    for (int d = 0; d < 10; ++d) {
      if (kDigitSegments[d] == lit) digit = static_cast<char>('0' + d);
    }
    text += digit;
  }
  return text;
}
