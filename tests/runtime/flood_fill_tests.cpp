// The four-neighbour fill: exact regions on small pictures, what stops it and what does not,
// the page edges, refused and harmless arguments, and agreement with a plain pixel-by-pixel
// fill on random pictures.
#include <gtest/gtest.h>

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

class FloodFillTest : public HeadlessTest {};

TEST_F(FloodFillTest, FillsTheInsideOfABoxUpToItsBorder) {
  page()->DrawLine(4, LineKind::kBox, {10, 10}, {20, 15});
  ASSERT_EQ(page()->FloodFill(2, 4, {15, 12}), PageResult::kDone);
  PixelSet inside;
  for (int x = 11; x <= 19; ++x) {
    for (int y = 11; y <= 14; ++y) inside.emplace(x, y);
  }
  EXPECT_EQ(PixelsOfColour(*page(), 2), inside);
  EXPECT_EQ(CountOfColour(*page(), 4), 2u * 11 + 2u * 4);
}

// Pixels of the fill colour, and of any colour but the border, are painted over and passed.
TEST_F(FloodFillTest, OnlyTheBorderColourStopsIt) {
  page()->DrawLine(4, LineKind::kBox, {10, 10}, {30, 30});
  page()->DrawLine(2, LineKind::kLine, {15, 11}, {15, 29});  // a wall of the fill colour
  page()->DrawLine(9, LineKind::kLine, {20, 11}, {20, 29});  // and one of another colour
  page()->SetPixel(2, {12, 12});
  page()->FloodFill(2, 4, {11, 20});
  for (int x = 11; x <= 29; ++x) {
    for (int y = 11; y <= 29; ++y) ASSERT_EQ(page()->Pixel(x, y), 2) << x << "," << y;
  }
  EXPECT_TRUE(PixelsOfColour(*page(), 9).empty());
  EXPECT_EQ(page()->Pixel(9, 20), 0);
  EXPECT_EQ(page()->Pixel(31, 20), 0);
}

TEST_F(FloodFillTest, ADiagonalBorderStopsFourNeighbourSteps) {
  page()->DrawLine(4, LineKind::kLine, {0, 10}, {10, 0});
  page()->FloodFill(3, 4, {0, 0});
  PixelSet corner;
  for (int x = 0; x < 10; ++x) {
    for (int y = 0; x + y < 10; ++y) corner.emplace(x, y);
  }
  EXPECT_EQ(PixelsOfColour(*page(), 3), corner);
}

TEST_F(FloodFillTest, FillsUpToThePageEdges) {
  page()->DrawLine(4, LineKind::kLine, {100, 0}, {100, 479});
  page()->DrawLine(6, LineKind::kFilledBox, {20, 20}, {40, 40});
  page()->FloodFill(1, 4, {50, 200});
  EXPECT_EQ(CountOfColour(*page(), 1), 100u * 480u);
  EXPECT_EQ(page()->Pixel(0, 0), 1);
  EXPECT_EQ(page()->Pixel(99, 479), 1);
  EXPECT_EQ(page()->Pixel(101, 0), 0);
}

TEST_F(FloodFillTest, AWholePageFillPaintsEveryPixel) {
  std::mt19937 generator(3);
  std::uniform_int_distribution<int> colour(0, 14);
  for (int i = 0; i < 5000; ++i) {
    page()->SetPixel(colour(generator),
                     {static_cast<int>(generator() % 640), static_cast<int>(generator() % 480)});
  }
  page()->FloodFill(6, 15, {639, 479});
  EXPECT_EQ(CountOfColour(*page(), 6), 640u * 480u);
}

TEST_F(FloodFillTest, ASeedOnTheBorderColourPaintsNothing) {
  page()->DrawLine(4, LineKind::kBox, {10, 10}, {20, 20});
  const Page::Pixels before = page()->pixels();
  ASSERT_EQ(page()->FloodFill(2, 4, {10, 15}), PageResult::kDone);
  EXPECT_TRUE(page()->pixels() == before);
  EXPECT_EQ(page()->pen().x, 10);
  EXPECT_EQ(page()->pen().y, 15);
  EXPECT_EQ(page()->drawColour(), 2);
}

// A seed off the page reaches no pixel of it: nothing is painted and it is no error.
TEST_F(FloodFillTest, ASeedOffThePagePaintsNothing) {
  for (const Point seed : {Point{-1, 5}, Point{640, 5}, Point{5, -1}, Point{5, 480}}) {
    FloodFill(2, 4, seed);
    EXPECT_TRUE(PixelsOfColour(*page(), 2).empty());
    EXPECT_EQ(page()->pen().x, seed.x);
    EXPECT_EQ(page()->pen().y, seed.y);
  }
  EXPECT_TRUE(backend.errors().empty());
}

// The region that a plain breadth-first walk over four neighbours reaches.
PixelSet ReachableRegion(const Page& page, int border, Point seed) {
  PixelSet region;
  if (page.Pixel(seed.x, seed.y) == border) return region;
  std::vector<std::pair<int, int>> pending{{seed.x, seed.y}};
  region.emplace(seed.x, seed.y);
  while (!pending.empty()) {
    const auto [x, y] = pending.back();
    pending.pop_back();
    for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
      if (nx < 0 || nx >= 640 || ny < 0 || ny >= 480 || page.Pixel(nx, ny) == border) continue;
      if (region.emplace(nx, ny).second) pending.emplace_back(nx, ny);
    }
  }
  return region;
}

// Random mazes of border pixels, thick and thin, with other colours and the fill colour
// scattered in them: the fill paints exactly the reachable region and nothing else changes.
TEST_F(FloodFillTest, PaintsExactlyTheReachableRegionOfRandomPictures) {
  std::mt19937 generator(11);
  std::size_t largest = 0;
  for (const int borderPercent : {10, 20, 35, 40, 45, 50, 55}) {
    SCOPED_TRACE(borderPercent);
    runtime::Install(backend);
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        const int roll = static_cast<int>(generator() % 100);
        const int colour = roll < borderPercent ? 4 : roll % 3 == 0 ? 5 : roll % 3 == 1 ? 0 : 7;
        page()->SetPixel(colour, {x, y});
      }
    }
    const Point seed{static_cast<int>(generator() % 640), static_cast<int>(generator() % 480)};
    page()->SetPixel(0, seed);
    const Page::Pixels before = page()->pixels();
    const PixelSet region = ReachableRegion(*page(), 4, seed);
    page()->FloodFill(5, 4, seed);
    std::size_t painted = 0;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        const bool inRegion = region.contains({x, y});
        const std::uint8_t expected = inRegion ? 5 : before[y * 640 + x];
        ASSERT_EQ(page()->Pixel(x, y), expected) << x << "," << y;
        painted += inRegion ? 1 : 0;
      }
    }
    largest = std::max(largest, painted);
  }
  EXPECT_GT(largest, 100000u);  // sparse borders leave most of the page reachable
}

}  // namespace
