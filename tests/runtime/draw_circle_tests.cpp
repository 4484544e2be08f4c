// Ellipse outlines: the pixels of the clock's two outlines, an exact small circle, the
// properties every outline keeps (closed, 8-connected, thin, symmetric, repeatable, no
// pixel inward of the curve), refused arguments, and the clock's hands staying off the
// dial's outline.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "runtime/headless/headless_backend.h"
#include "runtime/page.h"
#include "runtime/runtime.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/page_picture.h"

namespace {

using runtime::Page;
using runtime::PageResult;

constexpr Point kClockCentre{320, 240};
constexpr double kClockAspect = 1.33;

class DrawCircleTest : public HeadlessTest {
 protected:
  PixelSet Outline(Point centre, double radius, double aspect, int colour = 8) {
    runtime::Install(backend);
    EXPECT_EQ(page()->DrawCircle(colour, centre, radius, aspect), PageResult::kDone);
    return PixelsOfColour(*page(), colour);
  }
};

PixelSet OnRow(const PixelSet& pixels, int y) {
  PixelSet row;
  for (const auto& [px, py] : pixels) {
    if (py == y) row.emplace(px, py);
  }
  return row;
}

TEST_F(DrawCircleTest, TheDialOutlineHasTheClocksPixels) {
  const PixelSet dial = Outline(kClockCentre, 150, kClockAspect);
  EXPECT_EQ(dial.begin()->first, 207);
  EXPECT_EQ(dial.rbegin()->first, 433);
  int top = 480;
  int bottom = -1;
  for (const auto& [x, y] : dial) {
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  EXPECT_EQ(top, 90);
  EXPECT_EQ(bottom, 390);
  // The exact curve crosses row 280 at column 428.70 on the right and 211.30 on the left.
  EXPECT_EQ(OnRow(dial, 280), (PixelSet{{211, 280}, {429, 280}}));
}

TEST_F(DrawCircleTest, TheBezelOutlineHasTheClocksPixels) {
  const PixelSet bezel = Outline(kClockCentre, 165, kClockAspect);
  EXPECT_EQ(bezel.begin()->first, 196);
  EXPECT_EQ(bezel.rbegin()->first, 444);
  EXPECT_TRUE(bezel.contains({320, 75}));
  EXPECT_TRUE(bezel.contains({320, 405}));
  EXPECT_TRUE(OnRow(bezel, 74).empty());
  EXPECT_TRUE(OnRow(bezel, 406).empty());
}

TEST_F(DrawCircleTest, ASmallCircleIsTheRoundedCurve) {
  PixelSet expected;
  for (const auto& [x, y] :
       {std::pair{0, 5}, {1, 5}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {5, 1}, {5, 0}}) {
    for (const int sx : {-1, 1}) {
      for (const int sy : {-1, 1}) expected.emplace(100 + sx * x, 50 + sy * y);
    }
  }
  EXPECT_EQ(Outline({100, 50}, 5, 1), expected);
}

TEST_F(DrawCircleTest, TheAspectChoosesWhichHalfAxisIsTheRadius) {
  const PixelSet wide = Outline({100, 100}, 20, 0.5);  // 20 across, 10 up and down
  EXPECT_EQ(wide.begin()->first, 80);
  EXPECT_EQ(wide.rbegin()->first, 120);
  EXPECT_TRUE(wide.contains({100, 90}) && wide.contains({100, 110}));
  const PixelSet tall = Outline({100, 100}, 20, 4);  // 5 across, 20 up and down
  EXPECT_EQ(tall.begin()->first, 95);
  EXPECT_EQ(tall.rbegin()->first, 105);
  EXPECT_TRUE(tall.contains({100, 80}) && tall.contains({100, 120}));
}

TEST_F(DrawCircleTest, ARadiusOfZeroIsTheCentre) {
  EXPECT_EQ(Outline({7, 9}, 0, 1), (PixelSet{{7, 9}}));
}

// The half-axes of each case, for the check that no pixel lies inward of the curve.
struct Shape {
  double radius;
  double aspect;
};

const Shape kShapes[] = {
    {150, 1.33}, {165, 1.33},  {1, 1},     {2.5, 1},    {7, 1},  {33.3, 1},
    {100, 1},    {220, 1},     {40, 0.3},  {200, 0.05}, {90, 6}, {153.476, 19.14},
    {68.945, 1}, {17.2, 0.77}, {230, 1.7}, {0.6, 1},
};

bool ReachesOutside(const Page& page, const PixelSet& outline, int fillColour) {
  int left = 640;
  int right = -1;
  int top = 480;
  int bottom = -1;
  for (const auto& [x, y] : outline) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  for (const auto& [x, y] : PixelsOfColour(page, fillColour)) {
    if (x <= left || x >= right || y <= top || y >= bottom) return true;
  }
  return false;
}

TEST_F(DrawCircleTest, OutlinesAreClosedConnectedThinAndSymmetric) {
  const Point centre{320, 240};
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(testing::Message() << shape.radius << " / " << shape.aspect);
    const PixelSet outline = Outline(centre, shape.radius, shape.aspect);
    ASSERT_FALSE(outline.empty());

    for (const auto& [x, y] : outline) {
      ASSERT_TRUE(outline.contains({2 * centre.x - x, y})) << x << "," << y;
      ASSERT_TRUE(outline.contains({x, 2 * centre.y - y})) << x << "," << y;
    }

    // One 8-connected chain.
    PixelSet reached{*outline.begin()};
    std::vector<std::pair<int, int>> pending{*outline.begin()};
    while (!pending.empty()) {
      const auto [x, y] = pending.back();
      pending.pop_back();
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          const std::pair next{x + dx, y + dy};
          if (outline.contains(next) && reached.insert(next).second) pending.push_back(next);
        }
      }
    }
    ASSERT_EQ(reached.size(), outline.size());

