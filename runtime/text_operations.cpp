// The screen mode and text operations of screen_runtime.h.
#include "runtime/page_access.h"
#include "runtime/screen_runtime.h"

using runtime::OnPage;
using runtime::Page;
using runtime::PageResult;

// Only mode 12 is accepted: any other comes back as kIllegalCall and leaves the page untouched,
// while mode 12 clears it through Reset.
void SetScreenMode(int mode, SourceLine where) {
  OnPage(where, [mode](Page& page) {
    if (mode != 12) return PageResult::kIllegalCall;
    page.Reset();
    return PageResult::kDone;
  });
}

void SetTextCursor(int row, int column, SourceLine where) {
  OnPage(where, [=](Page& page) { return page.SetTextCursor(row, column); });
}

void SetColor(int foreground, SourceLine where) {
  OnPage(where, [=](Page& page) { return page.SetColor(foreground); });
}

void PrintText(const std::string& text, NewLine newLine) {
  // Printing has no failure of its own, so the step always gives kDone; the source place is taken
  // here, as callers pass none.
  OnPage(SourceLine::current(), [&](Page& page) {
    page.PrintText(text, newLine == NewLine::kYes);
    return PageResult::kDone;
  });
}
