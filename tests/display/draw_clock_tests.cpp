// The static clock picture: ring, sectors, separators, dial and the empty digit cells.
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "tests/display/clock_page.h"

namespace {

using clock_test::Bounds;
using clock_test::BoundsOf;
using clock_test::Index;
using clock_test::Pixels;
using clock_test::Reach;
using runtime::kPageHeight;
using runtime::kPageWidth;

constexpr double kAspect = 1.33;

// The pixels of one outline, drawn alone on an otherwise empty page.
std::vector<bool> OutlinePixels(double radius) {
  SetScreenMode(12);
  DrawCircle(8, {320, 240}, radius, kAspect);
  const Pixels pixels = runtime::TheRuntime().LockPage()->pixels();
  std::vector<bool> outline(pixels.size());
  for (std::size_t i = 0; i < outline.size(); ++i) outline[i] = pixels[i] == 8;
  SetScreenMode(12);
  return outline;
}

// A point at the middle of the ring's width in the direction of the turn (degrees
// counter-clockwise from straight up).
struct RingPoint {
  double x = 0;
  double y = 0;
};
RingPoint MidRing(double turnDegrees) {
  const double t = turnDegrees * std::numbers::pi / 180;
  const double radius = (150.0 + 165.0) / 2;
  const double across = radius / kAspect;
  const double s = 1 / std::hypot(std::sin(t) / across, std::cos(t) / radius);
  return {320 - s * std::sin(t), 240 - s * std::cos(t)};
}

class DrawClockTest : public clock_test::ClockTest {};

// The two outlines as the picture's seeds and the hands' lengths need them.
TEST_F(HeadlessTest, OutlinesHaveTheExtentsThePictureIsLaidOutOn) {
  const std::vector<bool> inner = OutlinePixels(150);
  EXPECT_EQ(BoundsOf(inner), (Bounds{207, 90, 433, 390}));
  EXPECT_TRUE(inner[Index(429, 280)]);
  EXPECT_FALSE(inner[Index(430, 280)]);
  EXPECT_FALSE(inner[Index(428, 280)]);
  const std::vector<bool> outer = OutlinePixels(165);
  EXPECT_EQ(BoundsOf(outer), (Bounds{196, 75, 444, 405}));
  // The two sector seeds on column 200 lie three and four pixels inside the outer outline.
  for (const auto& [row, column] : {std::pair{220, 197}, std::pair{250, 196}}) {
    int leftmost = 0;
    while (leftmost < 320 && !outer[Index(leftmost, row)]) ++leftmost;
    EXPECT_EQ(leftmost, column) << "row " << row;
  }
}

TEST_F(HeadlessTest, DialIsLightGreyAndClosedByBothOutlinesInDarkGrey) {
  const std::vector<bool> inner = OutlinePixels(150);
  const std::vector<bool> outer = OutlinePixels(165);
  DrawClock();
  const Pixels pixels = page()->pixels();

  int notDarkGrey = 0;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    if ((inner[i] || outer[i]) && pixels[i] != 8) ++notDarkGrey;
  }
  EXPECT_EQ(notDarkGrey, 0);

  const std::vector<bool> dial = Reach(pixels, {320, 240}, 8);
  EXPECT_EQ(BoundsOf(dial), (Bounds{208, 91, 432, 389}));
  int notLightGrey = 0;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    if (dial[i] && pixels[i] != 7) ++notLightGrey;
  }
  EXPECT_EQ(notLightGrey, 0);

  // Sector 9's seed is the first ring pixel right of the inner outline on its row.
  EXPECT_TRUE(dial[Index(428, 280)]);
  EXPECT_TRUE(inner[Index(429, 280)]);
  EXPECT_FALSE(dial[Index(430, 280)]);
  EXPECT_FALSE(inner[Index(430, 280)]);
}

