// The guard that the fuzz programs and the soak rely on: it must see every change to the
// lasting part of the clock picture, and none of the changes the tutor makes on purpose.
#include "tests/support/clock_picture_guard.h"

#include <string>

#include <gtest/gtest.h>

#include "display/display.h"
#include "tests/support/headless_fixture.h"

namespace {

class ClockPictureGuardTest : public HeadlessTest {
 protected:
  ClockPictureGuardTest() : guard_(Drawn()) {}

  static runtime::Page::Pixels Drawn() {
    DrawClock();
    return runtime::TheRuntime().LockPage()->pixels();
  }

  ClockPictureGuard guard_;
};

TEST_F(ClockPictureGuardTest, GuardsTheRingTheCellWallsAndTheColon) {
  // The ring alone has some eleven thousand pixels, the four cells about ten thousand.
  EXPECT_GT(guard_.size(), 15000U);
  EXPECT_LT(guard_.size(), 40000U);
  EXPECT_FALSE(guard_.FirstChange(page()->pixels()));
  const Point lasting[] = {
      {320, 80},   // the white sector at 12 o'clock
      {320, 75},   // the top of the outer outline
      {429, 280},  // the inner outline beside the sector of 4 o'clock
      {410, 20},   // a cell's corner
      {430, 40},   // a cell's upper window
      {515, 50},   // the colon
  };
  for (const Point p : lasting) {
    runtime::Install(backend);
    DrawClock();
    const int drawn = page()->Pixel(p.x, p.y);
    SetPixel(drawn == 1 ? 2 : 1, p);
    const auto change = guard_.FirstChange(page()->pixels());
    ASSERT_TRUE(change) << p.x << "," << p.y;
    EXPECT_EQ(change->x, p.x);
    EXPECT_EQ(change->y, p.y);
  }
}

TEST_F(ClockPictureGuardTest, LetsTheHandsTheDigitsAndTheTextsChange) {
  std::string hour = "10";
  std::string minute = "35";
  ShowTime(hour, minute, "30");
  ShowTimeDigital(hour, minute);
  SetTextCursor(3, 3);
  PrintText("Menu");
  SetTextCursor(26, 4);
  PrintText(std::string(77, '#'));  // an answer over the lowest pixels of the ring
  SetTextCursor(27, 1);
  PrintText(std::string(80, '#'));
  EXPECT_FALSE(guard_.FirstChange(page()->pixels()));
  EXPECT_EQ(DigitalClockText(page()->pixels()), "1035");
}

TEST_F(ClockPictureGuardTest, SeesAScroll) {
  SetTextCursor(29, 1);
  PrintText("", NewLine::kYes);
  EXPECT_TRUE(guard_.FirstChange(page()->pixels()));
}

TEST_F(ClockPictureGuardTest, ReadsEveryDigitAndNoneInEmptyCells) {
  EXPECT_EQ(DigitalClockText(page()->pixels()), "????");
  for (const auto& [hour, minute] : {std::pair{"01", "23"}, {"45", "67"}, {"89", "90"}}) {
    std::string h = hour;
    std::string m = minute;
    ShowTimeDigital(h, m);
    EXPECT_EQ(DigitalClockText(page()->pixels()), std::string(hour) + minute);
  }
}

}  // namespace
