// Line entry: the line it returns and the page it leaves for sequences of keys, each key
// arriving while the entry waits, so the block cursor is drawn and taken away each time.
#include <functional>
#include <string>
#include <vector>

#include "runtime/screen_runtime.h"
#include "tests/support/headless_fixture.h"

namespace {

using namespace std::chrono_literals;
using runtime::Key;
using runtime::Page;

constexpr std::uint8_t kUp = 72;

struct EntryCase {
  const char* name;
  int row = 1;
  int column = 1;
  std::vector<Key> keys;  // Enter is added at the end
  std::size_t maxLength = kUnlimitedLine;
  std::string line;
  // Draws on a fresh page what the entry should leave, with ordinary prints.
  std::function<void(Page&)> expected;
};

std::vector<Key> Typed(const std::string& text) {
  std::vector<Key> keys;
  for (const char c : text) keys.push_back(Key::Character(static_cast<std::uint8_t>(c)));
  return keys;
}

std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void At(Page& page, int row, int column, const std::string& text) {
  page.SetTextCursor(row, column);
  page.PrintText(text, false);
}

// The cursor after the entry: column 1 of the row below the echo.
void EndAt(Page& page, int row) {
  page.SetTextCursor(row, 1);
}

// Test names already tell the cases apart.
void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << c.name;
}

const EntryCase kCases[] = {
    {"PlainLetters", 5, 4, Typed("It is"), kUnlimitedLine, "It is",
     [](Page& p) {
       At(p, 5, 4, "It is");
       EndAt(p, 6);
     }},
    {"EnterAtOnce", 5, 4, {}, kUnlimitedLine, "", [](Page& p) { EndAt(p, 6); }},
    {"BackspaceRemovesLast", 5, 4, Typed("abc\bd"), kUnlimitedLine, "abd",
     [](Page& p) {
       At(p, 5, 4, "abd");
       EndAt(p, 6);
     }},
    {"BackspaceOnEmptyDoesNothing", 5, 4, Typed("\b\bx"), kUnlimitedLine, "x",
     [](Page& p) {
       At(p, 5, 4, "x");
       EndAt(p, 6);
     }},
    {"BackspaceAfterWrapKeepsFirstRow", 5, 78, Typed("abcde\b"), kUnlimitedLine, "abcd",
     [](Page& p) {
       At(p, 5, 78, "abc");
       At(p, 6, 1, "d");
       EndAt(p, 7);
     }},
    {"BackspaceAfterScrollPutsPageBack", 29, 78, Typed("abcde\b\b"), kUnlimitedLine, "abc",
     [](Page& p) {
       At(p, 29, 78, "abc");
       p.PrintText("", true);
     }},
    {"TabToNextMultipleOfEight", 5, 4, Typed("ab\tc\t"), kUnlimitedLine, "ab      c       ",
     [](Page& p) {
       At(p, 5, 4, "ab      c       ");
       EndAt(p, 6);
     }},
    {"TabOnFullStopAddsEight", 5, 4, Typed("abcdefgh\t|"), kUnlimitedLine, "abcdefgh        |",
     [](Page& p) {
       At(p, 5, 4, "abcdefgh        |");
       EndAt(p, 6);
     }},
    {"IgnoredCodesAndKeysWithoutCharacter", 5, 4,
     Typed("a\n\x0b\x0c\x1c\x1d\x1e\x1f\x07") + std::vector<Key>{Key::Scan(kUp)} + Typed("b"),
     kUnlimitedLine, "ab",
     [](Page& p) {
       At(p, 5, 4, "ab");
       EndAt(p, 6);
     }},
    {"EscAndOtherControlsAreKept", 5, 4, Typed("a\x1b\x01"), kUnlimitedLine, "a\x1b\x01",
     [](Page& p) {
       At(p, 5, 4, "a\x1b\x01");
       EndAt(p, 6);
     }},
    {"CharactersPastMaximumIgnored", 26, 9, Typed("abcdef\bxy"), 4, "abcx",
     [](Page& p) {
       At(p, 26, 9, "abcx");
       EndAt(p, 27);
     }},
    {"TabStopsAtMaximum", 26, 9, Typed("ab\t\tc"), 5, "ab   ",
     [](Page& p) {
       At(p, 26, 9, "ab   ");
       EndAt(p, 27);
     }},
};

class InputLineTest : public HeadlessTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(InputLineTest, LeavesLineAndPage) {
  const EntryCase& c = GetParam();
  // Something on the page before the entry, which the entry must keep, also through
  // Backspace and scrolling.
  SetTextCursor(c.row, 1);
  SetColor(14);
  PrintText(std::string(static_cast<std::size_t>(c.column - 1), '>'));
  SetColor(11);

  auto when = 25ms;
  for (const Key& key : c.keys + Typed("\r")) {
    if (key.length == 2) {
      backend.PressScanAt(when, key.bytes[1]);
    } else {
      backend.TypeAt(when, std::string(1, static_cast<char>(key.bytes[0])));
    }
    when += 25ms;
  }

  EXPECT_EQ(InputLine(c.maxLength), c.line);

  Page expected;
  expected.SetColor(14);
  At(expected, c.row, 1, std::string(static_cast<std::size_t>(c.column - 1), '>'));
  expected.SetColor(11);
  c.expected(expected);
  EXPECT_TRUE(page()->pixels() == expected.pixels()) << "the page differs";
  EXPECT_EQ(page()->cursorRow(), expected.cursorRow());
  EXPECT_EQ(page()->cursorColumn(), expected.cursorColumn());
  EXPECT_EQ(page()->textColour(), 11);
}

INSTANTIATE_TEST_SUITE_P(Keys, InputLineTest, ::testing::ValuesIn(kCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// While it waits, the cell at the text cursor is inverted with the text colour; it is
// put back before the key is handled.
TEST_F(InputLineTest, ShowsBlockCursorWhileWaiting) {
  SetTextCursor(10, 20);
  SetColor(12);
  backend.TypeAt(50ms, "a");
  backend.TypeAt(100ms, "\r");
  std::vector<std::pair<std::uint8_t, std::uint8_t>> seen;  // cells (10,20) and (10,21)
  backend.onSleep = [&](runtime::HeadlessBackend&) {
    const runtime::LockedPage waiting = page();
    seen.emplace_back(waiting->Pixel(19 * 8 + 3, 9 * 16 + 15),
                      waiting->Pixel(20 * 8 + 3, 9 * 16 + 15));
  };
  EXPECT_EQ(InputLine(), "a");
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen.front(), std::make_pair(std::uint8_t{12}, std::uint8_t{0}));
  EXPECT_EQ(seen.back(), std::make_pair(std::uint8_t{0}, std::uint8_t{12}));
  // The bottom row of the cell after "a" is blank again once the entry is over.
  EXPECT_EQ(page()->Pixel(20 * 8 + 3, 9 * 16 + 15), 0);
}

TEST_F(InputLineTest, KeysTypedAheadNeedNoWait) {
  backend.Type("ok\r");
  EXPECT_EQ(InputLine(), "ok");
  EXPECT_EQ(backend.sleeps(), 0u);
}

}  // namespace
