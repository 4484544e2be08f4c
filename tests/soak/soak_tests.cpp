// Two simulated days of the whole tutor in the headless backend: live clock passes every
// second, past two midnights and two noons, with the words shown and hidden, the language
// switched, and practice and learning visits, in a cycle of twenty minutes.
//
// After every wait of the tutor that follows a change of the page: the lasting part of the
// clock picture is as DrawClock drew it, and a page that a live pass drew shows the time
// that pass read, on row 3 and on the digital clock, and on row 27 either nothing or that
// time in words. At the end the heap holds no more than it did after the first cycle.
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "display/display.h"
#include "shell/shell.h"
#include "tests/support/clock_picture_guard.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/page_reader.h"
#include "words/words.h"

#ifdef __SANITIZE_ADDRESS__
// From the sanitizer's allocator (GCC ships the library but not this header).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using namespace std::chrono_literals;
using std::chrono::microseconds;

constexpr microseconds kSoakLength = 48h;
constexpr microseconds kCycle = 20min;
constexpr microseconds kEarlyPoint = 1h;

// The keys of one cycle, from its start: words on, practice, a language switch, learning
// (one answer typed, edited and judged, then a second one, Esc), words off.
struct TimedKeys {
  microseconds at;
  std::string keys;
};
const TimedKeys kCycleKeys[] = {
    {0s, "t"},
    {3min, "P"},
    {3min + 3s, " "},
    {3min + 5s, "x"},
    {3min + 7s, "\r"},
    {3min + 9s, "\x1B"},
    {6min, "e"},
    {9min, "L"},
    {9min + 3s, "twelve\b\b\t"},
    {9min + 5s, "o'clock\r"},
    {9min + 7s, " "},
    {9min + 9s, "\r"},
    {9min + 11s, "\x1B"},
    {12min, "H"},
    {15min, "c"},
    {17min, "A"},
    {17min + 3s, "x\r"},
    {17min + 5s, "\x1B"},
};

std::string Clock24(microseconds since_start) {
  const long long seconds = since_start.count() / 1'000'000 % 86'400;
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return text;
}

// The heap in use, less the backend's log of tones, which grows by design with every
// wrong answer. AddressSanitizer replaces the allocator, and keeps its own count.
std::size_t HeapInUse(const runtime::HeadlessBackend& backend) {
#ifdef __SANITIZE_ADDRESS__
  const std::size_t inUse = __sanitizer_get_current_allocated_bytes();
#else
  const std::size_t inUse = mallinfo2().uordblks;
#endif
  return inUse - backend.tones().capacity() * sizeof(runtime::ToneRecord);
}

std::size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  std::size_t resident = 0;
  statm >> pages >> resident;
  return resident * 4096;
}

class SoakTest : public HeadlessTest {
 protected:
  // What a live pass at this time must have left on the page.
  void CheckLivePass(microseconds readAt) {
    const std::string time = Clock24(readAt);
    ASSERT_EQ(DigitalClockText(page()->pixels()), time.substr(0, 2) + time.substr(3, 2))
        << "pass at " << time;
    if (RowIsBlank(*page(), 27)) return;
    // ReadTime sets the text colour, which the tutor's next prints rely on: keep it.
    const int colour = page()->textColour();
    std::string hour = time.substr(0, 2);
    const std::string words = ReadTime(hour, time.substr(3, 2));
    SetColor(colour);
    checkedChanges = page()->changeCount();
    const int column = static_cast<int>(RoundHalfEven(40 - static_cast<double>(words.size()) / 2));
    ASSERT_EQ(RowText(*page(), 27),
              std::string(column - 1, ' ') + words + std::string(81 - column - words.size(), ' '))
        << "pass at " << time;
    ++wordPasses;
  }

