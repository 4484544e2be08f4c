// Line entry: a block cursor while waiting, echo of every accepted key, and Backspace by
// putting the page back as it was when the entry began and printing the shorter line.
#include <algorithm>
#include <chrono>
#include <mutex>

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

// Waits for the next key with the block cursor on the cell at the text cursor; the cell
// is restored under the same lock that then handles the key, so no frame shows a cursor
// over a half-handled key.
runtime::Key NextKey(runtime::Runtime& rt, std::unique_lock<std::mutex>& held) {
  runtime::Key key;
  if (rt.keys.Pop(key)) {
    held = std::unique_lock(rt.pageLock);
    return key;
  }
  int row = 0;
  int column = 0;
  int colour = 0;
  {
    std::lock_guard guard(rt.pageLock);
    row = rt.page.cursorRow();
    column = rt.page.cursorColumn();
    colour = rt.page.textColour();
    rt.page.XorCell(row, column, colour);
  }
  runtime::PageChanged();
  while (!rt.keys.Pop(key)) rt.backend->WaitForKey(10ms);
  held = std::unique_lock(rt.pageLock);
  rt.page.XorCell(row, column, colour);
  return key;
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
  Page::Snapshot start;
  {
    std::lock_guard guard(rt.pageLock);
    start = rt.page.TakeSnapshot();
  }
  std::string line;
  for (bool ended = false; !ended;) {
    std::unique_lock<std::mutex> held;
    const runtime::Key key = NextKey(rt, held);
    ended = Edit(rt.page, start, line, key, maxLength);
    held.unlock();
    runtime::PageChanged();
  }
  PrintText("", NewLine::kYes);
  return line;
}
