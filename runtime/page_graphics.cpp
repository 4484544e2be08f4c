// Points, lines and boxes on the page. Ends may lie anywhere an int reaches: lines are
// worked out in exact integer arithmetic and only their steps on the page are visited.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "runtime/page.h"
#include "runtime/page_colours.h"

namespace runtime {

namespace {

// Products of a coordinate and a step count need more than 64 bits when both ends are
// far off the page.
__extension__ typedef __int128 Wide;

// numerator / denominator (denominator > 0), to the nearest integer, halves away from zero.
std::int64_t DivideRoundingAway(Wide numerator, Wide denominator) {
  if (numerator >= 0)
    return static_cast<std::int64_t>((2 * numerator + denominator) / (2 * denominator));
  return -static_cast<std::int64_t>((-2 * numerator + denominator) / (2 * denominator));
}

bool OnPage(std::int64_t x, std::int64_t y) {
  return x >= 0 && x < kPageWidth && y >= 0 && y < kPageHeight;
}

}  // namespace

void Page::PlotClipped(int x, int y, int colour) {
  if (OnPage(x, y)) pixels_[y * kPageWidth + x] = static_cast<std::uint8_t>(colour);
}

// One pixel per step along the longer axis; the other coordinate advances by equal
// fractions and is rounded, halves away from zero. Rounding the coordinate itself rather
// than its offset from the start makes a line the same set of pixels in either direction.
void Page::DrawSegment(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                       int colour) {
  const std::int64_t dx = x1 - x0;
  const std::int64_t dy = y1 - y0;
  const bool alongX = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t steps = alongX ? std::llabs(dx) : std::llabs(dy);
  const std::int64_t major0 = alongX ? x0 : y0;
  const std::int64_t majorStep = (alongX ? dx : dy) < 0 ? -1 : 1;
  const std::int64_t majorLast = (alongX ? kPageWidth : kPageHeight) - 1;
  const std::int64_t minor0 = alongX ? y0 : x0;
  const std::int64_t minorDelta = alongX ? dy : dx;

  // The steps whose major coordinate lies on the page.
  std::int64_t first = majorStep > 0 ? -major0 : major0 - majorLast;
  std::int64_t last = majorStep > 0 ? majorLast - major0 : major0;
  first = std::max<std::int64_t>(first, 0);
  last = std::min(last, steps);

  for (std::int64_t i = first; i <= last; ++i) {
    const std::int64_t major = major0 + i * majorStep;
    const std::int64_t minor =
        steps == 0 ? minor0
                   : DivideRoundingAway(Wide{minor0} * steps + Wide{i} * minorDelta, steps);
    const std::int64_t x = alongX ? major : minor;
    const std::int64_t y = alongX ? minor : major;
    if (OnPage(x, y)) pixels_[y * kPageWidth + x] = static_cast<std::uint8_t>(colour);
  }
}

PageResult Page::SetPixel(int colour, Point point) {
  if (!IsPaletteColour(colour)) return PageResult::kIllegalCall;
  PlotClipped(point.x, point.y, colour);
  pen_ = PenPosition{static_cast<double>(point.x), static_cast<double>(point.y)};
  drawColour_ = colour;
  Touch();
  return PageResult::kDone;
}

PageResult Page::DrawLine(int colour, LineKind kind, Point from, Point to) {
  if (!IsPaletteColour(colour)) return PageResult::kIllegalCall;
  const std::int64_t left = std::min(from.x, to.x);
  const std::int64_t right = std::max(from.x, to.x);
  const std::int64_t top = std::min(from.y, to.y);
  const std::int64_t bottom = std::max(from.y, to.y);
  switch (kind) {
    case LineKind::kLine:
      DrawSegment(from.x, from.y, to.x, to.y, colour);
      break;
    case LineKind::kBox:
      DrawSegment(left, top, right, top, colour);
      DrawSegment(left, bottom, right, bottom, colour);
      DrawSegment(left, top, left, bottom, colour);
      DrawSegment(right, top, right, bottom, colour);
      break;
    case LineKind::kFilledBox: {
      const std::int64_t firstColumn = std::max<std::int64_t>(left, 0);
      const std::int64_t lastColumn = std::min<std::int64_t>(right, kPageWidth - 1);
      const std::int64_t firstRow = std::max<std::int64_t>(top, 0);
      const std::int64_t lastRow = std::min<std::int64_t>(bottom, kPageHeight - 1);
      if (firstColumn > lastColumn) break;
      for (std::int64_t y = firstRow; y <= lastRow; ++y) {
        std::uint8_t* row = pixels_.data() + y * kPageWidth;
        std::fill(row + firstColumn, row + lastColumn + 1, static_cast<std::uint8_t>(colour));
      }
      break;
    }
  }
  pen_ = PenPosition{static_cast<double>(to.x), static_cast<double>(to.y)};
  drawColour_ = colour;
  Touch();
  return PageResult::kDone;
}

}  // namespace runtime
