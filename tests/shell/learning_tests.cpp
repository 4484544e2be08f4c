// The learning mode, driven as a person would: read the opening, type an answer, read
// the verdict and the score, press a key.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "display/display.h"
#include "lessons_support.h"
#include "shell/check_answer.h"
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

const std::string kShade(1, '\xB0');
const std::string kEnglishRight = "Exactly! Press ESC to exit, any other key to continue.";
const std::string kEnglishWrong = "Sorry, that's not right. Check the correct answer, please. ";
const std::string kSpanishRight =
    "\xAD"
    "Exacto! Pulsa ESC para salir, otra tecla para seguir.";
const std::string kSpanishWrong = "Lo siento, no es correcto. Comprueba la respuesta correcta.";

std::string Shades(int count) {
  std::string shades;
  for (int i = 0; i < count; ++i) shades += kShade;
  return shades;
}

std::string Figures(int right, int answers) {
  return " " + std::to_string(right) + " / " + std::to_string(answers) + " ";
}

struct Turn {
  int hour;
  int minute;
  std::string typed;  // Enter follows
};

class LearningTest : public HeadlessTest {
 protected:
  using Look = std::function<void(std::size_t turn)>;

  LearningTest() {
    language = "English";
    DrawClock();
  }

  // One visit: each turn asks its time, takes its line and Enter; after each verdict a
  // blank starts the next turn (or the given key), Esc after the last. `atEntry` looks at
  // the page while the entry waits, `atVerdict` while the key after the verdict is awaited.
  ::testing::AssertionResult Visit(const std::vector<Turn>& turns, const Look& atEntry = {},
                                   const Look& atVerdict = {},
                                   const std::function<void(KeyScript&)>& nextKey = {}) {
    std::vector<KeyScript::Step> steps;
    for (std::size_t i = 0; i < turns.size(); ++i) {
      steps.push_back([&, i](KeyScript& keys) {
        if (atEntry) atEntry(i);
        keys.Type(turns[i].typed + "\r");
      });
      steps.push_back([&, i](KeyScript& keys) {
        if (atVerdict) atVerdict(i);
        if (i + 1 == turns.size()) {
          keys.Type(kEsc);
          return;
        }
        DrawNext(turns[i + 1].hour, turns[i + 1].minute);
        if (nextKey) {
          nextKey(keys);
        } else {
          keys.Type(" ");
        }
      });
    }
    DrawNext(turns.front().hour, turns.front().minute);
    KeyScript script(backend, std::move(steps));
    return RunsToItsEnd(Learning, script);
  }

  // The bar's 21 cells from column 60, as bytes and as colours.
  static void ExpectBar(int greenCells, int redCells, bool cellAtColumn80) {
    const int coloured = greenCells + redCells;
    const int frameCells = coloured < 20 ? 20 - coloured : 0;
    EXPECT_EQ(RowText(27, 60, 80), Shades(coloured + frameCells) + (cellAtColumn80 ? "" : " "));
    if (greenCells > 0) {
      EXPECT_EQ(RunColour(27, 60, 59 + greenCells), 10);
    }
    if (redCells > 0) {
      EXPECT_EQ(RunColour(27, 60 + greenCells, 59 + coloured), 4);
    }
    if (frameCells > 0) {
      EXPECT_EQ(RunColour(27, 60 + coloured, 79), 9);
    }
  }
};

// ---------------------------------------------------------------------------------------
// Judging one answer

