// The hands of the analogue clock.
#include <cstring>
#include <string>
#include <vector>

#include "tests/display/clock_page.h"

namespace {

using clock_test::Index;
using clock_test::Pixels;
using runtime::kPageHeight;
using runtime::kPageWidth;

std::string TwoDigits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

// One hand as it should look: a band of strokes along the given turn, widened along the
// row (horizontal) or the column.
struct Hand {
  int angle = 0;
  bool horizontal = true;
  int strokes = 0;
  std::string colour;  // macro colour command
  int length = 0;
};

Hand HourHand(int angle, bool horizontal) {
  return {angle, horizontal, 7, "C4", 80};
}
Hand MinuteHand(int angle, bool horizontal, int length) {
  return {angle, horizontal, 5, "C1", length};
}
Hand SecondHand(int angle, bool horizontal, int length) {
  return {angle, horizontal, 3, "C15", length};
}

class ShowTimeTest : public clock_test::ClockTest {
 protected:
  ShowTimeTest() : base_(page()->pixels()) {
    const std::vector<bool> dial = DialRegion();
    // The dial is convex, so on each row it is one run of pixels.
    for (int y = 0; y < kPageHeight; ++y) {
      DialRow row;
      for (int x = 0; x < kPageWidth; ++x) {
        if (!dial[Index(x, y)]) continue;
        if (row.left > row.right) row.left = x;
        EXPECT_TRUE(row.right < 0 || row.right == x - 1) << "dial row " << y;
        row.right = x;
      }
      dialRows_.push_back(row);
    }
  }

  // The dial repainted and the hands drawn stroke by stroke with the angles written out,
  // as an independent picture to compare with.
  Pixels Expected(const std::vector<Hand>& hands) {
    FloodFill(7, 8, {320, 240});
    for (const Hand& hand : hands) {
      for (int offset = -(hand.strokes / 2); offset <= hand.strokes / 2; ++offset) {
        SetPixel(15, hand.horizontal ? Point{320 + offset, 240} : Point{320, 240 + offset});
        DrawMacro("TA" + std::to_string(hand.angle) + hand.colour + "NU" +
                  std::to_string(hand.length));
      }
    }
    return page()->pixels();
  }

  // Counts the pixels outside the dial that differ from the clock picture and the pixels
  // inside it that are neither dial nor hand colours.
  struct Damage {
    int outside = 0;
    int strayColour = 0;
  };
  Damage Check(bool secondHand) const {
    Damage damage;
    const runtime::LockedPage shown = page();
    const Pixels& pixels = shown->pixels();
    for (int y = 0; y < kPageHeight; ++y) {
      const DialRow& row = dialRows_[static_cast<std::size_t>(y)];
      const std::size_t start = Index(0, y);
      if (row.right < 0) {
        if (std::memcmp(&pixels[start], &base_[start], kPageWidth) != 0) ++damage.outside;
        continue;
      }
      if (std::memcmp(&pixels[start], &base_[start], static_cast<std::size_t>(row.left)) != 0 ||
          std::memcmp(&pixels[Index(row.right + 1, y)], &base_[Index(row.right + 1, y)],
                      static_cast<std::size_t>(kPageWidth - 1 - row.right)) != 0) {
        ++damage.outside;
      }
      for (int x = row.left; x <= row.right; ++x) {
        const std::uint8_t c = pixels[Index(x, y)];
        if (!(c == 7 || c == 4 || c == 1 || (secondHand && c == 15))) ++damage.strayColour;
      }
    }
    return damage;
  }

  // The white rows of the centre column inside the dial (the ring has white sectors).
  clock_test::Bounds WhiteOnCentreColumn() const {
    clock_test::Bounds white;
    for (int y = 91; y <= 389; ++y) {
      if (page()->Pixel(320, y) != 15) continue;
      white.top = std::min(white.top, y);
      white.bottom = std::max(white.bottom, y);
    }
    return white;
  }

