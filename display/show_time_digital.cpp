// The four seven-segment digits of the digital clock. Each segment is a closed black or
// green area inside a cell that the static picture drew; one fill bounded by the cell's
// dark-grey walls sets it, whatever it showed before.
#include <cstdint>
#include <string>

#include "display/display.h"
#include "runtime/screen_runtime.h"

namespace {

// Colour of each segment for the digits 0 to 9, in the order in which ChangeDigit paints
// them: top, upper left, upper right, lower left, lower right, middle, bottom.
constexpr std::uint8_t DigitSegments[10][7] = {
    {10, 10, 10, 10, 10, 0, 10},   // 0
    {0, 0, 10, 0, 10, 0, 0},       // 1
    {10, 0, 10, 10, 0, 10, 10},    // 2
    {10, 0, 10, 0, 10, 10, 10},    // 3
    {0, 10, 10, 0, 10, 10, 0},     // 4
    {10, 10, 0, 0, 10, 10, 10},    // 5
    {10, 10, 0, 10, 10, 10, 10},   // 6
    {10, 0, 10, 0, 10, 0, 0},      // 7
    {10, 10, 10, 10, 10, 10, 10},  // 8
    {10, 10, 10, 0, 10, 10, 10},   // 9
};

// Where each segment's fill starts, from the top segment's seed (x, y).
struct SegmentSeed {
  int dx = 0;
  int dy = 0;
};
constexpr SegmentSeed kSegmentSeeds[7] = {
    {0, 0}, {-15, 20}, {15, 20}, {-15, 60}, {15, 60}, {0, 45}, {0, 90},
};

// A character the text does not have, and any character that is not a digit, count as 0.
std::int16_t CharacterValue(const std::string& text, std::size_t index) {
  if (index >= text.size()) return 0;
  const char c = text[index];
  return c >= '0' && c <= '9' ? static_cast<std::int16_t>(c - '0') : 0;
}

}  // namespace

void ChangeDigit(std::int16_t digit, std::int16_t x, std::int16_t y) {
  const int litColour = 10;
  if (digit < 0 || digit > 9) return;
  for (int segment = 0; segment < 7; ++segment) {
    const int colour = DigitSegments[digit][segment] == 10 ? litColour : 0;
    FloodFill(colour, 8, {x + kSegmentSeeds[segment].dx, y + kSegmentSeeds[segment].dy});
  }
}

void ShowTimeDigital(std::string& hourText, std::string& minuteText) {
  // The callers' variables keep the padded texts: later readers see two digits.
  if (hourText.size() == 1) hourText = "0" + hourText;
  ChangeDigit(CharacterValue(hourText, 0), 430, 25);
  ChangeDigit(CharacterValue(hourText, 1), 480, 25);
  if (minuteText.size() == 1) minuteText = "0" + minuteText;
  ChangeDigit(CharacterValue(minuteText, 0), 550, 25);
  ChangeDigit(CharacterValue(minuteText, 1), 600, 25);
}
