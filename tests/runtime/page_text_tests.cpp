// Text on the page through the operations the program calls: where printed text lands,
// the new line that waits at column 80, scrolling, the refused arguments and the glyphs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/font.h"
#include "runtime/page.h"
#include "runtime/screen_runtime.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/page_reader.h"

namespace {

using runtime::kPageHeight;
using runtime::kPageWidth;

// Distinct characters, so that a misplaced or repeated one shows.
std::string Letters(int count) {
  // 62 distinct characters; a count above 62 starts again from 'A'.
  static const std::string kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string text;
  for (int i = 0; i < count; ++i) text += kAlphabet[i % kAlphabet.size()];
  return text;
}

// A colourful pattern over the whole page, as the clocks and the menu would leave it.
std::uint8_t Pattern(int x, int y) {
  // Gives a colour from 0 to 15 for every pixel, since x and y are never negative.
  return static_cast<std::uint8_t>((x * 7 + y * 3) % 16);
}

class PageTextTest : public HeadlessTest {
 protected:
  // Fills the page with Pattern and puts the cursor at (row, column).
  void PaintPattern(int row, int column) {
    // Editing a snapshot and restoring it sets every pixel and the cursor in one step, without
    // printing, and clears any pending new line.
    runtime::Page::Snapshot snapshot = page()->TakeSnapshot();
    for (int y = 0; y < kPageHeight; ++y) {
      for (int x = 0; x < kPageWidth; ++x) snapshot.pixels[y * kPageWidth + x] = Pattern(x, y);
    }
    snapshot.cursorRow = row;
    snapshot.cursorColumn = column;
    snapshot.newLinePending = false;
    page()->Restore(snapshot);
  }

  void ExpectCursor(int row, int column, bool pending) {
    EXPECT_EQ(page()->cursorRow(), row);
    EXPECT_EQ(page()->cursorColumn(), column);
    EXPECT_EQ(page()->newLinePending(), pending);
  }