 private:
  struct DialRow {
    int left = kPageWidth;
    int right = -1;
  };
  Pixels base_;
  std::vector<DialRow> dialRows_;
};

int Differences(const Pixels& a, const Pixels& b) {
  int count = 0;
  for (std::size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
  return count;
}

TEST_F(ShowTimeTest, HandsMatchTheirAnglesOffsetsAndLengths) {
  struct Case {
    std::string hour, minute, second;
    std::vector<Hand> hands;
  };
  const Case cases[] = {
      // The hour angle rounds a half to the even degree.
      {"3", "01", "nada", {HourHand(270, false), MinuteHand(354, true, 138)}},
      {"3", "03", "nada", {HourHand(268, false), MinuteHand(342, true, 131)}},
      {"3", "05", "nada", {HourHand(268, false), MinuteHand(330, true, 124)}},
      {"3", "07", "nada", {HourHand(266, false), MinuteHand(318, false, 116)}},
      {"12", "59", "nada", {HourHand(-30, true), MinuteHand(6, true, 138)}},
      {"00", "59", "nada", {HourHand(330, true), MinuteHand(6, true, 138)}},
      // Midnight's hour 0 is drawn as 12: straight up, widened along the row.
      {"00", "00", "nada", {HourHand(360, true), MinuteHand(360, true, 138)}},
      // The hour hand's offsets follow the hour alone.
      {"1", "59", "nada", {HourHand(300, true), MinuteHand(6, true, 138)}},
      {"2", "00", "nada", {HourHand(300, false), MinuteHand(360, true, 138)}},
      {"4", "36", "nada", {HourHand(222, false), MinuteHand(144, true, 121)}},
      {"5", "37", "nada", {HourHand(192, true), MinuteHand(138, false, 116)}},
      {"7", "22", "nada", {HourHand(139, true), MinuteHand(228, false, 114)}},
      {"8", "23", "nada", {HourHand(108, false), MinuteHand(222, true, 116)}},
      {"10", "52", "nada", {HourHand(34, false), MinuteHand(48, false, 114)}},
      {"11", "53", "nada", {HourHand(4, true), MinuteHand(42, true, 116)}},
      {"10",
       "10",
       "30",
       {HourHand(55, false), MinuteHand(300, false, 108), SecondHand(180, true, 148)}},
      {"3",
       "10",
       "06",
       {HourHand(265, false), MinuteHand(300, false, 108), SecondHand(324, true, 131)}},
      {"3",
       "10",
       "07",
       {HourHand(265, false), MinuteHand(300, false, 108), SecondHand(318, false, 126)}},
      // A value without a row keeps the length last set: the hour hand's for the minute
      // hand, the minute hand's for the second hand. Such values are widened along the
      // column.
      {"3", "75", "nada", {HourHand(232, false), MinuteHand(-90, false, 80)}},
      {"3",
       "10",
       "75",
       {HourHand(265, false), MinuteHand(300, false, 108), SecondHand(-90, false, 108)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hour + ":" + c.minute + ":" + c.second);
    ShowTime(c.hour, c.minute, c.second);
    const Pixels actual = page()->pixels();
    EXPECT_EQ(Differences(actual, Expected(c.hands)), 0);
  }
}

TEST_F(ShowTimeTest, OnlyNadaSuppressesTheSecondHand) {
  const std::vector<Hand> withoutSeconds = {HourHand(165, true), MinuteHand(180, true, 138)};
  std::vector<Hand> straightUp = withoutSeconds;
  straightUp.push_back(SecondHand(360, true, 148));

  for (const std::string seconds : {"NADA", "", "Nada", "nada ", "abc", "00"}) {
    SCOPED_TRACE("\"" + seconds + "\"");
    ShowTime("6", "30", seconds);
    EXPECT_EQ(page()->Pixel(320, 240), 15);
    const Pixels actual = page()->pixels();
    EXPECT_EQ(Differences(actual, Expected(straightUp)), 0);

    // The second hand of the call before is gone after the repaint.
    ShowTime("6", "30", "nada");
    EXPECT_EQ(page()->Pixel(320, 240), 1);
    EXPECT_EQ(Check(false).strayColour, 0);
    const Pixels without = page()->pixels();
    EXPECT_EQ(Differences(without, Expected(withoutSeconds)), 0);
  }
}

TEST_F(ShowTimeTest, EveryHourAndMinuteStaysInsideTheDialAndFoldsToTwelveHours) {
  int failures = 0;
  for (int minute = 0; minute < 60 && failures < 5; ++minute) {
    for (int hour = 1; hour <= 12 && failures < 5; ++hour) {
      // 12 and 00 are the same hour on the dial, as are 1 and 13 ... 11 and 23.
      const std::string twin = hour == 12 ? "00" : TwoDigits(hour + 12);
      ShowTime(TwoDigits(hour), TwoDigits(minute), "nada");
      const Pixels first = page()->pixels();
      const Damage damage = Check(false);
      ShowTime(twin, TwoDigits(minute), "nada");
      const Damage twinDamage = Check(false);
      const int differences = Differences(first, page()->pixels());
      const bool ok = damage.outside == 0 && damage.strayColour == 0 && twinDamage.outside == 0 &&
                      twinDamage.strayColour == 0 && differences == 0 &&
                      page()->Pixel(320, 240) == 1;
      if (!ok) {
        ++failures;
        ADD_FAILURE() << TwoDigits(hour) << ":" << TwoDigits(minute) << " outside "
                      << damage.outside << " stray " << damage.strayColour << "; " << twin
                      << " outside " << twinDamage.outside << " stray " << twinDamage.strayColour
                      << " differing pixels " << differences;
      }
    }
  }
}

TEST_F(ShowTimeTest, EverySecondStaysInsideTheDial) {
  for (int second = 0; second < 60; ++second) {
    SCOPED_TRACE(second);
    ShowTime("09", "45", TwoDigits(second));
    const Damage damage = Check(true);
    EXPECT_EQ(damage.outside, 0);
    EXPECT_EQ(damage.strayColour, 0);
    EXPECT_EQ(page()->Pixel(320, 240), 15);
    // Straight up and straight down the tips stop two rows short of the outline.
    if (second == 0 || second == 30) {
      const clock_test::Bounds white = WhiteOnCentreColumn();
      EXPECT_EQ(second == 0 ? white.top : white.bottom, second == 0 ? 92 : 388);
    }
  }
}

TEST_F(ShowTimeTest, ShortTextsOfARandomTimeDrawAsTheirTwoDigitForms) {
  for (int hour = 1; hour <= 12; ++hour) {
    for (int minute = 0; minute < 60; minute += 5) {
      SCOPED_TRACE(std::to_string(hour) + ":" + std::to_string(minute));
      ShowTime(std::to_string(hour), std::to_string(minute), "nada");
      const Pixels shortForm = page()->pixels();
      ShowTime(TwoDigits(hour), TwoDigits(minute), "nada");
      EXPECT_EQ(Differences(shortForm, page()->pixels()), 0);
    }
  }
}

}  // namespace