TEST_F(DrawClockTest, NoRayIsLeftOutsideTheRingAndNoBlueAnywhere) {
  const Pixels pixels = page()->pixels();
  const std::vector<bool> dial = DialRegion();
  const std::vector<bool> outside = Reach(pixels, {0, 0}, 8);

  for (int x = 0; x < kPageWidth; ++x) {
    EXPECT_EQ(page()->Pixel(x, 0), 0) << x;
    EXPECT_EQ(page()->Pixel(x, kPageHeight - 1), 0) << x;
  }
  for (int y = 0; y < kPageHeight; ++y) {
    EXPECT_EQ(page()->Pixel(0, y), 0) << y;
    EXPECT_EQ(page()->Pixel(kPageWidth - 1, y), 0) << y;
  }

  int blue = 0;
  int redOutsideRing = 0;
  int litOutside = 0;  // anything but black around the clock, the colon aside
  int blackInRing = 0;
  for (int y = 0; y < kPageHeight; ++y) {
    for (int x = 0; x < kPageWidth; ++x) {
      const std::size_t i = Index(x, y);
      const std::uint8_t c = pixels[i];
      if (c == 1) ++blue;
      if (c == 4 && (dial[i] || outside[i])) ++redOutsideRing;
      const bool colon = x >= 510 && x <= 520 && ((y >= 45 && y <= 60) || (y >= 75 && y <= 90));
      if (outside[i] && c != (colon ? 10 : 0)) ++litOutside;
      // The digit cells' black insides are closed off too, but lie right of the ring.
      const bool inRing = x >= 196 && x <= 444 && y >= 75 && y <= 405 && !(x >= 410 && y <= 120) &&
                          !dial[i] && !outside[i];
      if (inRing && c == 0) ++blackInRing;
    }
  }
  EXPECT_EQ(blue, 0);
  EXPECT_EQ(redOutsideRing, 0);
  EXPECT_EQ(litOutside, 0);
  EXPECT_EQ(blackInRing, 0);
}

// A typed answer on text row 26 (pixel rows 400 to 415, columns 288 to 351) covers the
// lowest pixels of the ring, and only those.
TEST_F(DrawClockTest, LowestRingPixelsLieWithinTheAnswerRow) {
  std::vector<bool> drawn(page()->pixels().size(), false);
  for (int y = 400; y < kPageHeight; ++y) {
    for (int x = 0; x < kPageWidth; ++x) drawn[Index(x, y)] = page()->Pixel(x, y) != 0;
  }
  EXPECT_EQ(BoundsOf(drawn), (Bounds{289, 400, 351, 405}));
}

// The picture takes the pen where it finds it: the rays, and with them the separators,
// start there. On a fresh page that is the centre.
TEST_F(HeadlessTest, RaysStartAtThePen) {
  SetPixel(0, {310, 240});
  DrawClock();
  EXPECT_EQ(page()->Pixel(310, 83), 4);  // the 12 o'clock separator, moved left
  EXPECT_NE(page()->Pixel(320, 83), 4);

  SetScreenMode(12);
  DrawClock();
  EXPECT_EQ(page()->Pixel(310, 83), 15);
  EXPECT_EQ(page()->Pixel(320, 83), 4);
}

TEST_F(DrawClockTest, SectorsAreShadedByQuarterAndSeparatedInRed) {
  struct Sector {
    Point seed;
    int colour;
  };
  // Counter-clockwise from 12 o'clock: 12 to 11, 11 to 10, ... 1 to 12.
  const Sector sectors[12] = {
      {{280, 90}, 15}, {{240, 120}, 15}, {{200, 220}, 15}, {{200, 250}, 7},
      {{230, 350}, 7}, {{250, 370}, 7},  {{360, 390}, 8},  {{420, 330}, 8},
      {{430, 280}, 8}, {{430, 190}, 7},  {{410, 140}, 7},  {{380, 100}, 7},
  };
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(page()->Pixel(sectors[k].seed.x, sectors[k].seed.y), sectors[k].colour);
    const RingPoint middle = MidRing(30.0 * k + 15);
    EXPECT_EQ(page()->Pixel(static_cast<int>(std::lround(middle.x)),
                            static_cast<int>(std::lround(middle.y))),
              sectors[k].colour);

    // The separator along turn 30k crosses the middle of the ring on one of the two
    // pixels nearest to the exact ray.
    const RingPoint on = MidRing(30.0 * k);
    const double t = 30.0 * k * std::numbers::pi / 180;
    const bool steep = std::abs(std::cos(t)) >= std::abs(std::sin(t));
    bool red = false;
    const runtime::LockedPage drawn = page();
    if (steep) {
      const int y = static_cast<int>(std::lround(on.y));
      const double x = 320 - (240 - y) * std::tan(t);
      red = drawn->Pixel(static_cast<int>(std::floor(x)), y) == 4 ||
            drawn->Pixel(static_cast<int>(std::ceil(x)), y) == 4;
    } else {
      const int x = static_cast<int>(std::lround(on.x));
      const double y = 240 - (320 - x) / std::tan(t);
      red = drawn->Pixel(x, static_cast<int>(std::floor(y))) == 4 ||
            drawn->Pixel(x, static_cast<int>(std::ceil(y))) == 4;
    }
    EXPECT_TRUE(red);
  }
}

