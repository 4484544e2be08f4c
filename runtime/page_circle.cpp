// The outline of an ellipse: on each column the exact curve's row rounded to the nearest
// pixel, and on each row its column, so that steep and flat stretches both stay 8-connected
// and no pixel lies inward of where the curve crosses. Where the two samplings meet they can
// leave an outward L-shaped corner; its corner pixel is dropped, since its two neighbours
// already touch diagonally. Everything is worked out in one quadrant as distances from the
// centre and mirrored, so the outline is symmetric about the centre's row and column.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "runtime/page.h"
#include "runtime/page_colours.h"

namespace runtime {

namespace {

// Farther than any pixel of the page can be from a centre that an int can hold.
constexpr double kFarAway = 1e12;

class QuarterEllipse {
 public:
  QuarterEllipse(double across, double upDown) : across_(across), upDown_(upDown) {}

  double across() const { return across_; }
  double upDown() const { return upDown_; }

  // Distance above the centre of the curve at this distance across, rounded (halves away
  // from the centre); `across` must lie within the half-axis.
  std::int64_t RowOffset(std::int64_t across) const {
    return Round(upDown_ * Unit(static_cast<double>(across), across_));
  }
  std::int64_t ColumnOffset(std::int64_t upDown) const {
    return Round(across_ * Unit(static_cast<double>(upDown), upDown_));
  }

  // Whether the pixel at these distances from the centre is a sample of either kind.
  bool IsSample(std::int64_t across, std::int64_t upDown) const {
    return (across <= across_ && RowOffset(across) == upDown) ||
           (upDown <= upDown_ && ColumnOffset(upDown) == across);
  }

  // A sample whose neighbour toward the vertical axis and neighbour toward the horizontal
  // axis are both samples: the outer corner of an L. Pixels on an axis are never corners.
  bool IsOuterCorner(std::int64_t across, std::int64_t upDown) const {
    return across >= 1 && upDown >= 1 && IsSample(across - 1, upDown) &&
           IsSample(across, upDown - 1);
  }

  // A corner whose two neighbours stay, so that they still touch once it is gone.
  bool IsDropped(std::int64_t across, std::int64_t upDown) const {
    return IsOuterCorner(across, upDown) && !IsOuterCorner(across - 1, upDown) &&
           !IsOuterCorner(across, upDown - 1);
  }

 private:
  // sqrt(1 - (distance / halfAxis)^2), in a form that keeps its precision near the tips.
  static double Unit(double distance, double halfAxis) {
    if (distance == 0) return 1;
    return std::sqrt((halfAxis - distance) * (halfAxis + distance)) / halfAxis;
  }

  static std::int64_t Round(double value) {
    return static_cast<std::int64_t>(std::round(std::fmin(value, kFarAway)));
  }

  double across_;
  double upDown_;
};

}  // namespace

// A negative or non-finite radius, and an aspect that is not a positive finite number,
// describe no ellipse and are refused. A radius of 0 is the centre pixel alone.
PageResult Page::DrawCircle(int colour, Point centre, double radius, double aspect) {
  if (!IsPaletteColour(colour) || !std::isfinite(radius) || radius < 0 || !std::isfinite(aspect) ||
      aspect <= 0) {
    return PageResult::kIllegalCall;
  }
  const QuarterEllipse quarter(aspect > 1 ? radius / aspect : radius,
                               aspect > 1 ? radius : radius * aspect);
  const std::int64_t cx = centre.x;
  const std::int64_t cy = centre.y;
  auto plotMirrored = [&](std::int64_t across, std::int64_t upDown) {
    if (quarter.IsDropped(across, upDown)) return;
    for (const std::int64_t x : {cx - across, cx + across}) {
      for (const std::int64_t y : {cy - upDown, cy + upDown}) {
        if (x >= 0 && x < kPageWidth && y >= 0 && y < kPageHeight) {
          pixels_[y * kPageWidth + x] = static_cast<std::uint8_t>(colour);
        }
      }
    }
  };
  // Only the columns and rows of the page are sampled, whatever the size of the ellipse.
  for (std::int64_t x = 0; x < kPageWidth; ++x) {
    const std::int64_t across = std::llabs(x - cx);
    if (across <= quarter.across()) plotMirrored(across, quarter.RowOffset(across));
  }
  for (std::int64_t y = 0; y < kPageHeight; ++y) {
    const std::int64_t upDown = std::llabs(y - cy);
    if (upDown <= quarter.upDown()) plotMirrored(quarter.ColumnOffset(upDown), upDown);
  }
  pen_ = PenPosition{static_cast<double>(centre.x), static_cast<double>(centre.y)};
  drawColour_ = colour;
  Touch();
  return PageResult::kDone;
}

}  // namespace runtime
