// The page reader that later tests rely on reads back what was printed, and nothing else.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/page.h"
#include "tests/support/page_reader.h"

namespace {

using runtime::Page;

TEST(PageReader, ReadsPrintedBytesInAnyColourAndBlankLookalikesAsBlank) {
  auto page = std::make_unique<Page>();
  page->SetColor(1);
  page->SetTextCursor(7, 10);
  page->PrintText(std::string("It's \xA1"
                              "a\x00\xFF\xB0~",
                              11),
                  false);
  EXPECT_EQ(CellText(*page, 7, 9, 12),
            " It's \xA1"
            "a  \xB0~");
  EXPECT_EQ(CellColour(*page, 7, 10), 1);
  EXPECT_EQ(CellColour(*page, 7, 14), kNoColour);  // a blank
  EXPECT_FALSE(RowIsBlank(*page, 7));
  EXPECT_TRUE(RowIsBlank(*page, 8));
}

TEST(PageReader, ACellOfTwoColoursOrNoGlyphReadsAsUnknown) {
  auto page = std::make_unique<Page>();
  page->SetTextCursor(1, 1);
  page->PrintText("H", false);
  page->SetColor(2);
  page->PrintText("H", false);
  page->XorCell(1, 1, 6);  // the glyph in 9 on colour 6
  page->XorCell(1, 2, 2);  // an inverted glyph
  EXPECT_EQ(CellColour(*page, 1, 1), kMixedColours);
  EXPECT_EQ(CellText(*page, 1, 1, 2), "??");
}

}  // namespace
