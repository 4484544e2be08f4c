// The time of day as the program reads it from the headless clock.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "runtime/screen_runtime.h"
#include "tests/support/headless_fixture.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::microseconds;

class ClockOperationsTest : public HeadlessTest {};

TEST_F(ClockOperationsTest, TimeOfDayStringIsTwoDigitHoursMinutesSeconds) {
  struct Case {
    microseconds clock;
    const char* text;
  };
  const Case kCases[] = {
      {0us, "00:00:00"},
      {9h + 5min + 7s, "09:05:07"},
      {12h + 999'999us, "12:00:00"},
      {23h + 59min + 59s + 999'999us, "23:59:59"},
      {24h, "00:00:00"},  // the test clock runs on past midnight
      {24h + 13h + 1min + 2s, "13:01:02"},
      {47h + 59min + 59s, "23:59:59"},
      {72h + 10h, "10:00:00"},
  };
  for (const Case& c : kCases) {
    backend.SetClock(c.clock);
    EXPECT_EQ(TimeOfDayString(), c.text) << c.clock.count();
  }
}

TEST_F(ClockOperationsTest, TimeOfDayStringIsReadAfreshEachCall) {
  backend.SetTimeOfDay(10, 59, 59, 999'500);
  backend.SetReadingCost(300us);
  EXPECT_EQ(TimeOfDayString(), "10:59:59");
  EXPECT_EQ(TimeOfDayString(), "10:59:59");
  EXPECT_EQ(TimeOfDayString(), "11:00:00");
}

// A tick is 1/18.2 s = 54945.05 microseconds; the value counts whole ticks.
TEST_F(ClockOperationsTest, SecondsSinceMidnightCountsWholeTicks) {
  struct Case {
    microseconds clock;
    int ticks;
  };
  const Case kCases[] = {
      {0us, 0},       {54'945us, 0},  {54'946us, 1},
      {1s, 18},       {12h, 786'240}, {23h + 59min + 59s + 999'999us, 1'572'479},
      {24h + 1s, 18},
  };
  for (const Case& c : kCases) {
    backend.SetClock(c.clock);
    EXPECT_FLOAT_EQ(SecondsSinceMidnight(), static_cast<float>(c.ticks / 18.2)) << c.clock.count();
  }
}

TEST_F(ClockOperationsTest, SecondsSinceMidnightNeverRunsAheadOfTheClock) {
  for (microseconds clock = 0us; clock < 3s; clock += 7'919us) {
    backend.SetClock(clock);
    const double seconds = SecondsSinceMidnight();
    const double actual = clock.count() / 1e6;
    EXPECT_LE(seconds, actual + 1e-6);
    EXPECT_GT(seconds, actual - 1 / 18.2);
  }
}

TEST_F(ClockOperationsTest, APauseAfterAChangeTheCallerHasNotReadReturnsAtOnceButOnlyOnce) {
  backend.SetClock(10h + 500ms);
  EXPECT_EQ(TimeOfDayString(), "10:00:00");
  backend.SetClock(10h + 1s + 100ms);  // the program held up past the change
  PauseForClock();
  EXPECT_EQ(backend.sleeps(), 0u);
  EXPECT_EQ(backend.Now(), 10h + 1s + 100ms);
  // Without a reading between pauses each one sleeps, to just before the next change.
  PauseForClock();
  EXPECT_EQ(backend.sleeps(), 1u);
  EXPECT_EQ(backend.Now(), 10h + 2s - 1ms);
  PauseForClock();  // near the change: a short step
  EXPECT_EQ(backend.sleeps(), 2u);
  EXPECT_EQ(backend.Now(), 10h + 2s - 800us);
}

}  // namespace
