// Text output from arbitrary calls: cursor positions (valid or not), colours (valid or
// not), and texts of any bytes and length, with or without a new line.
//
// Each text row starts with a stripe of its own, so that a scroll shows in the pixels. A
// model of the text cells, written from the rules of printing (fit rule, pending new line,
// wrap at column 80, scroll of rows 1 to 29, row 30 apart), follows every call.
//
// Properties, after every call: the cursor lies within rows 1 to 30 and columns 1 to 80
// and agrees with the model; the text colour agrees with the model; a refused call
// reports error 5 once and changes nothing; row 30 changes only when it is printed on, so
// it is never scrolled into. At the end every pixel of the page is the model's.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "runtime/font.h"
#include "runtime/page.h"
#include "runtime/screen_runtime.h"

namespace {

using runtime::kCellHeight;
using runtime::kCellWidth;
using runtime::kPageWidth;
using runtime::kScrollRows;
using runtime::kTextColumns;
using runtime::kTextRows;

// A cell holds either the stripe of the row it started on, or a glyph in a colour.
struct Cell {
  bool stripe = true;
  int stripeRow = 0;
  std::uint8_t byte = ' ';
  int colour = 0;
};

constexpr int kPageBottom = kTextRows * kCellHeight;
constexpr std::size_t kRow30Start =
    static_cast<std::size_t>(kTextRows - 1) * kCellHeight * kPageWidth;

std::size_t CellOrigin(int row, int column) {
  return static_cast<std::size_t>(row - 1) * kCellHeight * kPageWidth +
         static_cast<std::size_t>(column - 1) * kCellWidth;
}

int StripeOffset(int row) {
  return row % kCellHeight;
}
int StripeColour(int row) {
  return row % 15 + 1;
}

class TextModel {
 public:
  TextModel() {
    for (int row = 1; row <= kTextRows; ++row) {
      for (int column = 1; column <= kTextColumns; ++column) cell(row, column).stripeRow = row;
    }
  }

  bool SetTextCursor(int row, int column) {
    if (!((row >= 1 && row <= kTextRows) && column >= 1 && column <= kTextColumns)) return false;
    row_ = row;
    column_ = column;
    pending_ = false;
    return true;
  }

  bool SetColor(int colour) {
    if (colour < 0 || colour > 15) return false;
    colour_ = colour;
    return true;
  }

  void Print(const std::string& text, bool newLine) {
    const auto length = static_cast<long long>(text.size());
    if (column_ != 1 && !pending_ && column_ + length - 1 > kTextColumns) NewLine();
    if (pending_) {
      if (text.empty()) {
        if (newLine) NewLine();
        return;
      }
      NewLine();
    }
    bool startedNewLine = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      cell(row_, column_) = Cell{false, 0, static_cast<std::uint8_t>(text[i]), colour_};
      startedNewLine = false;
      if (column_ < kTextColumns) {
        ++column_;
      } else if (i + 1 < text.size() || newLine) {
        NewLine();
        startedNewLine = true;
      } else {
        pending_ = true;
      }
    }
    if (newLine && !startedNewLine) NewLine();
  }

  // The page as the model has it.
  FUZZ_UNCOVERED void Render(std::vector<std::uint8_t>& pixels) const {
    pixels.resize(static_cast<std::size_t>(kPageWidth) * kPageBottom);
    for (int row = 1; row <= kTextRows; ++row) {
      for (int column = 1; column <= kTextColumns; ++column) {
        const Cell& c = cells_[row - 1][column - 1];
        std::uint8_t* origin = pixels.data() + CellOrigin(row, column);
        for (int dy = 0; dy < kCellHeight; ++dy) {
          for (int dx = 0; dx < kCellWidth; ++dx) {
            int colour = 0;
            if (c.stripe) {
              if (dy == StripeOffset(c.stripeRow)) colour = StripeColour(c.stripeRow);
            } else if ((runtime::Glyph(c.byte)[dy] >> (kCellWidth - 1 - dx) & 1U) != 0) {
              colour = c.colour;
            }
            origin[dy * kPageWidth + dx] = static_cast<std::uint8_t>(colour);
          }
        }
      }
    }
  }

  int row() const { return row_; }
  int column() const { return column_; }
  bool pending() const { return pending_; }
  int colour() const { return colour_; }

 private:
  Cell& cell(int row, int column) { return cells_[row - 1][column - 1]; }