TEST_F(LearningTest, AnswersAreJudgedByTheirBareCharacters) {
  struct Case {
    const char* language;
    int hour, minute;
    std::string opening;
    std::string typed;
    std::string correct;
    bool right;
  };
  const std::string quarterPast = "It's a quarter past three.";
  const Case cases[] = {
      {"English", 3, 15, "It's ", "a quarter past three", quarterPast, true},
      {"English", 3, 15, "It's ", "a quarter past three.", quarterPast, true},
      {"English", 3, 15, "It's ", "a  quarter  past  three", quarterPast, true},
      {"English", 3, 15, "It's ", "A quarter past three", quarterPast, false},
      {"English", 3, 15, "It's ", "a quarter PAST three", quarterPast, false},
      {"English", 3, 15, "It's ", "quarter past three", quarterPast, false},
      {"English", 3, 15, "It's ", "a quarter past 3", quarterPast, false},
      {"English", 3, 15, "It's ", "", quarterPast, false},
      // Esc typed in the entry is a character of the answer like any other.
      {"English", 3, 15, "It's ", "a quarter past three\x1B", quarterPast, false},
      {"English", 7, 0, "It's ", "seven o'clock", "It's seven o'clock.", true},
      {"English", 7, 0, "It's ", "seven oclock", "It's seven o'clock.", true},
      {"English", 5, 25, "It's ", "twenty-five past five", "It's twenty-five past five.", true},
      {"English", 5, 25, "It's ", "twenty five past five", "It's twenty-five past five.", false},
      {"Spanish", 1, 15, "Es la ", "una y cuarto", "Es la una y cuarto.", true},
      {"Spanish", 12, 45, "Es la ", "una menos cuarto", "Es la una menos cuarto.", true},
      {"Spanish", 12, 15, "Son las ", "doce y cuarto", "Son las doce y cuarto.", true},
      {"Spanish", 1, 45, "Son las ", "dos menos cuarto", "Son las dos menos cuarto.", true},
      {"Spanish", 4, 0, "Son las ", "cuatro en punto", "Son las cuatro en punto.", true},
      {"Spanish", 4, 0, "Son las ", "cuatro", "Son las cuatro en punto.", false},
      // Where the opening changes: half past one is still "una", twenty-five to one too.
      {"Spanish", 1, 30, "Es la ", "una y media", "Es la una y media.", true},
      {"Spanish", 1, 35, "Son las ", "dos menos veinticinco", "Son las dos menos veinticinco.",
       true},
      {"Spanish", 12, 30, "Son las ", "doce y media", "Son las doce y media.", true},
      {"Spanish", 12, 35, "Es la ", "una menos veinticinco", "Es la una menos veinticinco.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.language << " " << c.hour << ":" << c.minute << " \"" << c.typed << "\"");
    runtime::Install(backend);
    DrawClock();
    language = c.language;
    const bool english = language == "English";
    const std::size_t tonesBefore = backend.tones().size();
    const std::string entryCells = "   " + c.opening;

    const auto atEntry = [&](std::size_t) {
      // The question has gone; only the opening stands before the entry.
      EXPECT_EQ(RowText(24, 1, 30), Blanks(30));
      EXPECT_EQ(RowText(25, 1, 30), Blanks(30));
      EXPECT_EQ(RowText(26, 1, static_cast<int>(entryCells.size())), entryCells);
      if (english) {
        EXPECT_EQ(RunColour(26, 4, 3 + static_cast<int>(c.opening.size())), 7);
      }
    };
    const auto atVerdict = [&](std::size_t) {
      const std::string echoed = entryCells + c.typed;
      EXPECT_EQ(RowText(26, 1, static_cast<int>(echoed.size()) + 1), echoed + " ");
      if (english) {
        // The echo goes on in the opening's light grey.
        EXPECT_EQ(RunColour(26, 4, static_cast<int>(echoed.size())), 7);
      }
      EXPECT_EQ(RowText(27, 1, 59), RowWith({{4, c.correct}}).substr(0, 59));
      EXPECT_EQ(RunColour(27, 4, 3 + static_cast<int>(c.correct.size())), 3);

      const std::string verdict = english ? (c.right ? kEnglishRight : kEnglishWrong)
                                          : (c.right ? kSpanishRight : kSpanishWrong);
      EXPECT_EQ(RowText(28), RowWith({{4, verdict}, {67, Figures(c.right ? 1 : 0, 1)}}));
      EXPECT_EQ(RunColour(28, 4, 62), 3);
      EXPECT_EQ(RunColour(28, 67, 73), 15);
      ExpectBar(c.right ? 1 : 0, c.right ? 0 : 1, false);

      // One tone for a wrong answer, none for a right one.
      ASSERT_EQ(backend.tones().size(), tonesBefore + (c.right ? 0 : 1));
      if (!c.right) {
        EXPECT_EQ(backend.tones().back().frequency_hz, 500);
        EXPECT_EQ(backend.tones().back().duration_ticks, 3);
      }
    };
    EXPECT_TRUE(Visit({{c.hour, c.minute, c.typed}}, atEntry, atVerdict));
  }
}

