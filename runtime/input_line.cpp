// Line entry: a block cursor while waiting, echo of every accepted key, and Backspace by
// putting the page back as it was when the entry began and printing the shorter line.
#include <algorithm>
#include <chrono>
#include <optional>

#include "runtime/runtime.h"
#include "runtime/screen_runtime.h"

namespace {

using namespace std::chrono_literals;
using runtime::Page;

constexpr std::uint8_t kBell = 7;
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kTab = 9;
constexpr std::uint8_t kEnter = 13;
constexpr std::size_t kTabWidth = 8;

bool Ignored(std::uint8_t code) {
  return code == 10 || code == 11 || code == 12 || (code >= 28 && code <= 31) || code == kBell;
}

// The echo goes one byte per print, so the fit rule never moves a piece to the next row
// and a reprinted line lands exactly where its keys were echoed, after a wrap too.
void Echo(Page& page, const std::string& text) {
  for (const char c : text) page.PrintText(std::string(1, c), false);
}

// The cell that the block cursor inverts while the entry waits for a key.
struct CursorCell {
  int row = 0;
  int column = 0;
  int colour = 0;
};

// A key, and the block cursor that is still shown when the entry had to wait for it.
struct Arrival {
  runtime::Key key;
  std::optional<CursorCell> cursor;
};

// Waits for the next key with the block cursor shown, unless one was typed ahead. The
// caller takes the cursor away under the lock that then handles the key, so no frame
// shows a cursor over a half-handled key.
Arrival NextKey(runtime::Runtime& rt) {
  Arrival next;
  if (rt.keys.Pop(next.key)) return next;
  {
    const runtime::LockedPage page = rt.LockPage();
    next.cursor = CursorCell{page->cursorRow(), page->cursorColumn(), page->textColour()};
    page->XorCell(next.cursor->row, next.cursor->column, next.cursor->colour);
  }
  runtime::PageChanged();
  next.key = runtime::TakeKeyWaiting(10ms);
  return next;
}

// Applies one key to the line and its echo; true when it ends the entry.
bool Edit(Page& page, const Page::Snapshot& start, std::string& line, const runtime::Key& key,
          std::size_t maxLength) {
  if (key.length != 1) return false;  // keys without a character
  const std::uint8_t code = key.bytes[0];
  if (code == kEnter) return true;
  if (code == kBackspace) {
    if (line.empty()) return false;
    line.pop_back();
    page.Restore(start);
    Echo(page, line);
  } else if (code == kTab) {
    const std::size_t stop = std::min((line.size() / kTabWidth + 1) * kTabWidth, maxLength);
    if (stop <= line.size()) return false;
    const std::string blanks(stop - line.size(), ' ');
    line += blanks;
    Echo(page, blanks);
  } else if (!Ignored(code) && line.size() < maxLength) {
    line += static_cast<char>(code);
    Echo(page, line.substr(line.size() - 1));
  }
  return false;
}

}  // namespace

std::string InputLine(std::size_t maxLength) {
  runtime::Runtime& rt = runtime::TheRuntime();
  const Page::Snapshot start = rt.LockPage()->TakeSnapshot();
  std::string line;
  for (bool ended = false; !ended;) {
    const Arrival next = NextKey(rt);
    {
      const runtime::LockedPage page = rt.LockPage();
      if (const auto& cell = next.cursor) page->XorCell(cell->row, cell->column, cell->colour);
      ended = Edit(*page, start, line, next.key, maxLength);
    }
    runtime::PageChanged();
  }
  PrintText("", NewLine::kYes);
  return line;
}
