#include <array>
#include <string>

#include "shell/shell.h"
#include "tests/shell/shell_fixture.h"
#include "texts/shared_texts.h"

namespace {

// What a menu row shows from column 3: the green key letter, the grey rest of the word,
// and on the stop row the green "ESC" (with the English blank after it).
struct MenuLine {
  std::string key;
  std::string rest;
  std::string escape;
};

using Menu = std::array<MenuLine, 6>;

const Menu kEnglish{{
    {"E", "nglish / Spanish / both  ", ""},
    {"C", "lock only", ""},
    {"T", "ime & clock", ""},
    {"L", "earning", ""},
    {"P", "ractice", ""},
    {"S", "top / ", "ESC "},
}};

const Menu kSpanish{{
    {"E", "spa\xA4ol / ingl\x82s / los dos", ""},
    {"R", "eloj solo", ""},
    {"H", "ora y reloj", ""},
    {"A", "prender", ""},
    {"P",
     "r\xA0"
     "ctica",
     ""},
    {"S", "alir / ", "ESC"},
}};

class ShowMenuTest : public ShellTest {
 protected:
  void SetUp() override { language = "English"; }

  // Rows 3 to 8, columns 1 to 30, cell by cell: the texts with their colours, and every
  // other cell of the corner blank.
  void ExpectMenu(const Menu& menu) {
    for (int i = 0; i < 6; ++i) {
      const int row = 3 + i;
      const MenuLine& line = menu[i];
      SCOPED_TRACE("row " + std::to_string(row));
      const std::string whole = line.key + line.rest + line.escape;
      EXPECT_EQ(Text(row, 1, 30), "  " + whole + std::string(28 - whole.size(), ' '));
      for (int column = 1; column <= 30; ++column) {
        const int at = column - 3;
        if (at < 0 || at >= static_cast<int>(whole.size()) || whole[at] == ' ') {
          EXPECT_EQ(Colour(row, column), kNoColour) << "column " << column;
          continue;
        }
        const bool green = at == 0 || at >= static_cast<int>(line.key.size() + line.rest.size());
        EXPECT_EQ(Colour(row, column), green ? 2 : 7) << "column " << column;
      }
    }
  }
};

TEST_F(ShowMenuTest, InitialShowsTheOneWordMenu) {
  ShowMenu("Initial");
  EXPECT_EQ(Text(3, 1, 30), "  Menu" + std::string(24, ' '));
  EXPECT_EQ(Colour(3, 3), 2);
  for (int column = 4; column <= 6; ++column) EXPECT_EQ(Colour(3, column), 7);
  for (int row = 4; row <= 8; ++row) EXPECT_TRUE(RowBlank(row)) << row;
  EXPECT_EQ(page()->cursorRow(), 4);
  EXPECT_EQ(page()->cursorColumn(), 1);
  EXPECT_EQ(page()->textColour(), 7);
}

TEST_F(ShowMenuTest, FullMenuInEachLanguage) {
  struct Case {
    std::string language;
    std::string menuKind;
    const Menu& menu;
  };
  const Case cases[] = {
      {"English", "Full", kEnglish},
      {"Spanish", "Full", kSpanish},
      // Any kind but "Initial" is the full menu; any language but English is Spanish.
      {"English", "initial", kEnglish},
      {"", "Full", kSpanish},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language + "/" + c.menuKind);
    SetScreenMode(12);
    language = c.language;
    ShowMenu(c.menuKind);
    ExpectMenu(c.menu);
    EXPECT_EQ(page()->cursorRow(), 9);
    EXPECT_EQ(page()->cursorColumn(), 1);
    EXPECT_EQ(page()->textColour(), 2);
  }
}

TEST_F(ShowMenuTest, EachCallCoversThePreviousMenuCellForCell) {
  const auto pixelsOf = [this](const std::string& lang) {
    SetScreenMode(12);
    language = lang;
    ShowMenu("Full");
    return page()->pixels();
  };
  const auto english = pixelsOf("English");
  const auto spanish = pixelsOf("Spanish");

  // The start-up word, then English, Spanish and English again; then the same menu over
  // itself: each page is the last menu alone, so nothing of the other is left (column 13
  // of the stop row shows a blank again) and nothing moved.
  SetScreenMode(12);
  language = "English";
  ShowMenu("Initial");
  ShowMenu("Full");
  EXPECT_EQ(page()->pixels(), english);
  language = "Spanish";
  ShowMenu("Full");
  EXPECT_EQ(page()->pixels(), spanish);
  language = "English";
  ShowMenu("Full");
  EXPECT_EQ(page()->pixels(), english);
  EXPECT_EQ(Colour(8, 13), kNoColour);
  ShowMenu("Full");
  ShowMenu("Full");
  EXPECT_EQ(page()->pixels(), english);
  EXPECT_EQ(page()->cursorRow(), 9);
}

}  // namespace
