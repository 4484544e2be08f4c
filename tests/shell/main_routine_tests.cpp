#include <chrono>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "shell/shell.h"
#include "tests/shell/shell_fixture.h"
#include "texts/shared_texts.h"

namespace {

using namespace std::chrono_literals;
using runtime::EndSignal;

// Columns 1 to 28 of rows 3 and 8: the menu's corner, which the clock picture stays out of.
const std::string kBlankCorner(28, ' ');
const std::string kInitialRow3 = "  Menu" + std::string(22, ' ');
const std::string kEnglishRow3 = "  English / Spanish / both  ";
const std::string kEnglishRow8 = "  Stop / ESC" + std::string(16, ' ');
const std::string kSpanishRow3 = "  Espa\xA4ol / ingl\x82s / los dos";
const std::string kSpanishRow8 = "  Salir / ESC" + std::string(15, ' ');

// What the page showed while the pass of one second waited.
struct Seen {
  std::string menuRow3;
  std::string menuRow8;
  std::string words;  // row 27 without its leading and trailing blanks
  std::string language;
  bool operator==(const Seen&) const = default;
  friend void PrintTo(const Seen& seen, std::ostream* out) {
    *out << "{row 3 \"" << seen.menuRow3 << "\", row 8 \"" << seen.menuRow8 << "\", words \""
         << seen.words << "\", " << seen.language << "}";
  }
};

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

class MainRoutineTest : public ShellTest {
 protected:
  // Runs the tutor from 10:00:00 until the time limit or its end, noting what each
  // second's pass left on the page, by the time text that pass printed.
  EndSignal Run(microseconds limit) {
    seen.clear();
    backend.onSleep = [this](runtime::HeadlessBackend&) {
      seen[Text(3, 36, 8)] = Look();
      if (alsoOnSleep) alsoOnSleep();
    };
    backend.EndAt(limit);
    try {
      MainRoutine();
    } catch (const EndSignal& end) {
      seen[Text(3, 36, 8)] = Look();  // the last pass, whose wait the limit cut short
      return end;
    }
  }

  Seen Look() { return Seen{Text(3, 1, 28), Text(8, 1, 28), Trimmed(Text(27, 1, 80)), language}; }

  // Keys waiting before the start, in order: a text of two bytes starting with NUL is a
  // key without a character.
  void Queue(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
      if (key.size() == 2 && key[0] == '\0') {
        backend.PressScan(static_cast<std::uint8_t>(key[1]));
      } else {
        backend.Type(key);
      }
    }
  }

  void SetUp() override { backend.SetTimeOfDay(10, 0, 0); }

  std::map<std::string, Seen> seen;
  std::function<void()> alsoOnSleep;
};

