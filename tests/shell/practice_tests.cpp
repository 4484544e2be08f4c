// The practice mode, driven as a person would: look at the screen at each wait, press a
// key.
#include <string>

#include "display/display.h"
#include "lessons_support.h"
#include "shell/shell.h"
#include "tests/support/headless_fixture.h"
#include "texts/shared_texts.h"

namespace {

using lessons::Blanks;
using lessons::DrawNext;
using lessons::kEsc;
using lessons::KeyScript;
using lessons::RowText;
using lessons::RowWith;
using lessons::RunColour;
using lessons::RunsToItsEnd;

const std::string kEnglishThink = "Think about the answer, then press a key to check it.";
const std::string kSpanishThink = "Piensa en la respuesta, luego pulsa una tecla para comprobarla.";

// Row 27 with the answer in figures and words and the second hint line.
std::string EnglishAnswerRow(const std::string& figures, const std::string& words) {
  return RowWith({{4, figures + "   " + words}, {50, "practising."}});
}

class PracticeTest : public HeadlessTest {
 protected:
  PracticeTest() {
    language = "English";
    DrawClock();
  }

  // The cells the hint's first line uses, right of the clock picture on row 26.
  static std::string HintRow() { return RowText(26, 45, 80); }
  static std::string QuestionCells() { return RowText(24, 1, 24); }
};

TEST_F(PracticeTest, AnyKeyRevealsAndOnlyEscAfterTheAnswerLeaves) {
  DrawNext(3, 15);
  KeyScript script(
      backend,
      {
          [](KeyScript& keys) {
            EXPECT_EQ(RowText(27), RowWith({{4, kEnglishThink}}));
            EXPECT_EQ(QuestionCells(), RowWith({{4, "What time is it?"}}).substr(0, 24));
            keys.Type(kEsc);  // reveals like any other key
          },
          [](KeyScript& keys) {
            EXPECT_EQ(RowText(27), EnglishAnswerRow("03:15", "It's a quarter past three."));
            EXPECT_EQ(HintRow(), RowWith({{50, "Press ESC to stop"}}).substr(44));
            DrawNext(9, 35);
            keys.PressScan(lessons::kUpArrowScan);  // no character: not Esc, the next question
          },
          [](KeyScript& keys) {
            // Nothing of the first question is left: the think line covers its answer line
            // and both hint lines were blanked.
            EXPECT_EQ(RowText(27), RowWith({{4, kEnglishThink}}));
            EXPECT_EQ(HintRow(), Blanks(36));
            EXPECT_EQ(QuestionCells(), RowWith({{4, "What time is it?"}}).substr(0, 24));
            keys.PressScan(lessons::kF1Scan);
          },
          [](KeyScript& keys) {
            // The figures keep the question's hour; the words name the next one.
            EXPECT_EQ(RowText(27), EnglishAnswerRow("09:35", "It's twenty-five to ten."));
            keys.Type(kEsc);
          },
      });
  ASSERT_TRUE(RunsToItsEnd(Practice, script));

  // The question and the hint go at once; the answer line waits for the live clock.
  EXPECT_EQ(QuestionCells(), Blanks(24));
  EXPECT_EQ(HintRow(), Blanks(36));
  EXPECT_EQ(RowText(27), RowWith({{4, "09:35   It's twenty-five to ten."}}));
}

TEST_F(PracticeTest, SpanishAnswerWithItsHint) {
  language = "Spanish";
  DrawNext(9, 35);
  KeyScript script(
      backend,
      {
          [](KeyScript& keys) {
            EXPECT_EQ(RowText(27), RowWith({{4, kSpanishThink}}));
            EXPECT_EQ(QuestionCells(), RowWith({{4, "Qu\x82 hora es?    "}}).substr(0, 24));
            keys.Type("a");
          },
          [](KeyScript& keys) {
            EXPECT_EQ(RowText(27), RowWith({{4, "09:35   Son las diez menos veinticinco."},
                                            {50, "dejar de practicar."}}));
            EXPECT_EQ(HintRow(), RowWith({{50, "Pulsa ESC para   "}}).substr(44));
            keys.Type(kEsc);
          },
      });
  ASSERT_TRUE(RunsToItsEnd(Practice, script));
  EXPECT_EQ(RowText(27, 50, 80), Blanks(31));
}

TEST_F(PracticeTest, AKeyTypedAheadRevealsAtOnce) {
  DrawNext(7, 0);
  backend.Type("q");
  KeyScript script(backend, {
                                [this](KeyScript& keys) {
                                  // The first wait of the mode is already the one after the answer.
                                  EXPECT_EQ(backend.sleeps(), 1U);
                                  EXPECT_EQ(RowText(27),
                                            EnglishAnswerRow("07:00", "It's seven o'clock."));
                                  keys.Type(kEsc);
                                },
                            });
  ASSERT_TRUE(RunsToItsEnd(Practice, script));
}

// Entered from the live clock: the colour that its last pass left, and what it left on
// row 27, meet the first question.
TEST_F(PracticeTest, EnteredFromTheLiveClock) {
  struct Case {
    const char* language;
    const char* displayMode;
    int hour, minute;
    int entryColour;
    std::string thinkRow;  // row 27 while the first question waits
  };
  const Case cases[] = {
      {"English", "Don't show words", 11, 27, 15, RowWith({{4, kEnglishThink}})},
      {"English", "Show words", 11, 25, 10, RowWith({{4, kEnglishThink}})},
      // The live "It's twenty-seven minutes past eleven." covers columns 21 to 58: its
      // last two characters stay beside the think line, which ends at column 56.
      {"English", "Show words", 11, 27, 15, RowWith({{4, kEnglishThink}, {57, "n."}})},
      // The longest live sentence ends at column 60; the Spanish think line covers it.
      {"Spanish", "Show words", 3, 36, 15, RowWith({{4, kSpanishThink}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.language << ", " << c.displayMode << ", " << c.hour << ":" << c.minute);
    runtime::Install(backend);
    DrawClock();
    language = c.language;
    backend.SetTimeOfDay(c.hour, c.minute, 10);
    backend.Type("p");
    ASSERT_EQ(Clock(c.displayMode), "p");
    ASSERT_EQ(lessons::ThePage()->textColour(), c.entryColour);

    DrawNext(10, 10);
    KeyScript script(backend, {
                                  [&c](KeyScript& keys) {
                                    EXPECT_EQ(RowText(27), c.thinkRow);
                                    EXPECT_EQ(RunColour(24, 4, 19), c.entryColour);  // the question
                                    EXPECT_EQ(RunColour(27, 4, 56),
                                              c.entryColour);  // the think line
                                    keys.Type(" ");
                                  },
                                  [&c](KeyScript& keys) {
                                    EXPECT_EQ(RunColour(27, 4, 8), c.entryColour);  // the figures
                                    EXPECT_EQ(RunColour(27, 12, 44), 10);           // the words
                                    EXPECT_EQ(RunColour(26, 50, 69), 10);           // the hint
                                    EXPECT_EQ(RunColour(27, 50, 69), 10);
                                    keys.Type("n");
                                  },
                                  [](KeyScript& keys) {
                                    // From the second question on, all in the light green of the
                                    // first sentence.
                                    EXPECT_EQ(RunColour(24, 4, 19), 10);
                                    EXPECT_EQ(RunColour(27, 4, 56), 10);
                                    keys.Type(" ");
                                  },
                                  [](KeyScript& keys) {
                                    EXPECT_EQ(RunColour(27, 4, 8), 10);
                                    keys.Type(kEsc);
                                  },
                              });
    ASSERT_TRUE(RunsToItsEnd(Practice, script));
  }
}

}  // namespace