TEST_F(LearningTest, BackspaceOnAnEmptyEntryLeavesTheOpening) {
  DrawNext(3, 15);
  const auto page = [] { return RowText(26, 1, 30) + RowText(27) + RowText(28); };
  std::string before;
  KeyScript script(backend, {
                                [&](KeyScript& keys) {
                                  before = page();
                                  EXPECT_EQ(RowText(26, 1, 8), "   It's ");
                                  keys.Type("\b\b");
                                },
                                [&](KeyScript& keys) {
                                  EXPECT_EQ(page(), before);
                                  keys.Type("a quarter past three\r");
                                },
                                [](KeyScript& keys) {
                                  EXPECT_EQ(RowText(28, 4, 57), kEnglishRight);
                                  keys.Type(kEsc);
                                },
                            });
  ASSERT_TRUE(RunsToItsEnd(Learning, script));
}

TEST_F(LearningTest, ALongEntryStopsShortOfThePanel) {
  // The echo ends at column 58, so that neither it nor the block cursor after it reaches
  // the panel; the rest of the typing is dropped and nothing wraps or scrolls.
  struct Case {
    const char* language;
    int hour;
    std::string opening;
  };
  const Case cases[] = {
      {"English", 3, "It's "}, {"Spanish", 3, "Son las "}, {"Spanish", 1, "Es la "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language + (" " + c.opening));
    runtime::Install(backend);
    DrawClock();
    language = c.language;
    const bool english = language == "English";
    const auto atVerdict = [&](std::size_t) {
      EXPECT_EQ(RowText(26, 1, 59),
                "   " + c.opening + std::string(55 - c.opening.size(), 'x') + " ");
      EXPECT_EQ(RowText(27, 1, 3), Blanks(3));
      EXPECT_EQ(RowText(28, 4, 62), english ? kEnglishWrong : kSpanishWrong);
      EXPECT_EQ(RowText(12, 60, 79), english ? "Write the minutes.  " : "Escribe el n\xA3mero de");
    };
    EXPECT_TRUE(Visit({{c.hour, 15, std::string(70, 'x')}}, {}, atVerdict));
  }
}

// ---------------------------------------------------------------------------------------
// The rules panel

TEST_F(LearningTest, ALongAnswerGoesWholeBeforeTheNextTurnAndOnLeaving) {
  // Past column 30 the answer line's blanks do not reach: an old answer's tail would read
  // as part of the new one, or stay on the live clock's page.
  const auto atEntry = [](std::size_t turn) {
    if (turn == 1) {
      EXPECT_EQ(RowText(26, 10, 59), Blanks(50));  // right of the block cursor
    }
  };
  const auto atVerdict = [](std::size_t turn) {
    if (turn == 1) {
      EXPECT_EQ(RowText(26, 1, 59), "   It's six o'clock." + Blanks(39));
    }
  };
  ASSERT_TRUE(Visit({{3, 15, std::string(70, 'x')},
                     {6, 0, "six o'clock."},
                     {4, 0, Blanks(20)},
                     {5, 0, std::string(45, 'y')}},
                    atEntry, atVerdict));
  EXPECT_EQ(RowText(26, 1, 59), Blanks(59));
}

TEST_F(LearningTest, EnglishPanelInLightGrey) {
  const std::pair<int, std::string> lines[] = {
      {12, "Write the minutes.  "},
      {13, "- If it is zero,    "},
      {14, "  write the hour.   "},
      {15, "- It if is 15,      "},
      {16,
       "  write \xAE"
       "a quarter\xAF."},
      {17, "- If it is 30,      "},
      {18,
       "  write \xAE"
       "half\xAF.     "},
      {20, "Add PAST or TO.     "},
      {22, "Write the number    "},
      {23, "of the hour.        "},
      {24, "If minutes is zero, "},
      {25, "write \xAEo'clock\xAF.    "},
  };
  // Rows without an English line are not touched.
  for (const int row : {19, 21, 26}) {
    SetTextCursor(row, 60);
    PrintText("untouched");
  }
  SetColor(15);
  const auto atEntry = [&](std::size_t) {
    for (const auto& [row, text] : lines) {
      EXPECT_EQ(RowText(row, 60, 80), text + " ") << "row " << row;
      EXPECT_EQ(RunColour(row, 60, 79), 7) << "row " << row;
    }
    for (const int row : {19, 21, 26}) EXPECT_EQ(RowText(row, 60, 68), "untouched");
  };
  EXPECT_TRUE(Visit({{3, 15, "x"}}, atEntry));
}

