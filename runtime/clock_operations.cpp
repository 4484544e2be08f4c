// The time of day, the generator, and the pause of a routine that polls the clock.
#include <chrono>
#include <cmath>
#include <cstdio>

#include "runtime/runtime.h"
#include "runtime/screen_runtime.h"

namespace {

using std::chrono::microseconds;

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

// A reading the program sees, remembered for PauseForClock.
std::int64_t MicrosecondsOfDay() {
  runtime::Runtime& rt = runtime::TheRuntime();
  rt.lastTimeOfDay = rt.backend->TimeOfDay().count();
  return rt.lastTimeOfDay;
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
  const double ticks = std::floor(static_cast<double>(MicrosecondsOfDay()) * kTicksPerSecond /
                                  kMicrosecondsPerSecond);
  return static_cast<float>(ticks / kTicksPerSecond);
}

void PauseForClock() {
  // Waking a millisecond early and then stepping in fifths of a millisecond ends the
  // caller's wait within about that of the change, at next to no cost in CPU time.
  constexpr std::int64_t kWakeEarly = 1000;
  constexpr std::int64_t kStep = 200;
  runtime::Runtime& rt = runtime::TheRuntime();
  const std::int64_t callerRead = rt.lastTimeOfDay;
  const std::int64_t now = rt.backend->TimeOfDay().count();
  // The seconds changed after the caller's last reading, however long ago that was (a
  // busy machine may hold the thread up): it sees the change on reading again, now. Once
  // only, so that a caller that does not read the clock between pauses never spins.
  if (callerRead >= 0 && now / kMicrosecondsPerSecond != callerRead / kMicrosecondsPerSecond) {
    rt.lastTimeOfDay = now;
    return;
  }
  const std::int64_t remaining = kMicrosecondsPerSecond - now % kMicrosecondsPerSecond;
  const std::int64_t pause = remaining > kWakeEarly + kStep ? remaining - kWakeEarly : kStep;
  rt.backend->Sleep(microseconds(pause));
}

void SeedRandom(float seed) {
  runtime::TheRuntime().random.Seed(seed);
}

float RandomUnit() {
  return runtime::TheRuntime().random.NextUnit();
}
