// The hands of the analogue clock. Each call repaints the dial, which erases the previous
// hands, so nothing of an earlier drawing has to be remembered. That works only because
// no hand ever reaches the dark-grey inner outline that bounds the repaint.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "display/clock_centre.h"
#include "display/display.h"
#include "runtime/screen_runtime.h"

namespace {

struct HandLengthRow {
  std::initializer_list<int> values;
  const char* minuteHand;
  const char* secondHand;
};

// Minute or second value to hand length. The dial is taller than it is wide, so a hand
// is longest towards 12 and 6 and shortest towards 3 and 9; each row holds a value with
// its mirror images 30 - v, 30 + v and 60 - v.
const HandLengthRow HandLengths[] = {
    {{0, 1, 29, 30, 31, 59}, "138", "148"}, {{2, 28, 32, 58}, "135", "145"},
    {{3, 27, 33, 57}, "131", "141"},        {{4, 26, 34, 56}, "128", "138"},
    {{5, 25, 35, 55}, "124", "134"},        {{6, 24, 36, 54}, "121", "131"},
    {{7, 23, 37, 53}, "116", "126"},        {{8, 22, 38, 52}, "114", "124"},
    {{9, 21, 39, 51}, "110", "120"},        {{10, 20, 40, 50}, "108", "118"},
    {{11, 19, 41, 49}, "105", "115"},       {{12, 18, 42, 48}, "103", "113"},
    {{13, 17, 43, 47}, "101", "111"},       {{14, 15, 16, 44, 45, 46}, "100", "110"},
};

const HandLengthRow* FindHandLengths(int value) {
  for (const HandLengthRow& row : HandLengths) {
    if (std::ranges::find(row.values, value) != row.values.end()) return &row;
  }
  return nullptr;
}

bool Contains(std::initializer_list<int> values, int value) {
  return std::ranges::find(values, value) != values.end();
}

// Hands pointing roughly up or down are widened along the row, hands pointing roughly
// sideways along the column. Values outside the listed ones (no caller passes them) are
// widened along the column.
bool HourOffsetsHorizontal(int hourValue) {
  return Contains({0, 1, 5, 6, 7, 11, 12}, hourValue);
}

bool MinuteOrSecondOffsetsHorizontal(int value) {
  return (value >= 0 && value <= 6) || (value >= 23 && value <= 36) || (value >= 53 && value <= 59);
}

}  // namespace

void ShowTime(const std::string& hourText, const std::string& minuteText,
              const std::string& secondText) {
  std::int16_t hourValue = 0;
  std::int16_t minuteValue = 0;
  std::int16_t secondValue = 0;
  MacroVariable hourAngle;  // the stroke macros read the angles through references
  MacroVariable minuteAngle;
  MacroVariable secondAngle;
  std::string handLength;  // carried from hand to hand when a value has no row

  const auto DrawStroke = [](std::int16_t strokeOffset, bool horizontal, const MacroVariable& angle,
                             const char* colourCommand, const std::string& length) {
    const Point start = horizontal ? Point{kClockCentre.x + strokeOffset, kClockCentre.y}
                                   : Point{kClockCentre.x, kClockCentre.y + strokeOffset};
    // Puts the pen at the stroke's start; the stroke's first pixel covers it.
    SetPixel(15, start);
    DrawMacro("TA=" + VariableReference(kInteger16TypeCode, angle) + colourCommand + "NU" + length);
  };

  const auto DrawHourHand = [&] {
    handLength = "80";
    for (std::int16_t strokeOffset = -3; strokeOffset <= 3; ++strokeOffset) {
      DrawStroke(strokeOffset, HourOffsetsHorizontal(hourValue), hourAngle, "C4", handLength);
    }
  };

  const auto DrawMinuteHand = [&] {
    for (std::int16_t strokeOffset = -2; strokeOffset <= 2; ++strokeOffset) {
      if (const HandLengthRow* row = FindHandLengths(minuteValue)) handLength = row->minuteHand;
      DrawStroke(strokeOffset, MinuteOrSecondOffsetsHorizontal(minuteValue), minuteAngle, "C1",
                 handLength);
    }
  };

  const auto DrawSecondHand = [&] {
    for (std::int16_t strokeOffset = -1; strokeOffset <= 1; ++strokeOffset) {
      if (const HandLengthRow* row = FindHandLengths(secondValue)) handLength = row->secondHand;
      DrawStroke(strokeOffset, MinuteOrSecondOffsetsHorizontal(secondValue), secondAngle, "C15",
                 handLength);
    }
  };

  FloodFill(7, 8, kClockCentre);

  hourValue = ToInteger16(NumericValue(hourText));
  minuteValue = ToInteger16(NumericValue(minuteText));
  secondValue = ToInteger16(NumericValue(secondText));

  // Hour 0 needs no case of its own: its angle points where 12's does, and its offsets
  // are 12's.
  if (hourValue > 12) hourValue = static_cast<std::int16_t>(hourValue - 12);

  // The half-minute term is exact in a double, so only the final rounding moves the
  // value: an odd minute leaves the hand on the even neighbouring degree.
  hourAngle = ToInteger16(RoundHalfEven(360.0 - 30.0 * hourValue - minuteValue / 2.0));
  DrawHourHand();

  minuteAngle = ToInteger16(360.0 - 6.0 * minuteValue);
  DrawMinuteHand();

  secondAngle = ToInteger16(360.0 - 6.0 * secondValue);
  if (secondText != "nada") DrawSecondHand();
}