  // True when pixel rows [from, to) still hold the pattern shifted up by `shift` rows.
  bool PatternKept(int from, int to, int shift) {
    // Pixel row y must hold what the pattern had at row y + shift, that is, at the row `shift`
    // below it.
    for (int y = from; y < to; ++y) {
      for (int x = 0; x < kPageWidth; ++x) {
        if (page()->Pixel(x, y) != Pattern(x, y + shift)) return false;
      }
    }
    return true;
  }
};

// ---------------------------------------------------------------------------------------
// Where a print lands and where it leaves the cursor.

struct PrintCase {
  const char* name;
  int column;    // where the cursor is set on row 10 (ignored when pending)
  bool pending;  // start at column 80 of row 10 with a new line pending
  int length;
  bool newLine;
  // Zero when the text is empty and nothing lands.
  int firstRow, firstColumn;  // where the first character lands
  int endRow, endColumn;
  bool endPending;
};

constexpr int kRow = 10;

// For example, "one past column 80 moves whole": 10 letters from column 72 would end at 81, so
// they move to column 1 of row 11 and leave the cursor at column 11. In "fit rule even for a text
// longer than a row", 100 letters from column 2 move to row 11 in the same way, fill it, and put
// the last 20 on row 12, ending at column 21. "Empty text without new line" is not pending,
// because no print reached column 80.
const PrintCase kPrintCases[] = {
    {"fills the row to column 80", 1, false, 80, false, 10, 1, 10, 80, true},
    {"ends exactly at column 80", 71, false, 10, false, 10, 71, 10, 80, true},
    {"one past column 80 moves whole", 72, false, 10, false, 11, 1, 11, 11, false},
    {"fit rule even for a text longer than a row", 2, false, 100, false, 11, 1, 12, 21, false},
    {"from column 1 a long text wraps", 1, false, 100, false, 10, 1, 11, 21, false},
    {"one byte at column 80 fits", 80, false, 1, false, 10, 80, 10, 80, true},
    {"two bytes at column 80 move", 80, false, 2, false, 11, 1, 11, 3, false},
    {"pending new line carried out first", 0, true, 2, false, 11, 1, 11, 3, false},
    {"pending, then text and new line", 0, true, 1, true, 11, 1, 12, 1, false},
    {"empty text keeps the pending new line", 0, true, 0, false, 0, 0, 10, 80, true},
    {"empty text with new line joins the pending one", 0, true, 0, true, 0, 0, 11, 1, false},
    {"empty text with new line", 5, false, 0, true, 0, 0, 11, 1, false},
    {"empty text without new line", 80, false, 0, false, 0, 0, 10, 80, false},
    {"full row with new line is one new line", 1, false, 80, true, 10, 1, 11, 1, false},
    {"short text with new line", 75, false, 3, true, 10, 75, 11, 1, false},
    {"moved by the fit rule, then new line", 72, false, 10, true, 11, 1, 12, 1, false},
    {"two full rows", 1, false, 160, false, 10, 1, 11, 80, true},
    {"two full rows with new line", 1, false, 160, true, 10, 1, 12, 1, false},
};

TEST_F(PageTextTest, PrintPlacesTextAndCursor) {
  for (const PrintCase& c : kPrintCases) {
    SCOPED_TRACE(c.name);
    runtime::Install(backend);
    SetColor(14);
    if (c.pending) {
      // Ten letters from column 71 end at column 80 and leave the new line pending.
      SetTextCursor(kRow, 71);
      PrintText("pppppppppp");
    } else {
      SetTextCursor(kRow, c.column);
    }
    const std::string text = Letters(c.length);
    PrintText(text, c.newLine ? NewLine::kYes : NewLine::kNo);

    // The text, row by row, from where it starts.
    int row = c.firstRow;
    int column = c.firstColumn;
    for (std::size_t done = 0; done < text.size(); ++row, column = 1) {
      // Each piece is what remains of the text or the room left on its row, 81 - column, whichever
      // is smaller; after the first row, pieces start at column 1. For example, from column 71 a
      // row takes 10.
      const std::size_t piece = std::min<std::size_t>(text.size() - done, 81 - column);
      EXPECT_EQ(CellText(*page(), row, column, static_cast<int>(piece)), text.substr(done, piece))
          << "row " << row;
      done += piece;
    }
    if (!text.empty()) {
      // Only the first cell's colour is checked, and only when something was printed.
      EXPECT_EQ(CellColour(*page(), c.firstRow, c.firstColumn), 14);
    }
    // Nothing else was written on the starting row.
    if (c.pending) {
      EXPECT_EQ(CellText(*page(), kRow, 71, 10), "pppppppppp");
    } else if (c.firstRow != kRow) {
      EXPECT_TRUE(RowIsBlank(*page(), kRow));
    }
    ExpectCursor(c.endRow, c.endColumn, c.endPending);
    EXPECT_TRUE(backend.errors().empty());
  }
}

// Each piece starts where the last ended: "12:" takes columns 36 to 38, "34" takes 39 and 40,
// ":56" takes 41 to 43, and the new line after it puts "next" on row 4.
TEST_F(PageTextTest, PrintContinuesWhereThePreviousPieceEnded) {
  SetTextCursor(3, 36);
  PrintText("12:");
  PrintText("34");
  PrintText(":56", NewLine::kYes);
  PrintText("next");
  EXPECT_EQ(CellText(*page(), 3, 36, 8), "12:34:56");
  EXPECT_EQ(CellText(*page(), 4, 1, 4), "next");
  ExpectCursor(4, 5, false);
}

// A row blanked with 80 blanks waits at column 80; the next positioned print lands where
// it is told, and an unpositioned one starts the next row without the fit rule moving it.
TEST_F(PageTextTest, BlankedRowLeavesNewLinePendingAtColumn80) {
  SetTextCursor(27, 1);
  PrintText(Letters(80));
  SetColor(10);
  SetTextCursor(27, 1);
  // Writing blanks over the letters in another colour must leave a row the reader sees as blank.
  PrintText(std::string(80, ' '));
  EXPECT_TRUE(RowIsBlank(*page(), 27));
  ExpectCursor(27, 80, true);
  EXPECT_EQ(page()->textColour(), 10);

  // The pending new line is carried out first, so "abc" lands at column 1 of row 28.
  PrintText("abc");
  EXPECT_EQ(CellText(*page(), 28, 1, 3), "abc");
  EXPECT_TRUE(RowIsBlank(*page(), 27));
}

// ---------------------------------------------------------------------------------------
// Scrolling

TEST_F(PageTextTest, NewLineBelowRow29ScrollsRows1To29WithTheirPixels) {
  PaintPattern(29, 1);
  PrintText("", NewLine::kYes);

  constexpr int kRowPixels = runtime::kCellHeight;
  constexpr int kScrollEnd = runtime::kScrollRows * kRowPixels;  // 464
  // Every pixel row above the last scrolled text row must hold what lay one text row below it
  // before the scroll.
  EXPECT_TRUE(PatternKept(0, kScrollEnd - kRowPixels, kRowPixels));
  EXPECT_TRUE(RowIsBlank(*page(), 29));
  EXPECT_TRUE(PatternKept(kScrollEnd, kPageHeight, 0)) << "row 30 must not move";
  ExpectCursor(29, 1, false);
}

TEST_F(PageTextTest, TextRunningPastRow29ScrollsAndGoesOnAtColumn1) {
  PaintPattern(29, 1);
  const std::string text = Letters(85);
  // 80 letters fill row 29, and the wrap scrolls them up to row 28; the last 5 go on row 29,
  // leaving the cursor at column 6.
  PrintText(text);
  EXPECT_EQ(RowText(*page(), 28), text.substr(0, 80));
  EXPECT_EQ(RowText(*page(), 29), text.substr(80) + std::string(75, ' '));
  ExpectCursor(29, 6, false);
  EXPECT_TRUE(PatternKept(29 * runtime::kCellHeight, kPageHeight, 0));
}

TEST_F(PageTextTest, LinesPrintedPastTheBottomScrollOneRowEach) {
  SetTextCursor(1, 1);
  for (int line = 1; line <= 31; ++line) {
    const std::string label = {'L', static_cast<char>('0' + line / 10),
                               static_cast<char>('0' + line % 10)};
    PrintText(label, NewLine::kYes);
  }
  EXPECT_EQ(CellText(*page(), 1, 1, 3), "L04");
  EXPECT_EQ(CellText(*page(), 27, 1, 3), "L30");
  EXPECT_EQ(CellText(*page(), 28, 1, 3), "L31");
  EXPECT_TRUE(RowIsBlank(*page(), 29));
  EXPECT_TRUE(RowIsBlank(*page(), 30));
  ExpectCursor(29, 1, false);
}

// Row 30 lies below the scroll region: a new line from it scrolls rows 1 to 29, as one from
// row 29 does, and goes on at column 1 of row 29; row 30 itself never moves.
TEST_F(PageTextTest, NewLineFromRow30ScrollsRows1To29AndLeavesRow30) {
  struct Row30Case {
    const char* name;
    int column;
    std::string text;
    bool newLine;
    std::string onRow30;  // printed from `column` of row 30
    std::string onRow29;  // printed from column 1 of row 29 after the scroll
  };
  const std::string long85 = Letters(85);
  // "fit rule": 4 letters from column 78 would end at 81, so the new line from row 30 comes first
  // and "wxyz" lands on row 29, leaving row 30 untouched.
  const Row30Case kCases[] = {
      {"new line asked for", 1, "x", true, "x", ""},
      {"wrap past column 80", 1, long85, false, long85.substr(0, 80), long85.substr(80)},
      {"fit rule", 78, "wxyz", false, "", "wxyz"},
  };
  for (const Row30Case& c : kCases) {
    SCOPED_TRACE(c.name);
    runtime::Install(backend);
    PaintPattern(30, c.column);
    PrintText(c.text, c.newLine ? NewLine::kYes : NewLine::kNo);

    constexpr int kRowPixels = runtime::kCellHeight;
    // Pixel rows of text rows 1 to 28 must hold what lay one text row below them, so text rows 2
    // to 29 have moved up.
    EXPECT_TRUE(PatternKept(0, 28 * kRowPixels, kRowPixels)) << "rows 2 to 29 move up";
    EXPECT_EQ(RowText(*page(), 29), c.onRow29 + std::string(80 - c.onRow29.size(), ' '));
    if (c.onRow30.empty()) {
      EXPECT_TRUE(PatternKept(29 * kRowPixels, kPageHeight, 0)) << "row 30 must not move";
    } else {
      EXPECT_EQ(CellText(*page(), 30, c.column, static_cast<int>(c.onRow30.size())), c.onRow30);
      // The first pixel x after the printed cells: for "x" from column 1 it is 8. From there to
      // the right edge, row 30 must still hold the pattern.
      const int printedEnd = (c.column - 1 + static_cast<int>(c.onRow30.size())) * 8;
      for (int y = 29 * kRowPixels; y < kPageHeight; ++y) {
        for (int x = printedEnd; x < kPageWidth; ++x) ASSERT_EQ(page()->Pixel(x, y), Pattern(x, y));
      }
    }
    // The cursor ends just after what row 29 received: column 1 after a bare new line, column 5
    // after "wxyz".
    ExpectCursor(29, static_cast<int>(c.onRow29.size()) + 1, false);
  }
}

// ---------------------------------------------------------------------------------------
// Refused arguments: error 5 at the caller's line, nothing changed.

struct Cell {
  int row;
  int column;
};

TEST_F(PageTextTest, SetTextCursorRefusesCellsOffThePage) {
  const Cell kRefused[] = {{0, 1},  {31, 1}, {-1, 5},  {1, 0},
                           {1, 81}, {30, 0}, {30, 81}, {32767, 1}};
  for (const Cell cell : kRefused) {
    SCOPED_TRACE(testing::Message() << cell.row << "," << cell.column);
    runtime::Install(backend);
    // Leaves the cursor at (12,80) with a new line pending, so a refusal must keep the pending
    // state as well.
    SetTextCursor(12, 71);
    PrintText(Letters(10));
    // An unchanged change count shows the refused call touched nothing on the page.
    const std::uint64_t changes = page()->changeCount();
    const std::size_t errors = backend.errors().size();
    const int line = __LINE__ + 1;
    SetTextCursor(cell.row, cell.column);
    ASSERT_EQ(backend.errors().size(), errors + 1);
    EXPECT_EQ(backend.errors().back().number, runtime::ErrorNumber::kIllegalFunctionCall);
    EXPECT_EQ(runtime::ErrorMessage(backend.errors().back().number), "Illegal function call");
    EXPECT_EQ(backend.errors().back().line, line);
    ExpectCursor(12, 80, true);
    EXPECT_EQ(page()->changeCount(), changes);
  }
}

TEST_F(PageTextTest, SetTextCursorAcceptsTheCornersAndCancelsThePendingNewLine) {
  const Cell kAccepted[] = {{1, 1}, {1, 80}, {29, 80}, {30, 1}, {30, 80}};
  for (const Cell cell : kAccepted) {
    SCOPED_TRACE(testing::Message() << cell.row << "," << cell.column);
    runtime::Install(backend);
    SetTextCursor(12, 71);
    PrintText(Letters(10));
    // Setting the cursor clears the pending new line, so the "z" lands on the cell itself rather
    // than a row below.
    SetTextCursor(cell.row, cell.column);
    ExpectCursor(cell.row, cell.column, false);
    PrintText("z");
    EXPECT_EQ(CellText(*page(), cell.row, cell.column, 1), "z");
    EXPECT_TRUE(backend.errors().empty());
  }
}

TEST_F(PageTextTest, SetColorRefusesColoursOutside0To15) {
  SetColor(0);
  EXPECT_EQ(page()->textColour(), 0);
  SetColor(15);
  EXPECT_EQ(page()->textColour(), 15);
  // Colour 7 is set before the refusals, so each one is seen to leave it as it was.
  SetColor(7);
  for (const int colour : {-1, 16, 255}) {
    const int line = __LINE__ + 1;
    SetColor(colour);
    ASSERT_FALSE(backend.errors().empty());
    EXPECT_EQ(backend.errors().back().number, runtime::ErrorNumber::kIllegalFunctionCall);
    EXPECT_EQ(backend.errors().back().line, line);
    EXPECT_EQ(page()->textColour(), 7);
  }
  // Exactly three errors, one per refused colour; the accepted 0 and 15 reported none.
  EXPECT_EQ(backend.errors().size(), 3u);
}

TEST_F(PageTextTest, ScreenMode12StartsAFreshPageAndOtherModesAreRefused) {
  PaintPattern(20, 40);
  SetColor(3);
  PrintText("abc");
  // Mode 12 gives a blank page, the cursor at (1,1), both colours 15, the pen at (320,240) and no
  // turn.
  SetScreenMode(12);
  for (const std::uint8_t pixel : page()->pixels()) ASSERT_EQ(pixel, 0);
  ExpectCursor(1, 1, false);
  EXPECT_EQ(page()->textColour(), 15);
  EXPECT_EQ(page()->drawColour(), 15);
  EXPECT_EQ(page()->pen().x, 320);
  EXPECT_EQ(page()->pen().y, 240);
  EXPECT_EQ(page()->turnDegrees(), 0);
  EXPECT_TRUE(backend.errors().empty());

  // The page is painted again so that the refused modes are seen to leave pixels, cursor and
  // colour alone.
  PaintPattern(20, 40);
  SetColor(3);
  for (const int mode : {0, 13, -12}) {
    const int line = __LINE__ + 1;
    SetScreenMode(mode);
    ASSERT_FALSE(backend.errors().empty());
    EXPECT_EQ(backend.errors().back().number, runtime::ErrorNumber::kIllegalFunctionCall);
    EXPECT_EQ(backend.errors().back().line, line);
  }
  EXPECT_TRUE(PatternKept(0, kPageHeight, 0));
  ExpectCursor(20, 40, false);
  EXPECT_EQ(page()->textColour(), 3);
}

// ---------------------------------------------------------------------------------------
// Glyphs: the whole cell is written, the glyph in the text colour on colour 0.

TEST_F(PageTextTest, EachByteFillsItsCellWithItsGlyph) {
  struct GlyphCase {
    std::uint8_t byte;
    int colour;
  };
  const GlyphCase kCases[] = {{'A', 4}, {0xB0, 9}, {' ', 14}, {0xDB, 15}, {0xA0, 1}};
  for (const GlyphCase c : kCases) {
    SCOPED_TRACE(testing::Message() << "byte " << int{c.byte});
    runtime::Install(backend);
    runtime::Page::Snapshot snapshot = page()->TakeSnapshot();
    // Every pixel under the text is 9, so the unlit pixels of the cell must be seen to become 0,
    // not stay 9.
    snapshot.pixels.assign(snapshot.pixels.size(), 9);  // a drawing under the text
    page()->Restore(snapshot);
    SetColor(c.colour);
    // Cell (2,3) starts at pixel (16,16).
    SetTextCursor(2, 3);
    PrintText(std::string(1, static_cast<char>(c.byte)));

    int lit = 0;
    const auto& glyph = runtime::Glyph(c.byte);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 8; ++x) {
        // The most significant bit of each glyph row byte is the leftmost pixel of the cell.
        const bool on = (glyph[y] & (0x80 >> x)) != 0;
        ASSERT_EQ(page()->Pixel(16 + x, 16 + y), on ? c.colour : 0) << x << "," << y;
        lit += on ? 1 : 0;
      }
    }
    // Of these bytes only the blank lights no pixel.
    EXPECT_EQ(lit > 0, c.byte != ' ');
    // (15,16) is the top right pixel of cell (2,2), and (24,31) the bottom left pixel of cell
    // (2,4).
    EXPECT_EQ(page()->Pixel(15, 16), 9);  // the cells beside it are untouched
    EXPECT_EQ(page()->Pixel(24, 31), 9);
    EXPECT_EQ(CellText(*page(), 2, 3, 1), std::string(1, static_cast<char>(c.byte)));
  }
}

}  // namespace
