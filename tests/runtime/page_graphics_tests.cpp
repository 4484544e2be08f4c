// Points, lines and boxes: exact pixels on small cases, clipping, the pen and the colours
// that each operation leaves, and refused colours.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include "runtime/headless/headless_backend.h"
#include "runtime/page.h"
#include "runtime/runtime.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/page_picture.h"

namespace {

using runtime::Page;
using runtime::PageResult;

class PageGraphicsTest : public HeadlessTest {};

// A line from `from` to `to` and every pixel it must set, with no other pixel changed.
struct LineCase {
  const char* name;
  Point from;
  Point to;
  PixelSet pixels;
};

// Halves of the other coordinate round away from zero, on the coordinate itself.
const LineCase kLineCases[] = {
    {"single point", {5, 5}, {5, 5}, {{5, 5}}},
    {"horizontal", {2, 3}, {5, 3}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
    {"vertical upward", {1, 4}, {1, 1}, {{1, 1}, {1, 2}, {1, 3}, {1, 4}}},
    {"diagonal", {3, 0}, {0, 3}, {{3, 0}, {2, 1}, {1, 2}, {0, 3}}},
    {"shallow down", {0, 0}, {4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
    {"shallow down reversed", {4, 2}, {0, 0}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
    {"shallow up", {0, 2}, {4, 0}, {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 0}}},
    {"shallow up reversed", {4, 0}, {0, 2}, {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 0}}},
    {"steep", {2, 0}, {0, 4}, {{2, 0}, {2, 1}, {1, 2}, {1, 3}, {0, 4}}},
    {"thirds", {0, 0}, {3, 1}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
    {"starts off the page", {-2, 0}, {2, 1}, {{0, 1}, {1, 1}, {2, 1}}},
    {"ends off the page", {637, 478}, {641, 480}, {{637, 478}, {638, 479}, {639, 479}}},
};

// Each case is drawn on the blank page Install gives, so the colour-0 count shows nothing else was
// drawn. For example, in "shallow down" from (0,0) to (4,2), y runs 0, 0.5, 1, 1.5, 2, and the
// halves round up to 0, 1, 1, 2, 2. In "starts off the page" the steps are taken along the whole
// line from x = -2, so (0,1) comes from y = 0.5 and the two steps left of the page are simply not
// drawn.
TEST_F(PageGraphicsTest, LinesCoverTheirRoundedSteps) {
  for (const LineCase& line : kLineCases) {
    SCOPED_TRACE(line.name);
    runtime::Install(backend);
    ASSERT_EQ(page()->DrawLine(4, LineKind::kLine, line.from, line.to), PageResult::kDone);
    EXPECT_EQ(PixelsOfColour(*page(), 4), line.pixels);
    EXPECT_EQ(CountOfColour(*page(), 0), 640u * 480u - line.pixels.size());
  }
}

// Any line: one pixel per step of its longer axis, both ends, no gap, the same pixels
// whichever end comes first.
TEST_F(PageGraphicsTest, RandomLinesAreGaplessAndSymmetric) {
  // A fixed seed gives the same 200 lines on every run.
  std::mt19937 generator(7);
  std::uniform_int_distribution<int> x(0, 639);
  std::uniform_int_distribution<int> y(0, 479);
  for (int trial = 0; trial < 200; ++trial) {
    const Point from{x(generator), y(generator)};
    const Point to{x(generator), y(generator)};
    runtime::Install(backend);
    page()->DrawLine(9, LineKind::kLine, from, to);
    const PixelSet forward = PixelsOfColour(*page(), 9);
    // Each direction is drawn on a fresh page so that the two sets are compared alone.
    runtime::Install(backend);
    page()->DrawLine(9, LineKind::kLine, to, from);
    ASSERT_EQ(PixelsOfColour(*page(), 9), forward);

    // One pixel per step of the longer axis, counting both ends. For example, (0,0) to (5,2) must
    // give 6 pixels.
    const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    ASSERT_EQ(forward.size(), static_cast<std::size_t>(steps + 1));
    ASSERT_TRUE(forward.contains({from.x, from.y}));
    ASSERT_TRUE(forward.contains({to.x, to.y}));
    // Every pixel except the far end must have at least one of its eight neighbours in the set, or
    // the line has a gap.
    for (const auto& [px, py] : forward) {
      if (px == to.x && py == to.y) continue;
      int neighbours = 0;
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          if ((dx != 0 || dy != 0) && forward.contains({px + dx, py + dy})) ++neighbours;
        }
      }
      ASSERT_GE(neighbours, 1) << px << "," << py;
    }
  }
}

TEST_F(PageGraphicsTest, LinesWithFarEndsDrawOnlyTheirPartOnThePage) {
  // Ends a billion pixels off either side still give exactly the 640 pixels of row 240.
  page()->DrawLine(2, LineKind::kLine, {-1000000000, 240}, {1000000000, 240});
  const PixelSet row = PixelsOfColour(*page(), 2);
  EXPECT_EQ(row.size(), 640u);
  EXPECT_TRUE(row.contains({0, 240}) && row.contains({639, 240}));

  runtime::Install(backend);
  // The span from INT_MIN to INT_MAX is wider than an int can hold, yet the diagonal must land on
  // (i, i) for each of the 480 page rows and stop where the rows run out.
  page()->DrawLine(3, LineKind::kLine, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX});
  const PixelSet diagonal = PixelsOfColour(*page(), 3);
  EXPECT_EQ(diagonal.size(), 480u);
  for (int i = 0; i < 480; ++i) EXPECT_TRUE(diagonal.contains({i, i})) << i;

  runtime::Install(backend);
  // The line climbs from y 0 to y 1 only around x = -0.5, its midpoint. So every on-page x lies in
  // the half that rounds to y 0, and the result is all 640 pixels of row 0.
  page()->DrawLine(5, LineKind::kLine, {INT_MAX, 0}, {INT_MIN, 1});
  const PixelSet nearlyFlat = PixelsOfColour(*page(), 5);
  EXPECT_EQ(nearlyFlat.size(), 640u);
  EXPECT_TRUE(nearlyFlat.contains({0, 0}) && nearlyFlat.contains({639, 0}));
}

// A 4 by 4 box: the filled kind covers 16 pixels, the outline kind only the 12 on its edges,
// whichever corner is given first.
TEST_F(PageGraphicsTest, BoxesSpanBothCornersWhicheverComesFirst) {
  PixelSet filled;
  PixelSet outline;
  for (int x = 2; x <= 5; ++x) {
    for (int y = 1; y <= 4; ++y) {
      filled.emplace(x, y);
      if (x == 2 || x == 5 || y == 1 || y == 4) outline.emplace(x, y);
    }
  }
  for (const auto& [from, to] : {std::pair{Point{2, 1}, Point{5, 4}},
                                 {Point{5, 4}, Point{2, 1}},
                                 {Point{2, 4}, Point{5, 1}},
                                 {Point{5, 1}, Point{2, 4}}}) {
    runtime::Install(backend);
    page()->DrawLine(6, LineKind::kFilledBox, from, to);
    EXPECT_EQ(PixelsOfColour(*page(), 6), filled);
    runtime::Install(backend);
    page()->DrawLine(6, LineKind::kBox, from, to);
    EXPECT_EQ(PixelsOfColour(*page(), 6), outline);
  }
}

TEST_F(PageGraphicsTest, BoxesAreClippedToThePage) {
  // A filled box larger than the page on all four sides covers every pixel.
  page()->DrawLine(1, LineKind::kFilledBox, {-10, -10}, {700, 500});
  EXPECT_EQ(CountOfColour(*page(), 1), 640u * 480u);

  runtime::Install(backend);
  // Only the bottom edge at y 10 lies on the page; the top edge at -5 and the sides at -5 and 700
  // are clipped away whole.
  page()->DrawLine(1, LineKind::kBox, {-5, -5}, {700, 10});
  PixelSet bottomEdge;
  for (int x = 0; x < 640; ++x) bottomEdge.emplace(x, 10);
  EXPECT_EQ(PixelsOfColour(*page(), 1), bottomEdge);

  runtime::Install(backend);
  // Rows 470 to 479 across the full width: 10 rows of 640 pixels.
  page()->DrawLine(1, LineKind::kFilledBox, {INT_MIN, 470}, {INT_MAX, INT_MAX});
  EXPECT_EQ(CountOfColour(*page(), 1), 640u * 10u);
}

// What each operation leaves: its colour as the drawing colour, the text colour alone, the
// pen where the operation puts it, also when its pixels fall off the page.
TEST_F(PageGraphicsTest, OperationsLeaveTheirColourAndPen) {
  // One drawing call, and where it must leave the pen afterwards.
  struct Case {
    const char* name;
    std::function<PageResult(Page&)> draw;
    double penX;
    double penY;
  };
  const Case cases[] = {
      {"pixel",
       [](Page& p) {
         return p.SetPixel(3, {10, 20});
       },
       10, 20},
      {"pixel off the page",
       [](Page& p) {
         return p.SetPixel(3, {-10, 900});
       },
       -10, 900},
      {"line",
       [](Page& p) {
         return p.DrawLine(3, LineKind::kLine, {1, 2}, {30, 40});
       },
       30, 40},
      {"box",
       [](Page& p) {
         // A box leaves the pen at its second corner, as a line does.
         return p.DrawLine(3, LineKind::kBox, {30, 40}, {1, 2});
       },
       1, 2},
      {"filled box",
       [](Page& p) {
         // The pen follows the second corner even when that corner lies off the page.
         return p.DrawLine(3, LineKind::kFilledBox, {5, 6}, {-7, 800});
       },
       -7, 800},
      {"circle",
       [](Page& p) {
         // A circle leaves the pen at its centre.
         return p.DrawCircle(3, {100, 90}, 20, 1);
       },
       100, 90},
      {"fill",
       [](Page& p) {
         // The fill takes the first of its two colours as the drawing colour and leaves the pen at
         // the point it starts from.
         return p.FloodFill(3, 9, {50, 60});
       },
       50, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runtime::Install(backend);
    // Each case starts from Install, so the text colour is still the starting 15, and drawing must
    // not change it.
    ASSERT_EQ(c.draw(*page()), PageResult::kDone);
    EXPECT_EQ(page()->drawColour(), 3);
    EXPECT_EQ(page()->textColour(), 15);
    EXPECT_EQ(page()->pen().x, c.penX);
    EXPECT_EQ(page()->pen().y, c.penY);
  }
}

TEST_F(PageGraphicsTest, PixelsAreSetAndClipped) {
  // (639,479) is the last pixel on the page; (640,0) and (0,-1) lie just outside it and are
  // dropped without any error.
  SetPixel(12, {639, 479});
  SetPixel(12, {640, 0});
  SetPixel(12, {0, -1});
  EXPECT_EQ(PixelsOfColour(*page(), 12), (PixelSet{{639, 479}}));
  EXPECT_TRUE(backend.errors().empty());
}

// A colour outside the palette is error 5, reported with the calling line, and the page
// keeps everything it had: pixels, pen, drawing colour.
TEST_F(PageGraphicsTest, ColoursOutsideThePaletteAreRefused) {
  // After this line the page holds pixels, the pen is at (50,50) and the drawing colour is 2;
  // every refusal below must leave all three as they are.
  page()->DrawLine(2, LineKind::kLine, {0, 0}, {50, 50});
  const Page::Pixels before = page()->pixels();
  // Each call returns its own line, taken with __LINE__ + 1, to compare with the line the error
  // reports.
  const std::vector<std::function<int()>> calls = {
      [] {
        const int line = __LINE__ + 1;
        SetPixel(16, {5, 5});
        return line;
      },
      [] {
        const int line = __LINE__ + 1;
        DrawLine(-1, LineKind::kFilledBox, {0, 0}, {9, 9});
        return line;
      },
      [] {
        const int line = __LINE__ + 1;
        DrawCircle(99, {100, 100}, 10, 1);
        return line;
      },
      [] {
        const int line = __LINE__ + 1;
        FloodFill(16, 2, {100, 100});
        return line;
      },
      [] {
        const int line = __LINE__ + 1;
        // A fill is refused for its second colour too, here -2 with a valid first colour.
        FloodFill(1, -2, {100, 100});
        return line;
      },
  };
  for (std::size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE(i);
    const int line = calls[i]();
    // Errors accumulate across the calls, one per refusal, so after call i there are i + 1.
    ASSERT_EQ(backend.errors().size(), i + 1);
    EXPECT_EQ(backend.errors().back().number, runtime::ErrorNumber::kIllegalFunctionCall);
    EXPECT_EQ(backend.errors().back().line, line);
    EXPECT_TRUE(page()->pixels() == before);
    EXPECT_EQ(page()->pen().x, 50);
    EXPECT_EQ(page()->pen().y, 50);
    EXPECT_EQ(page()->drawColour(), 2);
  }
}

}  // namespace
