// Text on the page: the cursor, the text colour, printing with its fit rule, wrap and
// pending new line, the scroll of rows 1 to 29, and the snapshots and block cursor of
// line entry.
#include <algorithm>
#include <cstddef>

#include "runtime/font.h"
#include "runtime/page.h"

namespace runtime {

namespace {

constexpr std::ptrdiff_t kScrollPixels =
    static_cast<std::ptrdiff_t>(kScrollRows) * kCellHeight * kPageWidth;
constexpr std::ptrdiff_t kTextRowPixels = static_cast<std::ptrdiff_t>(kCellHeight) * kPageWidth;

bool IsTextRow(int row) {
  return row >= 1 && row <= kTextRows;
}

bool IsTextColumn(int column) {
  return column >= 1 && column <= kTextColumns;
}

std::ptrdiff_t CellOrigin(int row, int column) {
  return static_cast<std::ptrdiff_t>(row - 1) * kTextRowPixels + (column - 1) * kCellWidth;
}

}  // namespace

PageResult Page::SetTextCursor(int row, int column) {
  if (!IsTextRow(row) || !IsTextColumn(column)) return PageResult::kIllegalCall;
  cursorRow_ = row;
  cursorColumn_ = column;
  newLinePending_ = false;
  Touch();
  return PageResult::kDone;
}

PageResult Page::SetColor(int foreground) {
  if (foreground < 0 || foreground > 15) return PageResult::kIllegalCall;
  textColour_ = foreground;
  Touch();
  return PageResult::kDone;
}

void Page::PrintText(const std::string& text, bool newLine) {
  // A piece that would run past the end of the row goes to the next one whole.
  const std::size_t length = text.size();
  if (cursorColumn_ != 1 && !newLinePending_ &&
      static_cast<std::size_t>(cursorColumn_) + length - 1 > std::size_t{kTextColumns}) {
    NewLineNow();
  }
  if (newLinePending_) {
    if (text.empty()) {
      // The pending new line and an asked one are the same; without one it waits on.
      if (newLine) NewLineNow();
      return;
    }
    NewLineNow();
  }
  bool lastStartedNewLine = false;
  for (std::size_t i = 0; i < length; ++i) {
    DrawGlyph(cursorRow_, cursorColumn_, static_cast<std::uint8_t>(text[i]));
    lastStartedNewLine = false;
    if (cursorColumn_ < kTextColumns) {
      ++cursorColumn_;
    } else if (i + 1 < length || newLine) {
      NewLineNow();
      lastStartedNewLine = true;
    } else {
      // The cursor waits at column 80, so that a row can be filled without scrolling.
      newLinePending_ = true;
    }
  }
  if (newLine && !lastStartedNewLine) NewLineNow();
}

void Page::NewLineNow() {
  newLinePending_ = false;
  cursorColumn_ = 1;
  // Row 30 lies below the scroll region, so a new line from it, like one from row 29, lands
  // on row 29 after the region has scrolled; row 30 itself never moves.
  if (cursorRow_ < kScrollRows) {
    ++cursorRow_;
  } else {
    ScrollUp();
    cursorRow_ = kScrollRows;
  }
  Touch();
}

void Page::ScrollUp() {
  auto* const begin = pixels_.data();
  std::copy(begin + kTextRowPixels, begin + kScrollPixels, begin);
  std::fill(begin + kScrollPixels - kTextRowPixels, begin + kScrollPixels, std::uint8_t{0});
  Touch();
}

void Page::DrawGlyph(int row, int column, std::uint8_t byte) {
  const auto& glyph = Glyph(byte);
  const auto colour = static_cast<std::uint8_t>(textColour_);
  std::uint8_t* cell = pixels_.data() + CellOrigin(row, column);
  for (int y = 0; y < kCellHeight; ++y, cell += kPageWidth) {
    for (int x = 0; x < kCellWidth; ++x) {
      const bool lit = (glyph[y] >> (kCellWidth - 1 - x) & 1U) != 0;
      cell[x] = lit ? colour : std::uint8_t{0};
    }
  }
  Touch();
}

Page::Snapshot Page::TakeSnapshot() const {
  return Snapshot{std::vector<std::uint8_t>(pixels_.begin(), pixels_.end()), cursorRow_,
                  cursorColumn_, newLinePending_};
}

void Page::Restore(const Snapshot& snapshot) {
  std::copy_n(snapshot.pixels.begin(), std::min(snapshot.pixels.size(), pixels_.size()),
              pixels_.begin());
  // A snapshot only ever holds a cursor that SetTextCursor or printing could have set.
  if (IsTextRow(snapshot.cursorRow) && IsTextColumn(snapshot.cursorColumn)) {
    cursorRow_ = snapshot.cursorRow;
    cursorColumn_ = snapshot.cursorColumn;
    newLinePending_ = snapshot.newLinePending;
  }
  Touch();
}

void Page::XorCell(int row, int column, int colour) {
  if (!IsTextRow(row) || !IsTextColumn(column)) return;
  const auto mask = static_cast<std::uint8_t>(colour & 0x0F);
  std::uint8_t* cell = pixels_.data() + CellOrigin(row, column);
  for (int y = 0; y < kCellHeight; ++y, cell += kPageWidth) {
    for (int x = 0; x < kCellWidth; ++x) cell[x] ^= mask;
  }
  Touch();
}

}  // namespace runtime