TEST_F(MainRoutineTest, StartsWithTheClockPictureTheWordMenuAndNoWords) {
  // Whatever was on the page before, the tutor starts on a new one, in English.
  language = "Spanish";
  SetTextCursor(20, 10);
  SetColor(4);
  PrintText("left over");
  DrawLine(14, LineKind::kLine, Point{0, 0}, Point{100, 470});

  const EndSignal end = Run(At(10, 0, 2, 500'000));
  EXPECT_EQ(end.reason, EndSignal::Reason::kTimeLimit);
  EXPECT_EQ(language, "English");
  for (const std::string time : {"10:00:00", "10:00:01", "10:00:02"}) {
    SCOPED_TRACE(time);
    EXPECT_EQ(seen[time], (Seen{kInitialRow3, kBlankCorner, "", "English"}));
  }

  // The page is the clock picture, the word, and the last pass's time.
  const auto run = page()->pixels();
  FreshClockPage();
  ShowMenu("Initial");
  backend.EndAt(At(11, 0, 0));
  backend.SetTimeOfDay(10, 0, 2);
  backend.Type("k");
  Clock("Don't show words");
  EXPECT_EQ(run, page()->pixels());
}

TEST_F(MainRoutineTest, DispatchesEachKeyByItsUpperCaseInEitherLanguage) {
  const std::string english = "It's ten o'clock.";
  const std::string spanish = "Son las diez en punto.";
  struct Case {
    std::vector<std::string> keys;
    Seen last;  // what the pass after the last key shows
  };
  const std::string up("\0\x48", 2);
  const std::string f1("\0\x3B", 2);
  const auto key = [](char scan) { return std::string(1, '\0') + scan; };
  const std::vector<Case> cases = {
      {{"m"}, {kEnglishRow3, kEnglishRow8, "", "English"}},
      {{"M"}, {kEnglishRow3, kEnglishRow8, "", "English"}},
      {{"e"}, {kSpanishRow3, kSpanishRow8, "", "Spanish"}},
      {{"E", "e"}, {kEnglishRow3, kEnglishRow8, "", "English"}},
      {{"m", "m", "m"}, {kEnglishRow3, kEnglishRow8, "", "English"}},
      {{"t"}, {kInitialRow3, kBlankCorner, english, "English"}},
      {{"T"}, {kInitialRow3, kBlankCorner, english, "English"}},
      {{"h"}, {kInitialRow3, kBlankCorner, english, "English"}},
      {{"H"}, {kInitialRow3, kBlankCorner, english, "English"}},
      {{"t", "c"}, {kInitialRow3, kBlankCorner, "", "English"}},
      {{"T", "C"}, {kInitialRow3, kBlankCorner, "", "English"}},
      {{"h", "r"}, {kInitialRow3, kBlankCorner, "", "English"}},
      {{"e", "t"}, {kSpanishRow3, kSpanishRow8, spanish, "Spanish"}},
      {{"e", "T", "C"}, {kSpanishRow3, kSpanishRow8, "", "Spanish"}},
      {{"e", "h", "e"}, {kEnglishRow3, kEnglishRow8, english, "English"}},
      // Keys without a row change nothing.
      {{"t", "x", "5", "\r", "\b", "\t", " ", "\x82", "\xA4", up, f1},
       {kInitialRow3, kBlankCorner, english, "English"}},
      {{"x", "Q", "\x7F", up}, {kInitialRow3, kBlankCorner, "", "English"}},
      // Scan codes that are the bytes of command letters: Right "M", Down "P", Delete "S",
      // Insert "R", F7 "A", F9 "C", keypad 5 "L", NumLock "E".
      {{"t", key(0x4D), key(0x50), key(0x53), key(0x52), key(0x41), key(0x43), key(0x4C),
        key(0x45)},
       {kInitialRow3, kBlankCorner, english, "English"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.keys));
    runtime::Install(backend);
    backend.SetTimeOfDay(10, 0, 0);
    Queue(c.keys);
    // A burst is handed over one key per second; the last is acted on at 10:00:0n.
    const int n = static_cast<int>(c.keys.size());
    Run(At(10, 0, n, 500'000));
    const std::string lastSecond = "10:00:" + std::string(n < 10 ? "0" : "") + std::to_string(n);
    EXPECT_EQ(seen[lastSecond], c.last);
  }
}

TEST_F(MainRoutineTest, AKeyTakesEffectAtTheSecondChangeAfterIt) {
  backend.TypeAt(At(10, 0, 0, 500'000), "t");
  backend.TypeAt(At(10, 0, 2, 500'000), "c");
  Run(At(10, 0, 4, 500'000));
  const std::string words = "It's ten o'clock.";
  EXPECT_EQ(seen["10:00:00"].words, "");
  EXPECT_EQ(seen["10:00:01"].words, "");
  EXPECT_EQ(seen["10:00:02"].words, words);
  EXPECT_EQ(seen["10:00:03"].words, words);
  EXPECT_EQ(seen["10:00:04"].words, "");
}

TEST_F(MainRoutineTest, WordsFollowTheClockInTheirColour) {
  // 03:14:59 says fourteen minutes in white, 03:15:00 a quarter in light green.
  backend.SetTimeOfDay(3, 14, 58);
  backend.Type("t");
  Run(At(3, 15, 0, 500'000));
  EXPECT_EQ(seen["03:14:59"].words, "It's fourteen minutes past three.");
  EXPECT_EQ(seen["03:15:00"].words, "It's a quarter past three.");
  EXPECT_EQ(Text(27, 27, 26), "It's a quarter past three.");
  EXPECT_EQ(Colour(27, 27), 10);
}

TEST_F(MainRoutineTest, LessonsRunFromTheLoopWhichKeepsItsModes) {
  // The first question of each lesson, drawn from the generator's start state, or after a
  // reseed from the seconds since midnight at the moment the key is acted on (10:00:02).
  const auto firstQuestion = [this](bool reseed) {
    runtime::Install(backend);
    backend.SetTimeOfDay(10, 0, 2);
    if (reseed) SeedRandom(SecondsSinceMidnight());
    ShowRandomTime();
    return hourText + ":" + minuteText;
  };
  const std::string fromStart = firstQuestion(false);
  const std::string reseeded = firstQuestion(true);
  ASSERT_NE(fromStart, reseeded);

  for (const std::string key : {"p", "P", "l", "L", "a", "A"}) {
    SCOPED_TRACE(key);
    const bool learning = key != "p" && key != "P";
    runtime::Install(backend);
    backend.SetTimeOfDay(10, 0, 0);
    const std::size_t tones = backend.tones().size();
    // Words on, then the lesson: a key to reveal (or a wrong answer), then Esc to leave.
    backend.Type("t" + key);
    backend.TypeAt(At(10, 0, 2, 500'000), learning ? "x\r" : " ");
    backend.TypeAt(At(10, 0, 2, 700'000), "\x1B");
    std::string asked;
    alsoOnSleep = [&] {
      if (asked.empty() && backend.Now() >= At(10, 0, 2, 200'000)) {
        asked = hourText + ":" + minuteText;
      }
    };
    Run(At(10, 0, 3, 500'000));
    EXPECT_EQ(asked, learning ? reseeded : fromStart);
    EXPECT_EQ(backend.tones().size() - tones, learning ? 1u : 0u);  // the wrong answer's
    // Back in the loop, the live clock shows the time again, with the words still on.
    EXPECT_EQ(seen["10:00:03"], (Seen{kInitialRow3, kBlankCorner, "It's ten o'clock.", "English"}));
    EXPECT_EQ(hourText + ":" + minuteText, "10:00");
  }
}

TEST_F(MainRoutineTest, StopOrEscEndsTheRunAfterOneMoreKey) {
  for (const std::string stop : {"s", "S", "\x1B"}) {
    SCOPED_TRACE(stop);
    runtime::Install(backend);
    backend.SetTimeOfDay(10, 0, 0);
    // The key typed with the stop key is discarded, not dispatched; the run ends on the
    // key typed once the prompt shows.
    backend.Type(stop + "m");
    backend.TypeAt(At(10, 0, 3), "z");
    const EndSignal end = Run(At(10, 1, 0));
    EXPECT_EQ(end.reason, EndSignal::Reason::kEndProcess);
    EXPECT_EQ(end.status, 0);
    EXPECT_GE(backend.Now(), At(10, 0, 3));
    EXPECT_EQ(Text(30, 1, 80), "Press any key to continue" + std::string(55, ' '));
    EXPECT_EQ(Colour(30, 1), 15);
    EXPECT_EQ(Text(3, 1, 28), kInitialRow3);
  }
}

}  // namespace
