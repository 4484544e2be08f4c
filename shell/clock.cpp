// The live clock pass: where the tutor idles, redrawing both clocks and the time text once
// a second, and handing the main loop one key per change of the seconds.
#include <string>

#include "display/display.h"
#include "runtime/screen_runtime.h"
#include "shell/layout.h"
#include "shell/shell.h"
#include "texts/shared_texts.h"
#include "words/words.h"

namespace {

// The sentence's first column on the row; an odd length puts its centre on a half column,
// which goes to the even neighbour.
int CentredColumn(std::size_t length) {
  return ToInteger16(kRowWidth / 2.0 - static_cast<double>(length) / 2.0);
}

}  // namespace

std::string Clock(const std::string& displayMode) {
  std::string secondText;
  std::string timeWords;
  std::string clockKey;
  for (;;) {
    // Separate readings, so a pass that straddles a change of the seconds shows parts of
    // both; the next pass, just after the change, shows one time throughout.
    hourText = TimeOfDayString().substr(0, 2);
    minuteText = TimeOfDayString().substr(3, 2);
    secondText = TimeOfDayString().substr(6, 2);
    ShowTime(hourText, minuteText, secondText);
    ShowTimeDigital(hourText, minuteText);
    SetTextCursor(kTimeRow, kTimeColumn);
    SetColor(15);
    PrintText(TimeOfDayString());
    Borrar(kWordsRow);
    if (displayMode == "Show words") {
      timeWords = ReadTime(hourText, minuteText);
      SetTextCursor(kWordsRow, CentredColumn(timeWords.size()));
      PrintText(timeWords, NewLine::kYes);
    }
    clockKey = ReadKey();
    // Sleeps between readings: an idle tutor must not keep a processor busy.
    while (TimeOfDayString().substr(6, 2) == secondText) PauseForClock();
    if (!clockKey.empty()) return clockKey;
  }
}
