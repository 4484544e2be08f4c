// The tutor's entry routine: prepares the page once, then acts on each key that the live
// clock returns, for the rest of the run.
#include <string>

#include "display/display.h"
#include "runtime/screen_runtime.h"
#include "shell/shell.h"
#include "texts/shared_texts.h"

namespace {

// Only a to z change: accented letters, digits and the NUL of a two-byte key stay.
std::string UpperCased(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

void MainRoutine() {
  SetScreenMode(12);
  language = "English";
  DrawClock();
  ShowMenu("Initial");

  std::string lastKey;
  std::string displayMode;
  for (;;) {
    // Rows in the order of testing. Both languages' letters work in either language; the
    // empty key matches only before the first pass, giving the start mode.
    const std::string key = UpperCased(lastKey);
    if (key == "M") {
      ShowMenu("Full");
    } else if (key == "E") {
      language = language == "English" ? "Spanish" : "English";
      ShowMenu("Full");
    } else if (key == "C" || key == "R" || key.empty()) {
      displayMode = "Don't show words";
    } else if (key == "T" || key == "H") {
      displayMode = "Show words";
    } else if (key == "L" || key == "A") {
      SeedRandom(SecondsSinceMidnight());
      Learning();
    } else if (key == "P") {
      Practice();
    } else if (key == "S" || key == kEscKey) {
      EndProgram();
    }
    lastKey = Clock(displayMode);
  }
}