TEST_F(DrawClockTest, EachCellHasSevenClosedBlackSegmentsAndTwoWindows) {
  const Pixels pixels = page()->pixels();
  for (const int x1 : {410, 460, 530, 580}) {
    SCOPED_TRACE(x1);
    const int x2 = x1 + 40;
    // The seeds of top, upper left, upper right, lower left, lower right, middle, bottom.
    const Point seeds[7] = {{x1 + 20, 25}, {x1 + 5, 45},  {x1 + 35, 45}, {x1 + 5, 85},
                            {x1 + 35, 85}, {x1 + 20, 70}, {x1 + 20, 115}};
    std::vector<std::vector<bool>> segments;
    for (const Point seed : seeds) segments.push_back(Reach(pixels, seed, 8));

    for (int s = 0; s < 7; ++s) {
      SCOPED_TRACE(s);
      const Bounds b = BoundsOf(segments[s]);
      EXPECT_GT(b.left, x1);
      EXPECT_LT(b.right, x2);
      EXPECT_GT(b.top, 20);
      EXPECT_LT(b.bottom, 120);
      for (int other = 0; other < 7; ++other) {
        if (other != s) {
          EXPECT_FALSE(segments[s][Index(seeds[other].x, seeds[other].y)]) << other;
        }
      }
      for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (segments[s][i]) {
          ASSERT_EQ(pixels[i], 0);
        }
      }
    }
    const Bounds top = BoundsOf(segments[0]);
    EXPECT_EQ(top.top, 21);
    EXPECT_EQ(top.bottom, 29);
    for (const int s : {1, 3}) {
      EXPECT_EQ(BoundsOf(segments[s]).left, x1 + 1);
      EXPECT_EQ(BoundsOf(segments[s]).right, x1 + 9);
    }
    for (const int s : {2, 4}) {
      EXPECT_EQ(BoundsOf(segments[s]).left, x2 - 9);
      EXPECT_EQ(BoundsOf(segments[s]).right, x2 - 1);
    }
    EXPECT_LT(BoundsOf(segments[1]).bottom, 70);
    EXPECT_LT(BoundsOf(segments[2]).bottom, 70);
    EXPECT_GT(BoundsOf(segments[3]).top, 70);
    EXPECT_GT(BoundsOf(segments[4]).top, 70);
    // The middle bar reaches through its opened ends into the two pointed wedges.
    const Bounds middle = BoundsOf(segments[5]);
    EXPECT_EQ(middle.top, 66);
    EXPECT_EQ(middle.bottom, 74);
    EXPECT_LT(middle.left, x1 + 10);
    EXPECT_GT(middle.right, x2 - 10);
    const Bounds bottom = BoundsOf(segments[6]);
    EXPECT_EQ(bottom.top, 111);
    EXPECT_EQ(bottom.bottom, 119);

    EXPECT_EQ(BoundsOf(Reach(pixels, {x1 + 20, 40}, 8)), (Bounds{x1 + 11, 31, x2 - 11, 64}));
    EXPECT_EQ(BoundsOf(Reach(pixels, {x1 + 20, 100}, 8)), (Bounds{x1 + 11, 76, x2 - 11, 109}));
  }
}

TEST_F(DrawClockTest, CellsAreIdenticalAndTheColonLiesBetweenTheSecondAndThird) {
  for (const int x1 : {460, 530, 580}) {
    int different = 0;
    const runtime::LockedPage drawn = page();
    for (int y = 20; y <= 120; ++y) {
      for (int dx = 0; dx <= 40; ++dx) {
        if (drawn->Pixel(x1 + dx, y) != drawn->Pixel(410 + dx, y)) ++different;
      }
    }
    EXPECT_EQ(different, 0) << x1;
  }
  int green = 0;
  for (int y = 0; y < kPageHeight; ++y) {
    for (int x = 0; x < kPageWidth; ++x) {
      if (page()->Pixel(x, y) != 10) continue;
      ++green;
      EXPECT_TRUE(x > 500 && x < 530) << x << "," << y;
    }
  }
  EXPECT_EQ(green, 2 * 11 * 16);
  for (const Point corner : {Point{510, 45}, Point{520, 60}, Point{510, 75}, Point{520, 90}}) {
    EXPECT_EQ(page()->Pixel(corner.x, corner.y), 10);
  }
}

}  // namespace
