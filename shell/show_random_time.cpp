// The question that begins every turn of both lessons: a random time on both clocks, the
// time of day blanked, and "What time is it?" on row 24.
#include <cmath>
#include <cstdint>
#include <string>

#include "display/display.h"
#include "runtime/screen_runtime.h"
#include "shell/layout.h"
#include "shell/shell.h"
#include "texts/shared_texts.h"

namespace {

// floor(r * 12) with the product rounded to single precision first: for the largest r
// below 1 the float product stays below 12, so the result is 0 to 11.
std::int16_t Twelfth(float r) {
  const float product = r * 12.0F;
  return static_cast<std::int16_t>(std::floor(product));
}

}  // namespace

void ShowRandomTime() {
  std::int16_t randomHour = 0;
  std::int16_t randomMinute = 0;

  randomHour = static_cast<std::int16_t>(Twelfth(RandomUnit()) + 1);
  randomMinute = static_cast<std::int16_t>((1 + Twelfth(RandomUnit())) * 5);
  if (randomMinute == 60) randomMinute = 0;

  hourText = std::to_string(randomHour);
  minuteText = std::to_string(randomMinute);

  ShowTime(hourText, minuteText, "nada");
  // Pads both texts to two digits in place; every later reader sees "01" and "05".
  ShowTimeDigital(hourText, minuteText);

  // From one column left of the time of day that the live clock prints.
  SetTextCursor(kTimeRow, kTimeColumn - 1);
  PrintText(std::string(9, ' '), NewLine::kYes);

  SetTextCursor(kQuestionRow, kLessonColumn);
  if (language == "English") {
    PrintText("What time is it?", NewLine::kYes);
  } else {
    PrintText("Qu\x82 hora es?    ", NewLine::kYes);
  }
}
