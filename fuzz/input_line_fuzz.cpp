// Line entry fed an arbitrary stream of keys, from an arbitrary cursor, colour and limit.
//
// Input: the start row and column (row 30 and a pending new line at column 80 among
// them), the text colour, the length limit, whether the first keys are typed ahead, then
// the keys: one-byte keys of any code, and keys without a character. An Enter ends the
// stream if the input has none.
//
// Properties: the line returned is the one the keys edit (characters appended up to the
// limit, Backspace taking the last one back, Tab padding with blanks to the next multiple
// of eight, Enter ending, keys without a character and the codes 7, 10 to 12 and 28 to 31
// left out); the page and the cursor end exactly as if that line had been printed one
// character at a time from the start and a new line followed, which also shows that the
// block cursor was taken away; the text colour is unchanged and no error is raised.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "runtime/screen_runtime.h"

namespace {

using namespace std::chrono_literals;

struct Start {
  int row = 1;
  int column = 1;
  bool pending = false;
  int colour = 15;
};

// Puts the page in the start state, on a page with something drawn on every row.
void Prepare(const Start& start) {
  for (int row = 1; row <= runtime::kTextRows; ++row) {
    const int y = (row - 1) * runtime::kCellHeight + row % runtime::kCellHeight;
    DrawLine(row % 15 + 1, LineKind::kFilledBox, {0, y}, {runtime::kPageWidth - 1, y});
  }
  SetColor(start.colour);
  if (start.pending) {
    SetTextCursor(start.row, runtime::kTextColumns);
    PrintText("#");
  } else {
    SetTextCursor(start.row, start.column);
  }
}

// The line the keys make.
std::string EditedLine(const std::deque<runtime::Key>& keys, std::size_t maxLength) {
  std::string line;
  for (const runtime::Key& key : keys) {
    if (key.length != 1) continue;
    const std::uint8_t code = key.bytes[0];
    if (code == 13) break;
    if (code == 8) {
      if (!line.empty()) line.pop_back();
    } else if (code == 9) {
      while (line.size() < maxLength) {
        line += ' ';
        if (line.size() % 8 == 0) break;
      }
    } else if (!(code == 7 || code == 10 || code == 11 || code == 12 ||
                 (code >= 28 && code <= 31)) &&
               line.size() < maxLength) {
      line += static_cast<char>(code);
    }
  }
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  Start start;
  start.row = input.ConsumeIntegralInRange(1, runtime::kTextRows);
  start.column = input.ConsumeIntegralInRange(1, runtime::kTextColumns);
  start.pending = input.ConsumeBool();
  start.colour = input.ConsumeIntegralInRange(0, 15);
  const std::size_t maxLength =
      input.ConsumeBool() ? kUnlimitedLine : input.ConsumeIntegralInRange<std::size_t>(0, 100);
  const bool typedAhead = input.ConsumeBool();
  std::deque<runtime::Key> keys;
  bool ended = false;
  while (input.remaining_bytes() > 0 && keys.size() < 2000 && !ended) {
    const auto byte = input.ConsumeIntegral<std::uint8_t>();
    if (byte == 0) {
      keys.push_back(runtime::Key::Scan(input.ConsumeIntegral<std::uint8_t>()));
    } else {
      keys.push_back(runtime::Key::Character(byte));
      ended = byte == 13;
    }
  }
  if (!ended) keys.push_back(runtime::Key::Character(13));
  const std::string expected = EditedLine(keys, maxLength);

  // The keys reach the queue as it has room: some before the entry, the rest while it waits.
  fuzz::FreshRuntime entered;
  Prepare(start);
  std::deque<runtime::Key> waiting = keys;
  const auto feed = [&waiting](runtime::HeadlessBackend&) {
    while (!waiting.empty() && runtime::TheRuntime().keys.Push(waiting.front())) {
      waiting.pop_front();
    }
  };
  if (typedAhead) feed(entered.backend);
  entered.backend.onSleep = feed;
  entered.backend.EndAt(entered.backend.Now() + 24h);
  std::string line;
  try {
    line = InputLine(maxLength);
  } catch (const runtime::EndSignal&) {
    FUZZ_CHECK(false, "the entry was still waiting with %zu keys left", waiting.size());
  }
  FUZZ_CHECK(line == expected, "line of %zu bytes where %zu were due", line.size(),
             expected.size());
  FUZZ_CHECK(waiting.empty(), "%zu keys after the Enter were taken", waiting.size());
  FUZZ_CHECK(entered.backend.errors().empty(), "a runtime error");
  // Kept from input to input: a fresh page-sized buffer each time costs more than the rest.
  static std::vector<std::uint8_t> after;
  int rowAfter = 0;
  int columnAfter = 0;
  bool pendingAfter = false;
  int colourAfter = 0;
  {
    const runtime::LockedPage page = entered.page();
    after.assign(page->pixels().begin(), page->pixels().end());
    rowAfter = page->cursorRow();
    columnAfter = page->cursorColumn();
    pendingAfter = page->newLinePending();
    colourAfter = page->textColour();
  }
  FUZZ_CHECK(colourAfter == start.colour, "text colour %d became %d", start.colour, colourAfter);

  fuzz::FreshRuntime printed;
  Prepare(start);
  for (const char c : expected) PrintText(std::string(1, c));
  PrintText("", NewLine::kYes);
  const runtime::LockedPage due = printed.page();
  FUZZ_CHECK(rowAfter == due->cursorRow() && columnAfter == due->cursorColumn() &&
                 pendingAfter == due->newLinePending(),
             "cursor at %d,%d where %d,%d was due", rowAfter, columnAfter, due->cursorRow(),
             due->cursorColumn());
  const std::size_t i = fuzz::FirstDifference(after.data(), due->pixels().data(), after.size());
  FUZZ_CHECK(i == after.size(), "pixel (%zu, %zu) is %d where %d was due", i % runtime::kPageWidth,
             i / runtime::kPageWidth, after[i], due->pixels()[i]);
  return 0;
}