TEST_F(LearningTest, SpanishPanelOpeningAndEchoInTheColourInForce) {
  const std::pair<int, std::string> lines[] = {
      {12, "Escribe el n\xA3mero de"}, {13, "las horas.          "},
      {15, "Escribe Y o MENOS   "},    {16, "(excepto si es una  "},
      {17, "hora en punto).     "},    {19, "Escribe el n\xA3mero de"},
      {20, "de los minutos.     "},    {21, "- Si es 0,          "},
      {22, "  escribe EN PUNTO. "},    {23, "- Si es 15 o 45,    "},
      {24, "  escribe CUARTO.   "},    {25, "- Si es 30,         "},
      {26, "  escribe MEDIA.    "},
  };
  language = "Spanish";
  for (const int row : {14, 18}) {
    SetTextCursor(row, 60);
    PrintText("untouched");
  }
  // As a live clock pass that showed the words of a five-minute mark leaves it.
  SetColor(10);
  const auto atEntry = [&](std::size_t turn) {
    // The first turn takes the caller's colour; later ones the white of the score.
    const int colour = turn == 0 ? 10 : 15;
    for (const auto& [row, text] : lines) {
      EXPECT_EQ(RowText(row, 60, 79), text) << "row " << row;
      EXPECT_EQ(RunColour(row, 60, 79), colour) << "row " << row;
    }
    for (const int row : {14, 18}) EXPECT_EQ(RowText(row, 60, 68), "untouched");
    EXPECT_EQ(RunColour(26, 4, 11), colour);  // "Son las "
  };
  const auto atVerdict = [&](std::size_t turn) {
    EXPECT_EQ(RowText(26, 1, 24), "   Son las tres y cuarto");
    EXPECT_EQ(RunColour(26, 4, 24), turn == 0 ? 10 : 15);
  };
  EXPECT_TRUE(Visit({{3, 15, "tres y cuarto"}, {3, 15, "tres y cuarto"}}, atEntry, atVerdict));
}

// ---------------------------------------------------------------------------------------
// The score

TEST_F(LearningTest, ScoreBarAndFiguresThroughAndBeyondTwentyOneAnswers) {
  // Two wrong answers in every five, then four right ones: 12 of 20, 13 of 21, 17 of 25.
  std::vector<Turn> turns;
  for (int i = 0; i < 25; ++i) {
    const bool wrong = i < 20 && (i % 5 == 1 || i % 5 == 3);
    turns.push_back({3, 15, wrong ? "a quarter to three" : "a quarter past three"});
  }
  int right = 0;
  int wrong = 0;
  const auto atEntry = [&](std::size_t turn) {
    if (turn == 0) return;
    // The correct sentence and the verdict of the turn before have gone; the bar and the
    // figures stay.
    EXPECT_EQ(RowText(27, 1, 55), Blanks(55));
    EXPECT_EQ(RowText(28, 1, 62), Blanks(62));
    EXPECT_EQ(RowText(28, 63, 80), RowWith({{67, Figures(right, wrong + right)}}).substr(62));
  };
  const auto atVerdict = [&](std::size_t turn) {
    const bool isRight = turns[turn].typed == "a quarter past three";
    (isRight ? right : wrong) += 1;
    EXPECT_EQ(RowText(28, 63, 80), RowWith({{67, Figures(right, right + wrong)}}).substr(62));
    EXPECT_EQ(backend.tones().size(), static_cast<std::size_t>(wrong));
    EXPECT_EQ(RowText(28, 1, 3), Blanks(3));  // no piece of the bar has wrapped
    switch (turn + 1) {
      case 1:
        ExpectBar(1, 0, false);
        break;
      case 2:
        ExpectBar(1, 1, false);
        break;
      case 20:  // the frame filled exactly
        ExpectBar(12, 8, false);
        break;
      case 21:  // the last cell right of the frame, at column 80
        ExpectBar(13, 8, true);
        break;
      case 22:  // 14 of 22: 12.7 of 20 cells right
        ExpectBar(13, 7, false);
        break;
      case 25:  // 17 of 25: 13.6 of 20 cells right
        ExpectBar(14, 6, false);
        break;
      default:
        break;
    }
  };
  ASSERT_TRUE(Visit(turns, atEntry, atVerdict));
  EXPECT_EQ(right, 17);
}

