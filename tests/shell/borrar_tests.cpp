#include <string>

#include "shell/shell.h"
#include "tests/shell/shell_fixture.h"

namespace {

using BorrarTest = ShellTest;

// Fills every text row with letters so that a blanked row, and any row that moved,
// shows.
void FillRows() {
  for (int row = 1; row <= 30; ++row) {
    SetTextCursor(row, 1);
    PrintText(std::string(79, static_cast<char>('A' + row % 26)));
  }
}

TEST_F(BorrarTest, BlanksTheWholeRowAndNothingElseInAnyColour) {
  for (const int row : {1, 27, 28, 29, 30}) {
    SCOPED_TRACE(row);
    SetScreenMode(12);
    FillRows();
    SetColor(10);
    Borrar(static_cast<std::int16_t>(row));
    EXPECT_TRUE(RowBlank(row));
    // No other row is touched, and nothing scrolls, not even from row 29.
    for (int other = 1; other <= 30; ++other) {
      if (other == row) continue;
      EXPECT_EQ(Text(other, 1, 1), std::string(1, static_cast<char>('A' + other % 26)))
          << "row " << other;
    }
    EXPECT_EQ(page()->textColour(), 10);
    EXPECT_EQ(page()->cursorRow(), row);
    EXPECT_EQ(page()->cursorColumn(), 80);
    EXPECT_TRUE(page()->newLinePending());
  }
}

TEST_F(BorrarTest, TheNextPositionedTextLandsWhereItSays) {
  SetColor(7);
  Borrar(27);
  SetTextCursor(27, 5);
  PrintText("ab");
  EXPECT_EQ(Text(27, 5, 2), "ab");
  EXPECT_EQ(Colour(27, 5), 7);
  EXPECT_TRUE(RowBlank(28));
}

}  // namespace
