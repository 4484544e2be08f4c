// A stand-in for the tutor's main routine until the shell is built: the time of day,
// once a second, on a new page; Esc ends the run.
#include "runtime/screen_runtime.h"
#include "shell/shell.h"

void MainRoutine() {
  SetScreenMode(12);
  std::string shown;
  for (;;) {
    const std::string now = TimeOfDayString();
    if (now != shown) {
      SetTextCursor(3, 36);
      PrintText(now);
      shown = now;
    }
    if (ReadKey() == "\x1b") EndProgram();
    PauseForClock();
  }
}
