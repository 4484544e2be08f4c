// The headless runtime with what the shell's tests share: times of the test clock, text
// cells read back from the page, and the page as the live clock finds it.
#pragma once

#include <chrono>
#include <string>

#include "display/display.h"
#include "runtime/screen_runtime.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/page_reader.h"

class ShellTest : public HeadlessTest {
 protected:
  using microseconds = std::chrono::microseconds;

  static microseconds At(int hour, int minute, int second, int microsecond = 0) {
    return std::chrono::hours(hour) + std::chrono::minutes(minute) + std::chrono::seconds(second) +
           microseconds(microsecond);
  }

  // A new page with the static clock picture: the dial that every pass repaints.
  void FreshClockPage() {
    SetScreenMode(12);
    DrawClock();
  }

  std::string Text(int row, int column, int length) {
    return CellText(*page(), row, column, length);
  }
  int Colour(int row, int column) { return CellColour(*page(), row, column); }
  bool RowBlank(int row) { return RowIsBlank(*page(), row); }
};