    // Thin: no L-shaped corner, that is no 2x2 square holding three outline pixels.
    for (const auto& [x, y] : outline) {
      for (const auto& [sx, sy] : {std::pair{x - 1, y - 1}, {x, y - 1}, {x - 1, y}, {x, y}}) {
        int inSquare = 0;
        for (const auto& corner :
             {std::pair{sx, sy}, {sx + 1, sy}, {sx, sy + 1}, {sx + 1, sy + 1}}) {
          inSquare += outline.contains(corner) ? 1 : 0;
        }
        ASSERT_LE(inSquare, 2) << "square at " << sx << "," << sy;
      }
    }

    // Closed: a fill from the centre stays inside.
    if (!outline.contains({centre.x, centre.y})) {
      page()->FloodFill(5, 8, centre);
      ASSERT_FALSE(ReachesOutside(*page(), outline, 5));
    }

    // Redrawn in another colour: exactly the same pixels.
    page()->DrawCircle(4, centre, shape.radius, shape.aspect);
    ASSERT_EQ(PixelsOfColour(*page(), 4), outline);
  }
}

// Each pixel is where the exact curve crosses its row or its column, to the nearest pixel:
// nothing is added inward (or outward) of the curve.
TEST_F(DrawCircleTest, EveryPixelIsOnTheRoundedCurve) {
  const Point centre{320, 240};
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(testing::Message() << shape.radius << " / " << shape.aspect);
    const double across = shape.aspect > 1 ? shape.radius / shape.aspect : shape.radius;
    const double upDown = shape.aspect > 1 ? shape.radius : shape.radius * shape.aspect;
    for (const auto& [x, y] : Outline(centre, shape.radius, shape.aspect)) {
      const double dx = std::abs(x - centre.x);
      const double dy = std::abs(y - centre.y);
      const bool onRow =
          dy <= upDown &&
          std::abs(across * std::sqrt(1 - (dy / upDown) * (dy / upDown)) - dx) <= 0.5 + 1e-9;
      const bool onColumn =
          dx <= across &&
          std::abs(upDown * std::sqrt(1 - (dx / across) * (dx / across)) - dy) <= 0.5 + 1e-9;
      EXPECT_TRUE(onRow || onColumn) << x << "," << y;
    }
  }
}

