#include <chrono>
#include <string>
#include <vector>

#include "shell/shell.h"
#include "tests/shell/shell_fixture.h"
#include "texts/shared_texts.h"
#include "words/words.h"

namespace {

using namespace std::chrono_literals;
using runtime::EndSignal;

std::string TwoDigits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

class ClockTest : public ShellTest {
 protected:
  void SetUp() override {
    language = "English";
    FreshClockPage();
  }

  // The test clock must have reached the change, and the pass must end within about a
  // millisecond of it.
  void ExpectEndsAtChange(microseconds change) {
    EXPECT_GE(backend.Now(), change);
    EXPECT_LT(backend.Now(), change + 1500us);
  }

  // The page after one pass at the time, with no reading between it and the next change.
  runtime::Page::Pixels PassAt(int hour, int minute, int second) {
    FreshClockPage();
    backend.SetReadingCost(0us);
    backend.SetTimeOfDay(hour, minute, second);
    backend.Type("k");
    Clock("Don't show words");
    return page()->pixels();
  }
};

TEST_F(ClockTest, AKeyWaitingIsReturnedExactlyAsReadAtTheNextChange) {
  struct Case {
    std::string typed;  // characters typed, or empty for the scan code
    std::uint8_t scan;
    std::string returned;
  };
  const std::vector<Case> cases = {
      {"x", 0, "x"},
      {"T", 0, "T"},
      {"\x1B", 0, "\x1B"},
      {"\x82", 0, "\x82"},
      {"", 0x48, std::string("\0\x48", 2)},  // up arrow
      {"", 0x3B, std::string("\0\x3B", 2)},  // F1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.returned);
    backend.SetTimeOfDay(10, 0, 0, 250'000);
    if (c.typed.empty()) {
      backend.PressScan(c.scan);
    } else {
      backend.Type(c.typed);
    }
    EXPECT_EQ(Clock("Don't show words"), c.returned);
    ExpectEndsAtChange(At(10, 0, 1));
  }
}

TEST_F(ClockTest, AKeyTypedDuringTheWaitIsReturnedAtTheSecondChangeAfterIt) {
  backend.SetTimeOfDay(10, 0, 0);
  backend.TypeAt(At(10, 0, 0, 400'000), "q");
  EXPECT_EQ(Clock("Don't show words"), "q");
  ExpectEndsAtChange(At(10, 0, 2));
  // The second pass drew the time it began at.
  EXPECT_EQ(Text(3, 36, 8), "10:00:01");
}

TEST_F(ClockTest, AKeyTypedWhileAPassDrawsIsReadByThatPass) {
  // Readings move the clock on, so the key arrives between the pass's first readings.
  backend.SetReadingCost(10us);
  backend.SetTimeOfDay(10, 0, 0);
  backend.TypeAt(At(10, 0, 0, 15), "q");
  EXPECT_EQ(Clock("Don't show words"), "q");
  ExpectEndsAtChange(At(10, 0, 1));
}

TEST_F(ClockTest, KeysTypedInABurstComeBackOnePerSecond) {
  backend.SetTimeOfDay(10, 0, 0, 100'000);
  backend.Type("abc");
  int second = 1;
  for (const std::string key : {"a", "b", "c"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(Clock("Don't show words"), key);
    ExpectEndsAtChange(At(10, 0, second++));
  }
}

TEST_F(ClockTest, WithoutAKeyThePassesGoOnOncePerSecond) {
  backend.SetTimeOfDay(10, 0, 0);
  std::vector<std::string> shown;
  const auto look = [&] {
    const std::string text = Text(3, 36, 8);
    if (shown.empty() || shown.back() != text) shown.push_back(text);
  };
  backend.onSleep = [&](runtime::HeadlessBackend&) { look(); };
  backend.EndAt(At(10, 0, 3, 500'000));
  try {
    Clock("Don't show words");
    ADD_FAILURE() << "Clock returned without a key";
  } catch (const EndSignal& end) {
    EXPECT_EQ(end.reason, EndSignal::Reason::kTimeLimit);
  }
  look();
  EXPECT_EQ(shown, (std::vector<std::string>{"10:00:00", "10:00:01", "10:00:02", "10:00:03"}));
}

TEST_F(ClockTest, TheWaitSleepsAndStillEndsAtTheChange) {
  // Each reading costs a microsecond: a wait that polled without sleeping would end after
  // a million readings and no sleep at all.
  backend.SetReadingCost(1us);
  backend.SetTimeOfDay(10, 0, 0);
  backend.Type("k");
  Clock("Don't show words");
  ExpectEndsAtChange(At(10, 0, 1));
  EXPECT_GE(backend.sleeps(), 1u);
  EXPECT_LE(backend.sleeps(), 20u);
}

TEST_F(ClockTest, TheWaitNeverMissesAChangeThatFallsBetweenTwoReadings) {
  // Starting ever closer to the change, some start puts it between the wait's reading of
  // the old seconds and the pause's own reading of the clock.
  backend.SetReadingCost(10us);
  for (int before = 25; before <= 100; ++before) {
    SCOPED_TRACE(before);
    backend.SetClock(At(10, 0, 1) - microseconds(before));
    backend.Type("k");
    Clock("Don't show words");
    ExpectEndsAtChange(At(10, 0, 1));
  }
}

TEST_F(ClockTest, AProgramHeldUpRightAtTheChangeStillEndsTheWaitAtOnce) {
  // Readings 3 ms apart stand for a program held up by a busy machine: for some
  // starts the change falls between the wait's reading of the old seconds and the pause's
  // own reading, milliseconds after the change. (Before the pass's third reading the
  // change would make the pass wait for the next one.)
  backend.SetReadingCost(3ms);
  for (int before = 6'250; before <= 21'000; before += 250) {
    SCOPED_TRACE(before);
    backend.SetClock(At(10, 0, 1) - microseconds(before));
    backend.Type("k");
    Clock("Don't show words");
    EXPECT_GE(backend.Now(), At(10, 0, 1));
    EXPECT_LT(backend.Now(), At(10, 0, 1) + 10ms);  // not a whole second late
  }
}

TEST_F(ClockTest, EachPartOfAPassComesFromItsOwnReading) {
  // With readings 10 microseconds apart, the change to 11:00:00 falls after the pass's
  // first, second, third or fourth reading.
  struct Case {
    int before;                // microseconds from the first reading to the change
    int hour, minute, second;  // the clean pass that shows the same clocks
    std::string text;          // the time text printed by the fourth reading
    microseconds end;
  };
  const std::vector<Case> cases = {
      {0, 11, 0, 0, "11:00:00", At(11, 0, 1)},    {10, 10, 0, 0, "11:00:00", At(11, 0, 1)},
      {20, 10, 59, 0, "11:00:00", At(11, 0, 1)},  {30, 10, 59, 59, "11:00:00", At(11, 0, 0)},
      {40, 10, 59, 59, "10:59:59", At(11, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    const auto clean = PassAt(c.hour, c.minute, c.second);

    FreshClockPage();
    backend.SetReadingCost(10us);
    backend.SetClock(At(11, 0, 0) - microseconds(c.before));
    backend.Type("k");
    Clock("Don't show words");
    ExpectEndsAtChange(c.end);
    EXPECT_EQ(Text(3, 36, 8), c.text);
    // The clocks are those of the clean pass; only the time text may differ.
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        if (y >= 32 && y < 48 && x >= 35 * 8 && x < 43 * 8) continue;
        ASSERT_EQ(page()->Pixel(x, y), clean[y * 640 + x]) << x << "," << y;
      }
    }
  }
}

TEST_F(ClockTest, ThePassAfterAMixedOneShowsOneTimeThroughout) {
  const auto clean = PassAt(11, 0, 1);
  FreshClockPage();
  backend.SetReadingCost(10us);
  backend.SetClock(At(11, 0, 0) - 10us);
  backend.Type("kk");
  Clock("Don't show words");
  Clock("Don't show words");
  EXPECT_EQ(page()->pixels(), clean);
  EXPECT_EQ(Text(3, 36, 8), "11:00:01");
}

TEST_F(ClockTest, WordsAreCentredOnRow27InTheColourOfTheSentence) {
  struct Case {
    std::string language;
    int hour, minute;
    std::size_t length;  // of the sentence
    int column;
    int colour;
  };
  const std::vector<Case> cases = {
      {"English", 1, 0, 17, 32, 10},   // It's one o'clock.
      {"Spanish", 1, 10, 17, 32, 10},  // Es la una y diez.
      {"Spanish", 1, 30, 18, 31, 10},  // Es la una y media.
      {"English", 3, 0, 19, 30, 10},   // It's three o'clock.
      {"English", 0, 0, 20, 30, 10},   // It's twelve o'clock.
      {"English", 3, 5, 21, 30, 10},   // It's five past three.
      {"English", 3, 20, 23, 28, 10},  // It's twenty past three.
      {"English", 3, 15, 26, 27, 10},  // It's a quarter past three.
      {"Spanish", 3, 25, 27, 26, 10},  // Son las tres y veinticinco.
      {"English", 3, 7, 30, 25, 15},   // It's seven minutes past three.
      {"Spanish", 3, 36, 42, 19, 15},  // Son las cuatro menos veinticuatro minutos.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language + " " + std::to_string(c.hour) + ":" + std::to_string(c.minute));
    language = c.language;
    std::string hour = TwoDigits(c.hour);
    const std::string sentence = ReadTime(hour, TwoDigits(c.minute));
    ASSERT_EQ(sentence.size(), c.length) << sentence;

    SetColor(4);
    backend.SetTimeOfDay(c.hour, c.minute, 30);
    backend.Type("k");
    Clock("Show words");
    EXPECT_EQ(Text(27, 1, 80), std::string(c.column - 1, ' ') + sentence +
                                   std::string(81 - c.column - c.length, ' '));
    for (int i = 0; i < static_cast<int>(c.length); ++i) {
      if (sentence[i] != ' ') {
        EXPECT_EQ(Colour(27, c.column + i), c.colour);
      }
    }
    EXPECT_EQ(page()->textColour(), c.colour);
    EXPECT_EQ(page()->cursorRow(), 28);
    EXPECT_EQ(page()->cursorColumn(), 1);
  }
}

TEST_F(ClockTest, OnlyShowWordsExactlyShowsTheWords) {
  for (const std::string mode : {"Don't show words", "show words", "Show words ", ""}) {
    SCOPED_TRACE(mode);
    // Something left on the words row, in another colour, is gone after the pass.
    SetColor(10);
    SetTextCursor(27, 4);
    PrintText("Think about the answer");
    backend.SetTimeOfDay(3, 15, 0);
    backend.Type("k");
    Clock(mode);
    EXPECT_TRUE(RowBlank(27));
    EXPECT_EQ(Text(3, 36, 8), "03:15:00");
    EXPECT_EQ(Colour(3, 36), 15);
    EXPECT_EQ(page()->textColour(), 15);
    EXPECT_EQ(page()->cursorRow(), 27);
    EXPECT_EQ(page()->cursorColumn(), 80);
    EXPECT_TRUE(page()->newLinePending());
  }
}

TEST_F(ClockTest, TheSharedTimeTextsHoldTheLastPass) {
  // After the words, the hour text may hold the next hour; nothing reads it again.
  backend.SetTimeOfDay(14, 40, 0);
  backend.Type("k");
  Clock("Don't show words");
  EXPECT_EQ(hourText, "14");
  EXPECT_EQ(minuteText, "40");
  backend.Type("k");
  Clock("Show words");
  EXPECT_EQ(hourText, "15");
  EXPECT_EQ(minuteText, "40");
}

}  // namespace
