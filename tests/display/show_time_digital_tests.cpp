// The four seven-segment digits of the digital clock.
#include <array>
#include <string>
#include <vector>

#include "tests/display/clock_page.h"

namespace {

using clock_test::Pixels;
using clock_test::Reach;

constexpr int kCellCentres[4] = {430, 480, 550, 600};

// Lit segments of each digit, in the order top, upper left, upper right, lower left,
// lower right, middle, bottom.
const std::string kLit[10] = {"1111101", "0010100", "1011011", "1010111", "0110110",
                              "1100111", "1101111", "1010100", "1111111", "1110111"};

class DigitalClockTest : public clock_test::ClockTest {
 protected:
  DigitalClockTest() : base_(page()->pixels()) {
    for (int cell = 0; cell < 4; ++cell) {
      const int x = kCellCentres[cell];
      const Point seeds[7] = {{x, 25},      {x - 15, 45}, {x + 15, 45}, {x - 15, 85},
                              {x + 15, 85}, {x, 70},      {x, 115}};
      for (int s = 0; s < 7; ++s) {
        const std::vector<bool> region = Reach(base_, seeds[s], 8);
        for (std::size_t i = 0; i < base_.size(); ++i) {
          if (!region[i]) continue;
          segments_[cell][s].push_back(i);
          inSegment_[i] = true;
        }
      }
    }
  }

  // Each segment of the cell as '1' (all lit), '0' (all black) or '?' (anything else).
  std::string Shown(int cell) {
    std::string shown;
    for (const std::vector<std::size_t>& segment : segments_[cell]) {
      bool lit = true;
      bool dark = true;
      for (const std::size_t i : segment) {
        lit = lit && page()->pixels()[i] == 10;
        dark = dark && page()->pixels()[i] == 0;
      }
      shown += lit ? '1' : dark ? '0' : '?';
    }
    return shown;
  }

  // The four cells read as digits ('?' for a pattern that is no digit).
  std::string Digits() {
    std::string digits;
    for (int cell = 0; cell < 4; ++cell) {
      const std::string shown = Shown(cell);
      char digit = '?';
      for (int d = 0; d < 10; ++d) {
        if (kLit[d] == shown) digit = static_cast<char>('0' + d);
      }
      digits += digit;
    }
    return digits;
  }

  // Pixels outside the segments that differ from the clock picture: frames, windows,
  // colon and everything else must stay as drawn.
  int ChangedOutsideSegments() {
    int changed = 0;
    for (std::size_t i = 0; i < base_.size(); ++i) {
      if (!inSegment_[i] && page()->pixels()[i] != base_[i]) ++changed;
    }
    return changed;
  }

 private:
  Pixels base_;
  std::array<std::array<std::vector<std::size_t>, 7>, 4> segments_;  // pixel indices
  std::vector<bool> inSegment_ = std::vector<bool>(base_.size(), false);
};

TEST_F(DigitalClockTest, CellsStartEmpty) {
  EXPECT_EQ(Shown(0) + Shown(1) + Shown(2) + Shown(3), std::string(28, '0'));
}

TEST_F(DigitalClockTest, EveryDigitReplacesWhateverTheCellShowed) {
  for (int cell = 0; cell < 4; ++cell) {
    for (int before = 0; before < 10; ++before) {
      for (int digit = 0; digit < 10; ++digit) {
        SCOPED_TRACE(std::to_string(cell) + ": " + std::to_string(before) + " then " +
                     std::to_string(digit));
        ChangeDigit(static_cast<std::int16_t>(before),
                    static_cast<std::int16_t>(kCellCentres[cell]), 25);
        ChangeDigit(static_cast<std::int16_t>(digit), static_cast<std::int16_t>(kCellCentres[cell]),
                    25);
        ASSERT_EQ(Shown(cell), kLit[digit]);
      }
    }
  }
  EXPECT_EQ(ChangedOutsideSegments(), 0);
}

TEST_F(DigitalClockTest, EightThenOneLeavesOnlyTheRightSegmentsLit) {
  ChangeDigit(8, 480, 25);
  ChangeDigit(1, 480, 25);
  EXPECT_EQ(Shown(1), "0010100");
}

TEST_F(DigitalClockTest, DigitOutsideZeroToNineLeavesTheCellAlone) {
  ChangeDigit(4, 550, 25);
  const Pixels before = page()->pixels();
  for (const std::int16_t digit : {-1, 10, 32767, -32768}) {
    ChangeDigit(digit, 550, 25);
    EXPECT_TRUE(page()->pixels() == before) << digit;
  }
}

TEST_F(DigitalClockTest, ShowTimeDigitalPadsShortTextsInPlaceAndShowsTwoCharacters) {
  struct Case {
    std::string hour, minute;  // given
    std::string hourAfter, minuteAfter, shown;
  };
  const Case cases[] = {
      {"13", "05", "13", "05", "1305"},
      {"00", "30", "00", "30", "0030"},
      {"23", "59", "23", "59", "2359"},
      {"7", "5", "07", "05", "0705"},
      {"12", "0", "12", "00", "1200"},
      {"", "", "", "", "0000"},
      {"123", "4567", "123", "4567", "1245"},
      // Characters that are not digits show as 0.
      {" 9", ":x", " 9", ":x", "0900"},
      {"a", "-", "0a", "0-", "0000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.hour + "\" \"" + c.minute + "\"");
    ChangeDigit(8, 430, 25);  // something to replace in every cell
    ChangeDigit(8, 480, 25);
    ChangeDigit(8, 550, 25);
    ChangeDigit(8, 600, 25);
    std::string hourText = c.hour;
    std::string minuteText = c.minute;
    ShowTimeDigital(hourText, minuteText);
    EXPECT_EQ(hourText, c.hourAfter);
    EXPECT_EQ(minuteText, c.minuteAfter);
    EXPECT_EQ(Digits(), c.shown);
  }
  EXPECT_EQ(ChangedOutsideSegments(), 0);
}

}  // namespace
