// The random question: the draws, the two-digit texts, the clocks and the question text.
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "display/display.h"
#include "lessons_support.h"
#include "shell/shell.h"
#include "tests/support/headless_fixture.h"
#include "texts/shared_texts.h"

namespace {

using lessons::DrawNext;
using lessons::RowText;

class RandomTimeTest : public HeadlessTest {
 protected:
  RandomTimeTest() {
    language = "English";
    DrawClock();
  }

  // The page, keys and generator as a new run of the program has them.
  void FreshStart() {
    runtime::Install(backend);
    DrawClock();
  }

  std::pair<std::string, std::string> Ask() {
    ShowRandomTime();
    return {hourText, minuteText};
  }

  std::vector<std::pair<std::string, std::string>> FirstQuestions(int count) {
    std::vector<std::pair<std::string, std::string>> questions;
    for (int i = 0; i < count; ++i) questions.push_back(Ask());
    return questions;
  }
};

// Leaves the generator where the draw `ahead` draws on (0: the next one) is exactly
// `value`, found by walking its own sequence; a given 24-bit value comes about once in
// 2^24 draws.
void PlaceDraw(float value, int ahead) {
  runtime::RandomGenerator& random = runtime::TheRuntime().random;
  runtime::RandomGenerator probe = random;
  runtime::RandomGenerator previous = probe;
  for (long draws = 0; draws < (1L << 28); ++draws) {
    const runtime::RandomGenerator before = probe;
    if (probe.NextUnit() == value) {
      random = ahead == 0 ? before : previous;
      return;
    }
    previous = before;
  }
  FAIL() << "the generator never drew " << value;
}

TEST_F(RandomTimeTest, DrawsAtTheEdgesOfTheTwelfths) {
  const float largest = std::nextafter(1.0F, 0.0F);
  // Draws just below 7/12 and 10/12 whose product with 12 rounds up to 7 and 10 in single
  // precision (in double precision they would floor to 6 and 9).
  const float belowSevenTwelfths = 9786709 * 0x1p-24F;
  const float belowTenTwelfths = 13981013 * 0x1p-24F;
  struct Case {
    float value;
    int ahead;  // 0: the hour's draw, 1: the minute's
    const char* hour;
    const char* minute;
  };
  const Case cases[] = {
      {0.0F, 0, "01", nullptr},
      {largest, 0, "12", nullptr},
      {belowTenTwelfths, 0, "11", nullptr},
      {0.0F, 1, nullptr, "05"},
      {largest, 1, nullptr, "00"},  // the top twelfth would be 60
      {belowSevenTwelfths, 1, nullptr, "40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << c.value << ", draw " << c.ahead);
    PlaceDraw(c.value, c.ahead);
    ShowRandomTime();
    if (c.hour != nullptr) {
      EXPECT_EQ(hourText, c.hour);
    }
    if (c.minute != nullptr) {
      EXPECT_EQ(minuteText, c.minute);
    }
  }
}

TEST_F(RandomTimeTest, EveryTimeComesAboutEquallyOften) {
  // 14400 questions: each of the 144 times is expected 100 times, with a standard
  // deviation of about 10; [40, 160] is six of them either way.
  constexpr int kQuestions = 14400;
  std::set<std::string> hours;
  std::set<std::string> minutes;
  for (int h = 1; h <= 12; ++h) hours.insert(lessons::TwoDigits(h));
  for (int m = 0; m < 60; m += 5) minutes.insert(lessons::TwoDigits(m));

  std::map<std::pair<std::string, std::string>, int> counts;
  for (int i = 0; i < kQuestions; ++i) {
    const auto question = Ask();
    ASSERT_TRUE(hours.contains(question.first)) << "hour " << question.first;
    ASSERT_TRUE(minutes.contains(question.second)) << "minute " << question.second;
    ++counts[question];
  }
  EXPECT_EQ(counts.size(), 144U);
  for (const auto& [time, count] : counts) {
    EXPECT_GE(count, 40) << time.first << ":" << time.second;
    EXPECT_LE(count, 160) << time.first << ":" << time.second;
  }
}

TEST_F(RandomTimeTest, EveryRunAsksTheSameQuestionsUntilAReseed) {
  const auto firstRun = FirstQuestions(6);
  FreshStart();
  EXPECT_EQ(FirstQuestions(6), firstRun);

  // Entering the learning mode reseeds from the seconds since midnight.
  FreshStart();
  backend.SetTimeOfDay(10, 15, 0);
  SeedRandom(SecondsSinceMidnight());
  const auto reseeded = FirstQuestions(6);
  EXPECT_NE(reseeded, firstRun);

  FreshStart();
  backend.SetTimeOfDay(10, 15, 1);
  SeedRandom(SecondsSinceMidnight());
  EXPECT_NE(FirstQuestions(6), reseeded);
}

TEST_F(RandomTimeTest, TextsComeBackWithTwoDigits) {
  const std::pair<int, int> times[] = {{1, 5}, {12, 0}, {9, 35}, {10, 55}};
  for (const auto& [hour, minute] : times) {
    DrawNext(hour, minute);
    const auto [hourShown, minuteShown] = Ask();
    char expected[6];
    std::snprintf(expected, sizeof expected, "%02d:%02d", hour, minute);
    EXPECT_EQ(hourShown + ":" + minuteShown, expected);
  }
}

TEST_F(RandomTimeTest, QuestionInEitherLanguageInTheColourInForce) {
  struct Case {
    const char* language;
    int colour;
    const char* question;
  };
  const Case cases[] = {
      {"English", 15, "What time is it?"},
      {"Spanish", 10, "Qu\x82 hora es?    "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    language = c.language;
    // What the live clock leaves: its time of day on row 3 from column 36, and marks on
    // either side of the cells that the question blanks.
    SetTextCursor(3, 34);
    PrintText("<X12:34:56>");
    SetTextCursor(24, 1);
    PrintText("<<<################>");
    SetColor(c.colour);

    ShowRandomTime();

    EXPECT_EQ(RowText(3, 34, 44), "<         >");
    std::string framed = "<<<";
    framed.append(c.question).append(">");
    EXPECT_EQ(RowText(24, 1, 20), framed);
    EXPECT_EQ(lessons::RunColour(24, 4, 19), c.colour);
    EXPECT_EQ(lessons::ThePage()->textColour(), c.colour);
  }
}

TEST_F(RandomTimeTest, ClocksShowTheQuestionWithoutASecondHand) {
  // What the clocks look like for 1:05 with no second hand, drawn by the display itself.
  std::string shortHour = "1";
  std::string shortMinute = "5";
  ShowTime(shortHour, shortMinute, "nada");
  ShowTimeDigital(shortHour, shortMinute);
  const runtime::Page::Pixels expected = lessons::ThePage()->pixels();

  FreshStart();
  ShowTime("10", "20", "30");  // as a live clock pass leaves it, second hand included
  DrawNext(1, 5);
  ShowRandomTime();

  // Everything but the question's cells is the same picture.
  const auto inQuestion = [](int x, int y) { return y / 16 == 23 && x / 8 >= 3 && x / 8 < 19; };
  int differing = 0;
  for (int y = 0; y < runtime::kPageHeight; ++y) {
    for (int x = 0; x < runtime::kPageWidth; ++x) {
      if (inQuestion(x, y)) continue;
      if (lessons::ThePage()->Pixel(x, y) != expected[y * runtime::kPageWidth + x]) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