TEST_F(DrawCircleTest, OutlinesAreClippedAtAnySize) {
  // A huge circle whose top passes through the middle of the page: that row, and no other.
  const PixelSet arc = Outline({320, 1000000240}, 1000000000, 1);
  EXPECT_EQ(arc.size(), 640u);
  EXPECT_EQ(OnRow(arc, 240), arc);
  EXPECT_TRUE(Outline({320, 240}, 1e9, 1).empty());
  // Centred off the page: only its right-hand part shows.
  const PixelSet offPage = Outline({-100, 240}, 150, 1);
  EXPECT_TRUE(offPage.contains({50, 240}));
  for (const auto& [x, y] : offPage) EXPECT_LE(x, 50);
  const PixelSet corner = Outline({0, 0}, 10, 1);
  EXPECT_TRUE(corner.contains({10, 0}) && corner.contains({0, 10}));
}

// A negative or non-finite radius, and an aspect that is not a positive number, are error 5.
TEST_F(DrawCircleTest, ImpossibleEllipsesAreRefused) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Shape refused[] = {{-1, 1}, {-0.01, 1},  {inf, 1},  {nan, 1},
                           {10, 0}, {10, -1.33}, {10, inf}, {10, nan}};
  page()->SetPixel(3, {1, 1});
  for (const Shape& shape : refused) {
    SCOPED_TRACE(testing::Message() << shape.radius << " / " << shape.aspect);
    const std::size_t errors = backend.errors().size();
    DrawCircle(12, {100, 100}, shape.radius, shape.aspect);
    ASSERT_EQ(backend.errors().size(), errors + 1);
    EXPECT_EQ(backend.errors().back().number, runtime::ErrorNumber::kIllegalFunctionCall);
    EXPECT_TRUE(PixelsOfColour(*page(), 12).empty());
    EXPECT_EQ(page()->drawColour(), 3);
    EXPECT_EQ(page()->pen().x, 1);
  }
}

// The second and minute hands of the clock come within about a pixel of the dial's outline;
// drawn at every position, in their stroke bands, none may touch it.
TEST_F(DrawCircleTest, ClockHandsStayInsideTheDialOutline) {
  page()->DrawCircle(8, kClockCentre, 150, kClockAspect);
  const PixelSet outline = PixelsOfColour(*page(), 8);
  const int minuteLengths[] = {138, 138, 135, 131, 128, 124, 121, 116, 114, 110, 108,
                               105, 103, 101, 100, 100, 100, 101, 103, 105, 108, 110,
                               114, 116, 121, 124, 128, 131, 135, 138, 138};
  MacroVariable angle;
  const std::string reference = VariableReference(2, angle);
  for (const int extra : {0, 10}) {  // the second hand is the minute hand plus 10 pixels
    const int spread = extra == 0 ? 2 : 1;
    for (int value = 0; value < 60; ++value) {
      const int length = minuteLengths[value <= 30 ? value : 60 - value] + extra;
      const bool vertical = (value >= 7 && value <= 22) || (value >= 37 && value <= 52);
      angle = static_cast<std::int16_t>(360 - 6 * value);
      for (int offset = -spread; offset <= spread; ++offset) {
        const Point start = vertical ? Point{320, 240 + offset} : Point{320 + offset, 240};
        SetPixel(15, start);
        DrawMacro("TA=" + reference + "C15NU" + std::to_string(length));
      }
    }
  }
  EXPECT_TRUE(backend.errors().empty());
  EXPECT_EQ(PixelsOfColour(*page(), 8), outline);
  EXPECT_TRUE(page()->pixels()[92 * 640 + 320] == 15);
  EXPECT_TRUE(page()->pixels()[91 * 640 + 320] == 0);
  SavePagePicture(*page(), "clock_hands_in_dial");
}

TEST_F(DrawCircleTest, TheClockOutlinesFilledLookRight) {
  page()->DrawCircle(1, kClockCentre, 150, kClockAspect);
  page()->DrawCircle(1, kClockCentre, 165, kClockAspect);
  page()->FloodFill(7, 1, kClockCentre);
  page()->FloodFill(14, 1, {320, 80});
  page()->DrawCircle(8, kClockCentre, 150, kClockAspect);
  page()->DrawCircle(4, kClockCentre, 165, kClockAspect);
  EXPECT_TRUE(PixelsOfColour(*page(), 1).empty());
  EXPECT_EQ(page()->Pixel(0, 0), 0);
  EXPECT_EQ(page()->Pixel(320, 240), 7);
  EXPECT_EQ(page()->Pixel(320, 85), 14);
  EXPECT_FALSE(SavePagePicture(*page(), "clock_outlines_filled").empty());
}

}  // namespace
