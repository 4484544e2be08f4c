/*
 * The constructor defers to Reset, which also bumps the change count so the presenter does not
 * skip the fresh page.
 */
#include "runtime/page.h"

namespace runtime {

Page::Page() {
  Reset();
}

void Page::Reset() {
  pixels_.fill(0);
  cursorRow_ = 1;
  cursorColumn_ = 1;
  newLinePending_ = false;
  textColour_ = 15;
  drawColour_ = 15;
  pen_ = PenPosition{};
  turnDegrees_ = 0;
  Touch();
}

}  // namespace runtime