  void AfterWait(runtime::HeadlessBackend& b) {
    const microseconds now = b.Now();
    if (now - soakStart >= cycleStart + kCycle) {
      cycleStart += kCycle;
      // Measured at the same point of a cycle: one hour in, and at the last cycle.
      heapLate = HeapInUse(b);
      residentLate = ResidentBytes();
      if (cycleStart == kEarlyPoint) {
        heapEarly = heapLate;
        residentEarly = residentLate;
      }
      for (const TimedKeys& k : kCycleKeys) b.TypeAt(soakStart + cycleStart + k.at, k.keys);
    }
    if (page()->changeCount() != checkedChanges) {
      checkedChanges = page()->changeCount();
      const std::optional<Point> change = guard->FirstChange(page()->pixels());
      ASSERT_FALSE(change) << "clock picture pixel " << change->x << "," << change->y
                           << " changed at " << Clock24(now);
      // Readings take no time here: everything drawn since the last wait was read then.
      const std::string shown = CellText(*page(), 3, 36, 8);
      if (shown != "        ") {
        ASSERT_EQ(shown, Clock24(lastWait)) << "at " << Clock24(now);
        CheckLivePass(lastWait);
        ++livePasses;
      } else {
        ++lessonPages;
      }
    }
    lastWait = now;
  }

  std::optional<ClockPictureGuard> guard;
  microseconds soakStart{0};
  microseconds cycleStart{0};
  microseconds lastWait{0};
  std::uint64_t checkedChanges = 0;
  std::size_t livePasses = 0;
  std::size_t wordPasses = 0;
  std::size_t lessonPages = 0;
  std::size_t heapEarly = 0;
  std::size_t residentEarly = 0;
  std::size_t heapLate = 0;
  std::size_t residentLate = 0;
};

TEST_F(SoakTest, TwoDaysOfLiveClockWithLessonsKeepThePictureTheTimeAndTheMemory) {
  SetScreenMode(12);
  DrawClock();
  guard.emplace(page()->pixels());
  runtime::Install(backend);

  soakStart = 23h + 50min;  // the first midnight comes ten minutes in
  backend.SetClock(soakStart);
  lastWait = soakStart;
  for (const TimedKeys& k : kCycleKeys) backend.TypeAt(soakStart + k.at, k.keys);
  backend.EndAt(soakStart + kSoakLength);
  backend.onSleep = [this](runtime::HeadlessBackend& b) {
    AfterWait(b);
    // A failed check ends the run at once rather than after two days of failures.
    if (HasFatalFailure()) throw runtime::EndSignal{runtime::EndSignal::Reason::kTimeLimit};
  };
  try {
    MainRoutine();
  } catch (const runtime::EndSignal& end) {
    ASSERT_EQ(end.reason, runtime::EndSignal::Reason::kTimeLimit);
  }
  ASSERT_FALSE(HasFatalFailure());

  std::printf("soak: %zu live passes (%zu with words), %zu lesson pages, %zu errors\n", livePasses,
              wordPasses, lessonPages, backend.errors().size());
  std::printf(
      "soak: heap in use %zu bytes after an hour, %zu after %lld hours; resident %zu and "
      "%zu KiB\n",
      heapEarly, heapLate, static_cast<long long>(cycleStart / 1h), residentEarly / 1024,
      residentLate / 1024);
  EXPECT_TRUE(backend.errors().empty());
  // Every second of the two days but the half minute of each cycle's lessons had its pass.
  const auto seconds = static_cast<std::size_t>(kSoakLength / 1s);
  EXPECT_GT(livePasses, seconds - kSoakLength / kCycle * 40);
  EXPECT_GT(wordPasses, livePasses / 3);
  EXPECT_GT(lessonPages, 1000U);
  // The allocator's per-thread cache keeps a few freed blocks of each size, which count as
  // in use; it fills in the first hours. A leak of even a few bytes per lesson visit or per
  // live pass would be many times this.
  EXPECT_LE(heapLate, heapEarly + 4096);
}

}  // namespace
