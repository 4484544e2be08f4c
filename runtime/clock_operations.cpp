// The time of day, the generator, and the pause of a routine that polls the clock.
#include <chrono>
#include <cmath>
#include <cstdio>

#include "runtime/runtime.h"
#include "runtime/screen_runtime.h"

namespace {

using std::chrono::microseconds;

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
constexpr double kTicksPerSecond = 18.2;

std::int64_t MicrosecondsOfDay() {
  return runtime::TheRuntime().backend->TimeOfDay().count();
}

}  // namespace

std::string TimeOfDayString() {
  const std::int64_t seconds = MicrosecondsOfDay() / kMicrosecondsPerSecond;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600 % 24),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

float SecondsSinceMidnight() {
  const double ticks = std::floor(static_cast<double>(MicrosecondsOfDay()) * kTicksPerSecond / 1e6);
  return static_cast<float>(ticks / kTicksPerSecond);
}

void PauseForClock() {
  // Waking a millisecond early and then stepping in fifths of a millisecond ends the
  // caller's wait within about that of the change, at next to no cost in CPU time.
  constexpr std::int64_t kWakeEarly = 1000;
  constexpr std::int64_t kStep = 200;
  const std::int64_t intoSecond = MicrosecondsOfDay() % kMicrosecondsPerSecond;
  const std::int64_t remaining = kMicrosecondsPerSecond - intoSecond;
  // Just after a change the caller may have read the old seconds a moment before this
  // reading; a long sleep now would see the change it waits for a whole second late.
  const bool justChanged = intoSecond < kWakeEarly;
  const std::int64_t pause =
      remaining > kWakeEarly + kStep && !justChanged ? remaining - kWakeEarly : kStep;
  runtime::TheRuntime().backend->Sleep(microseconds(pause));
}

void SeedRandom(float seed) {
  runtime::TheRuntime().random.Seed(seed);
}

float RandomUnit() {
  return runtime::TheRuntime().random.NextUnit();
}
