// The drawing macro: its commands, number forms and separators, the pen it leaves, variable
// references (negative values, live values, any locator bytes, ended variables) and every
// malformed text, which draws nothing and changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/headless/headless_backend.h"
#include "runtime/page.h"
#include "runtime/runtime.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/page_picture.h"

namespace {

using runtime::Page;
using runtime::PageResult;

class DrawMacroTest : public HeadlessTest {
 protected:
  // The pixels a macro draws from a fresh page (pen at the centre), in its last colour.
  PixelSet Drawn(const std::string& commands) {
    runtime::Install(backend);
    EXPECT_EQ(page()->DrawMacro(commands), PageResult::kDone) << commands;
    const runtime::LockedPage drawn = page();
    return PixelsOfColour(*drawn, drawn->drawColour());
  }
};

PixelSet Column(int x, int fromY, int toY) {
  PixelSet pixels;
  for (int y = fromY; y <= toY; ++y) pixels.emplace(x, y);
  return pixels;
}

PixelSet Row(int y, int fromX, int toX) {
  PixelSet pixels;
  for (int x = fromX; x <= toX; ++x) pixels.emplace(x, y);
  return pixels;
}

TEST_F(DrawMacroTest, TurnsPointCounterClockwiseFromStraightUp) {
  EXPECT_EQ(Drawn("TA0C4NU10"), Column(320, 230, 240));
  EXPECT_EQ(Drawn("TA90C4NU10"), Row(240, 310, 320));
  EXPECT_EQ(Drawn("TA180C4NU10"), Column(320, 240, 250));
  EXPECT_EQ(Drawn("TA270C4NU10"), Row(240, 320, 330));
  EXPECT_EQ(Drawn("TA-90C4NU10"), Row(240, 320, 330));
  EXPECT_EQ(Drawn("TA360C4NU10"), Column(320, 230, 240));
  // 10 pixels at 45 degrees end at (312.93, 232.93), rounded to (313, 233).
  PixelSet diagonal;
  for (int i = 0; i <= 7; ++i) diagonal.emplace(320 - i, 240 - i);
  EXPECT_EQ(Drawn("TA45C4NU10"), diagonal);
}

TEST_F(DrawMacroTest, TheTurnAndColourStayButTheTextColourIsUntouched) {
  page()->DrawMacro("TA30C9NU5");
  EXPECT_EQ(page()->turnDegrees(), 30);
  EXPECT_EQ(page()->drawColour(), 9);
  EXPECT_EQ(page()->textColour(), 15);
  page()->DrawMacro("TA0C3U5");
  page()->DrawMacro("U5");  // in the turn and colour left by the text before
  EXPECT_EQ(page()->Pixel(320, 230), 3);
  EXPECT_EQ(page()->pen().y, 230);
  EXPECT_EQ(page()->turnDegrees(), 0);
}

TEST_F(DrawMacroTest, NDrawsWithoutMovingThePenAndUMovesIt) {
  page()->DrawMacro("TA90NU10");
  EXPECT_EQ(page()->pen().x, 320);
  EXPECT_EQ(page()->pen().y, 240);
  page()->DrawMacro("TA90U10");
  EXPECT_EQ(page()->pen().x, 310);
  EXPECT_EQ(page()->pen().y, 240);
  page()->DrawMacro("NTA0U5");  // N holds for the next move, across other commands
  EXPECT_EQ(page()->pen().x, 310);
  EXPECT_EQ(page()->pen().y, 240);
  page()->DrawMacro("TA0NU5U5");  // and for that move only
  EXPECT_EQ(page()->pen().y, 235);
  PixelSet expected = Row(240, 310, 320);
  expected.merge(Column(310, 235, 240));
  EXPECT_EQ(PixelsOfColour(*page(), 15), expected);
}

TEST_F(DrawMacroTest, UWithoutANumberMovesOnePixel) {
  EXPECT_EQ(Drawn("U"), Column(320, 239, 240));
  EXPECT_EQ(page()->pen().y, 239);
  EXPECT_EQ(Drawn("UUU"), Column(320, 237, 240));
  EXPECT_EQ(Drawn("U;U"), Column(320, 238, 240));
}

// The pen keeps the exact end; each line rounds its ends, halves to even.
TEST_F(DrawMacroTest, ThePenKeepsTheUnroundedEnd) {
  page()->DrawMacro("TA30U3");
  EXPECT_DOUBLE_EQ(page()->pen().x, 320 - 3 * std::sin(30 * 0.0174532925199433));
  EXPECT_DOUBLE_EQ(page()->pen().y, 240 - 3 * std::cos(30 * 0.0174532925199433));

  runtime::Install(backend);
  page()->DrawMacro("TA90U0.5");  // pen at 319.5, which rounds to 320
  EXPECT_EQ(page()->pen().x, 319.5);
  EXPECT_EQ(PixelsOfColour(*page(), 15), Row(240, 320, 320));
  page()->DrawMacro("U1");  // from 319.5 to 318.5: rounded to 320 and 318
  EXPECT_EQ(PixelsOfColour(*page(), 15), Row(240, 318, 320));
  page()->DrawMacro("U2");  // from 318.5 to 316.5: 318 and 316
  EXPECT_EQ(PixelsOfColour(*page(), 15), Row(240, 316, 320));
}

TEST_F(DrawMacroTest, NumberFormsSeparatorsAndCaseAllDrawTheSame) {
  const PixelSet expected = Drawn("TA90C2NU10");
  for (const std::string text :
       {"ta90c2nu10", "Ta90;C2;N;U10", " TA 90\tC 2 ; N U 10 ;", "TA+90C+2NU+10", "TA90.0C2.0NU10.",
        "TA090C02NU0010", "TA90C2NU10.4", "TA-270C2NU10", "TA270C2NU-10"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Drawn(text), expected);
  }
  EXPECT_EQ(Drawn("TA90C2NU.5"), Row(240, 320, 320));
}

TEST_F(DrawMacroTest, LinesAreClippedToThePage) {
  EXPECT_EQ(Drawn("TA0NU600"), Column(320, 0, 240));
  // From a pen far off to the right, across the whole page.
  runtime::Install(backend);
  page()->SetPixel(0, {100000, 240});
  page()->DrawMacro("TA90C15U32767U32767U32767U32767");
  EXPECT_EQ(PixelsOfColour(*page(), 15), Row(240, 0, 639));
  EXPECT_DOUBLE_EQ(page()->pen().x, 100000 - 4 * 32767.0);
}

TEST_F(DrawMacroTest, ReferencesStandForTheVariablesCurrentValue) {
  MacroVariable turn;
  MacroVariable length;
  const std::string text =
      "TA=" + VariableReference(2, turn) + "C1NU=" + VariableReference(2, length);
  turn = -90;
  length = 10;
  EXPECT_EQ(Drawn(text), Row(240, 320, 330));
  turn = 90;  // the same text, read afresh
  EXPECT_EQ(Drawn(text), Row(240, 310, 320));
  length = -10;
  EXPECT_EQ(Drawn(text), Row(240, 320, 330));
  EXPECT_EQ(page()->turnDegrees(), 90);
  MacroVariable colour;
  colour = 12;
  EXPECT_EQ(Drawn("C=" + VariableReference(2, colour) + "U3"), Column(320, 237, 240));
  EXPECT_EQ(page()->drawColour(), 12);
}

// The locator's bytes are taken as they are, even when they look like separators, digits,
// commands or nothing at all.
TEST_F(DrawMacroTest, ReferencesMayHoldAnyBytes) {
  auto variables = std::make_unique<std::array<MacroVariable, 256>>();
  int checked = 0;
  for (MacroVariable& variable : *variables) {
    const std::string reference = VariableReference(2, variable);
    const char low = reference[1];
    if (low != ';' && low != ' ' && low != '\t' && low != '0' && low != '=' && low != 'U' &&
        low != '\0') {
      continue;
    }
    variable = 90;
    SCOPED_TRACE(static_cast<int>(low));
    EXPECT_EQ(Drawn("TA=" + reference + ";C3NU5"), Row(240, 315, 320));
    ++checked;
  }
  EXPECT_GE(checked, 6);
}

TEST_F(DrawMacroTest, AReferenceIsTheTypeCodeAndTheLocatorLowByteFirst) {
  auto variables = std::make_unique<std::array<MacroVariable, 300>>();
  int highest = 0;
  for (const MacroVariable& variable : *variables) {
    const std::string reference = VariableReference(2, variable);
    ASSERT_EQ(reference.size(), 3u);
    EXPECT_EQ(reference[0], '\x02');
    const auto low = static_cast<std::uint8_t>(reference[1]);
    const auto high = static_cast<std::uint8_t>(reference[2]);
    EXPECT_EQ(low | high << 8, variable.locator());
    highest = std::max<int>(highest, variable.locator());
  }
  EXPECT_GE(highest, 256) << "300 live variables: some locator needs its high byte";
  EXPECT_TRUE(backend.errors().empty());
}

TEST_F(DrawMacroTest, AnotherTypeCodeGivesNoReference) {
  MacroVariable variable;
  const int line = __LINE__ + 1;
  EXPECT_EQ(VariableReference(3, variable), "");
  ASSERT_EQ(backend.errors().size(), 1u);
  EXPECT_EQ(backend.errors()[0].number, runtime::ErrorNumber::kIllegalFunctionCall);
  EXPECT_EQ(backend.errors()[0].line, line);
}

// A malformed text is error 5 at the calling line; nothing is drawn and the pen, turn and
// colour stay as they were, even when its faulty part comes after good commands.
TEST_F(DrawMacroTest, MalformedTextsChangeNothing) {
  MacroVariable live;
  live = 45;
  const std::string good = VariableReference(2, live);
  std::string ended;
  {
    MacroVariable gone;
    ended = VariableReference(2, gone);
  }
  std::string otherType = good;
  otherType[0] = 3;
  MacroVariable pastThePalette;
  pastThePalette = 16;
  const std::string texts[] = {
      "X",
      "TA30NU10X",
      "T30",
      "TB30",
      "T",
      "TA",
      "TA;30",
      "TAU",
      "C",
      "C4.5",
      "C16",
      "C-1",
      "C=",
      "U.",
      "U+",
      "U--5",
      "5",
      "NU10 7",
      "U32768",
      "TA-32769",
      "U99999999999999999999999",
      "TA=" + good.substr(0, 2),
      "TA=",
      "TA=" + ended + "U5",
      "TA=" + otherType + "U5",
      "U10R5",
      "C=" + VariableReference(2, pastThePalette) + "U5",
  };
  page()->DrawMacro("TA10C6NU1");
  page()->SetPixel(6, {100, 200});
  const Page::Pixels before = page()->pixels();
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const std::size_t errors = backend.errors().size();
    const int line = __LINE__ + 1;
    DrawMacro(text);
    ASSERT_EQ(backend.errors().size(), errors + 1);
    EXPECT_EQ(backend.errors().back().number, runtime::ErrorNumber::kIllegalFunctionCall);
    EXPECT_EQ(backend.errors().back().line, line);
    EXPECT_TRUE(page()->pixels() == before);
    EXPECT_EQ(page()->pen().x, 100);
    EXPECT_EQ(page()->pen().y, 200);
    EXPECT_EQ(page()->turnDegrees(), 10);
    EXPECT_EQ(page()->drawColour(), 6);
  }
}

TEST_F(DrawMacroTest, TheEmptyTextAndSeparatorsAloneDoNothing) {
  for (const std::string text : {"", " ", ";;\t", "N"}) {
    SCOPED_TRACE(text);
    runtime::Install(backend);
    EXPECT_EQ(page()->DrawMacro(text), PageResult::kDone);
    EXPECT_EQ(CountOfColour(*page(), 0), 640u * 480u);
    EXPECT_EQ(page()->pen().x, 320);
    EXPECT_EQ(page()->pen().y, 240);
  }
}

}  // namespace