TEST_F(LearningTest, LeavingAndEnteringAgainStartsFromNothing) {
  const auto firstVisitVerdict = [](std::size_t turn) {
    if (turn == 1) {
      EXPECT_EQ(RowText(28, 67, 73), Figures(1, 2));
    }
  };
  // A key without a character after the first verdict goes on to the next turn.
  ASSERT_TRUE(Visit({{3, 15, "a quarter past three"}, {7, 0, "seven"}}, {}, firstVisitVerdict,
                    [](KeyScript& keys) { keys.PressScan(lessons::kUpArrowScan); }));

  const auto secondVisitVerdict = [](std::size_t) {
    EXPECT_EQ(RowText(28), RowWith({{4, kEnglishWrong}, {67, Figures(0, 1)}}));
    ExpectBar(0, 1, false);
  };
  EXPECT_TRUE(Visit({{5, 25, ""}}, {}, secondVisitVerdict));
}

TEST_F(LearningTest, LeavingFromSpanishBlanksEveryPanelLine) {
  language = "Spanish";
  const auto atEntry = [](std::size_t turn) {
    if (turn == 0) return;
    // The wrong verdict of the turn before has gone, its full stop at column 62 too.
    EXPECT_EQ(RowText(28), RowWith({{67, Figures(0, 1)}}));
  };
  ASSERT_TRUE(Visit({{4, 0, "cuatro"}, {2, 30, "dos y media"}}, atEntry));

  for (int row = 12; row <= 26; ++row) EXPECT_EQ(RowText(row, 60, 79), Blanks(20)) << row;
  EXPECT_EQ(RowText(26, 1, 30), Blanks(30));
  EXPECT_EQ(RowText(27, 1, 60), Blanks(60));
  EXPECT_EQ(RowText(28), Blanks(80));
  // The rest of the bar is left to the live clock's blanking of row 27.
  EXPECT_EQ(RowText(27, 61, 79), Shades(19));
}

// A visit long enough to reach the largest 16-bit count goes on at that count: a plain
// addition would overflow there, an error in the middle of a lesson. However large the
// counts, their figures stay on row 28: from column 67 while they fit, ending at column 80
// once both have five digits. Figures wrapped onto row 29 would stay under the live clock.
TEST_F(LearningTest, CountsStopAtTheLargestSixteenBitValueAndTheirFiguresStayOnRow28) {
  struct Case {
    std::int16_t right;
    std::int16_t answers;
    bool answeredRight;
    std::int16_t rightAfter;
    std::int16_t answersAfter;
    int figuresColumn;
  };
  const Case cases[] = {
      {9998, 9998, true, 9999, 9999, 67},
      {9999, 9999, false, 9999, 10000, 67},   // ends at column 80 exactly
      {9999, 32766, false, 9999, 32767, 67},  // likewise
      {100, 32767, false, 100, 32767, 67},
      {9999, 9999, true, 10000, 10000, 66},
      {32766, 32766, true, 32767, 32767, 66},
      {32767, 32767, true, 32767, 32767, 66},
      {32767, 32767, false, 32767, 32767, 66},
  };
  hourText = "03";
  minuteText = "15";
  std::size_t wrongAnswers = 0;
  for (const Case& c : cases) {
    Borrar(28);  // the verdict before, which may be longer
    std::int16_t right = c.right;
    std::int16_t answers = c.answers;
    std::string correct;
    CheckAnswer(c.answeredRight ? "It's a quarter past three." : "It's three.", correct, right,
                answers);
    hourText = "03";  // the sentence may have moved it on
    if (!c.answeredRight) ++wrongAnswers;
    EXPECT_EQ(right, c.rightAfter) << c.right << "/" << c.answers;
    EXPECT_EQ(answers, c.answersAfter) << c.right << "/" << c.answers;
    const std::string verdict = c.answeredRight ? kEnglishRight : kEnglishWrong;
    EXPECT_EQ(RowText(28),
              RowWith({{4, verdict}, {c.figuresColumn, Figures(c.rightAfter, c.answersAfter)}}))
        << c.right << "/" << c.answers;
    EXPECT_EQ(RunColour(28, c.figuresColumn, 80), 15) << c.right << "/" << c.answers;
    EXPECT_EQ(RowText(29), Blanks(80)) << c.right << "/" << c.answers;
  }
  EXPECT_TRUE(backend.errors().empty());
  EXPECT_EQ(backend.tones().size(), wrongAnswers);
}

}  // namespace