  void NewLine() {
    pending_ = false;
    column_ = 1;
    if (row_ < kScrollRows) {
      ++row_;
      return;
    }
    // From row 29 or row 30 alike: rows 1 to 29 scroll and the cursor stands on row 29.
    for (int row = 1; row < kScrollRows; ++row) cells_[row - 1] = cells_[row];
    cells_[kScrollRows - 1].fill(Cell{false, 0, ' ', 0});
    row_ = kScrollRows;
  }

  std::array<std::array<Cell, kTextColumns>, kTextRows> cells_{};
  int row_ = 1;
  int column_ = 1;
  bool pending_ = false;
  int colour_ = 15;
};

FUZZ_UNCOVERED std::vector<std::uint8_t> Row30(const runtime::Page& page) {
  return std::vector<std::uint8_t>(page.pixels().begin() + kRow30Start, page.pixels().end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  fuzz::FreshRuntime fresh;
  for (int row = 1; row <= kTextRows; ++row) {
    const int y = (row - 1) * kCellHeight + StripeOffset(row);
    DrawLine(StripeColour(row), LineKind::kFilledBox, {0, y}, {kPageWidth - 1, y});
  }
  TextModel model;

  for (int call = 0; call < 64 && input.remaining_bytes() > 0; ++call) {
    const std::size_t errorsBefore = fresh.backend.errors().size();
    const std::uint64_t changesBefore = fresh.page()->changeCount();
    const std::vector<std::uint8_t> row30Before = Row30(*fresh.page());
    const int rowBefore = model.row();
    bool accepted = true;
    bool printed = false;
    switch (input.ConsumeIntegralInRange(0, 9)) {
      case 0:
      case 1: {
        const bool wild = input.ConsumeBool();
        const int row = wild ? input.ConsumeIntegral<int>() : input.ConsumeIntegralInRange(-1, 32);
        const int column =
            wild ? input.ConsumeIntegral<int>() : input.ConsumeIntegralInRange(-1, 82);
        SetTextCursor(row, column);
        accepted = model.SetTextCursor(row, column);
        break;
      }
      case 2: {
        const int colour = input.ConsumeIntegralInRange(-2, 17);
        SetColor(colour);
        accepted = model.SetColor(colour);
        break;
      }
      default: {
        const bool newLine = input.ConsumeBool();
        const std::string text = input.ConsumeRandomLengthString(400);
        PrintText(text, newLine ? NewLine::kYes : NewLine::kNo);
        model.Print(text, newLine);
        printed = true;
        break;
      }
    }
    const std::size_t errors = fresh.backend.errors().size() - errorsBefore;
    FUZZ_CHECK(errors == (accepted ? 0U : 1U), "call %d reported %zu errors", call, errors);
    const runtime::LockedPage page = fresh.page();
    if (!accepted)
      FUZZ_CHECK(page->changeCount() == changesBefore, "a refused call changed the page");
    FUZZ_CHECK(page->cursorRow() >= 1 && page->cursorRow() <= kTextRows &&
                   page->cursorColumn() >= 1 && page->cursorColumn() <= kTextColumns,
               "cursor at row %d, column %d", page->cursorRow(), page->cursorColumn());
    FUZZ_CHECK(page->cursorRow() == model.row() && page->cursorColumn() == model.column() &&
                   page->newLinePending() == model.pending(),
               "cursor %d,%d%s where %d,%d%s was due", page->cursorRow(), page->cursorColumn(),
               page->newLinePending() ? " pending" : "", model.row(), model.column(),
               model.pending() ? " pending" : "");
    FUZZ_CHECK(page->textColour() == model.colour(), "text colour %d where %d was due",
               page->textColour(), model.colour());
    if (!(printed && rowBefore == kTextRows)) {
      FUZZ_CHECK(Row30(*page) == row30Before, "row 30 changed though nothing was printed on it");
    }
  }

  // Kept from input to input: a fresh page-sized buffer each time costs more than the rest.
  static std::vector<std::uint8_t> expected;
  model.Render(expected);
  const runtime::LockedPage page = fresh.page();
  const std::size_t i =
      fuzz::FirstDifference(expected.data(), page->pixels().data(), expected.size());
  if (i != expected.size()) {
    FUZZ_CHECK(page->pixels()[i] == expected[i], "pixel (%zu, %zu) is %d where %d was due",
               i % kPageWidth, i / kPageWidth, page->pixels()[i], expected[i]);
  }
  return 0;
}
