// What line entry asks of the page: snapshots that put it back exactly, a block cursor
// that undoes itself, and a change count that moves with every change and only then.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/page.h"
#include "tests/support/page_reader.h"

namespace {

using runtime::Page;
using runtime::PageResult;

// 20 letters from column 61 end on column 80, so the cursor waits there with a new line pending.
TEST(PageSnapshot, RestorePutsBackPixelsAndCursorAfterAScroll) {
  auto page = std::make_unique<Page>();
  page->SetTextCursor(28, 61);
  page->PrintText(std::string(20, 'a'), false);  // waits at column 80
  const Page::Snapshot before = page->TakeSnapshot();

  page->SetColor(3);
  // The pending new line moves to row 29 without scrolling. 80 letters fill row 29, the wrap
  // scrolls once, and the closing new line scrolls again, so the "a" row ends up at row 26.
  page->PrintText(std::string(100, 'b'), true);  // scrolls twice
  ASSERT_EQ(CellText(*page, 26, 61, 20), std::string(20, 'a'));
  page->Restore(before);

  EXPECT_EQ(CellText(*page, 28, 61, 20), std::string(20, 'a'));
  EXPECT_TRUE(RowIsBlank(*page, 29));
  // The restored pixels must match the snapshot's copy byte for byte.
  EXPECT_EQ(std::vector<std::uint8_t>(page->pixels().begin(), page->pixels().end()), before.pixels);
  EXPECT_EQ(page->cursorRow(), 28);
  EXPECT_EQ(page->cursorColumn(), 80);
  // The pending new line is restored too, so the next print goes to column 1 of row 29.
  EXPECT_TRUE(page->newLinePending());
  EXPECT_EQ(page->textColour(), 3) << "the colour is not part of the snapshot";

  page->PrintText("c", false);
  EXPECT_EQ(CellText(*page, 29, 1, 1), "c");
}

TEST(PageBlockCursor, XorTwiceRestoresTheCellAndTouchesNoOther) {
  auto page = std::make_unique<Page>();
  page->SetColor(10);
  page->SetTextCursor(5, 5);
  page->PrintText("ABC", false);
  const Page::Pixels before = page->pixels();

  // Cell (5,6) covers pixels x 40 to 47 and y 64 to 79; each of them must become its old value XOR
  // 10, and nothing else may change.
  page->XorCell(5, 6, 10);
  for (int y = 4 * 16; y < 5 * 16; ++y) {
    for (int x = 5 * 8; x < 6 * 8; ++x) {
      ASSERT_EQ(page->Pixel(x, y), before[y * runtime::kPageWidth + x] ^ 10) << x << "," << y;
    }
  }
  // An inverted cell no longer matches a glyph, so the reader returns '?' for it.
  EXPECT_EQ(CellText(*page, 5, 5, 3), "A?C");

  page->XorCell(5, 6, 10);
  EXPECT_TRUE(page->pixels() == before);

  // The last cell covers x 632 to 639 and y 464 to 479. On a blank page XOR 15 turns all of it to
  // 15, while (631,463), diagonally outside, stays 0.
  page->XorCell(30, 80, 15);  // the last cell of the page
  EXPECT_EQ(page->Pixel(639, 479), 15);
  EXPECT_EQ(page->Pixel(631, 463), 0);
}

// The steps run in order on one page, and each is checked against the count just before it.
TEST(PageChangeCount, EveryChangeMovesItAndARefusalDoesNot) {
  struct Step {
    const char* name;
    std::function<void(Page&)> action;
    bool changes;
  };
  const Step kSteps[] = {
      {"cursor", [](Page& p) { p.SetTextCursor(3, 4); }, true},
      {"colour", [](Page& p) { p.SetColor(2); }, true},
      {"text", [](Page& p) { p.PrintText("x", false); }, true},
      {"new line", [](Page& p) { p.PrintText("", true); }, true},
      {"block cursor", [](Page& p) { p.XorCell(1, 1, 15); }, true},
      {"restore", [](Page& p) { p.Restore(p.TakeSnapshot()); }, true},
      {"refused cursor", [](Page& p) { p.SetTextCursor(0, 1); }, false},
      {"refused colour", [](Page& p) { p.SetColor(16); }, false},
      {"empty text", [](Page& p) { p.PrintText("", false); }, false},
  };
  auto page = std::make_unique<Page>();
  for (const Step& step : kSteps) {
    const std::uint64_t before = page->changeCount();
    step.action(*page);
    EXPECT_EQ(page->changeCount() != before, step.changes) << step.name;
  }
}

TEST(PageResults, RefusedArgumentsAreReported) {
  auto page = std::make_unique<Page>();
  // (30,80) is the last cell and accepted; row 31 is refused. Colour 0 is accepted and -1 refused.
  EXPECT_EQ(page->SetTextCursor(30, 80), PageResult::kDone);
  EXPECT_EQ(page->SetTextCursor(31, 80), PageResult::kIllegalCall);
  EXPECT_EQ(page->SetColor(0), PageResult::kDone);
  EXPECT_EQ(page->SetColor(-1), PageResult::kIllegalCall);
}

}  // namespace
