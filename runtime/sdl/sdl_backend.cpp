#include "runtime/sdl/sdl_backend.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <thread>

#include "runtime/runtime.h"
#include "runtime/sdl/event_loop.h"
#include "runtime/sdl/message_boxes.h"
#include "runtime/sdl/shut_down.h"

namespace runtime::sdl {

namespace {
using std::chrono::microseconds;
// Ample for a main thread that is free: it is woken at once, or within half a second.
constexpr auto kOutOfMemoryHandOver = std::chrono::seconds(2);
// Only tzset sees a new zone: 0.9 s apart, once per pass of the live clock (15 readings a second).
constexpr auto kZoneCheckInterval = std::chrono::milliseconds(900);
}  // namespace

SdlBackend& TheSdlBackend() {
  static SdlBackend backend;
  return backend;
}

microseconds SdlBackend::TimeOfDay() {
  const auto steadyNow = std::chrono::steady_clock::now();
  if (steadyNow >= nextZoneCheck_) {
    tzset();
    nextZoneCheck_ = steadyNow + kZoneCheckInterval;
  }
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto fraction = std::chrono::duration_cast<microseconds>(
      now - std::chrono::system_clock::from_time_t(seconds));
  const auto ofDay = std::chrono::hours(local.tm_hour) + std::chrono::minutes(local.tm_min) +
                     std::chrono::seconds(local.tm_sec);
  // A leap second reads as 59 again rather than as a 61st second.
  const auto capped =
      std::min<microseconds>(ofDay, std::chrono::hours(24) - std::chrono::seconds(1));
  return capped + std::clamp(fraction, microseconds(0), microseconds(999'999));
}

void SdlBackend::Sleep(microseconds duration) {
  // A relative sleep: it also holds under a faked wall clock.
  std::this_thread::sleep_for(duration);
}

void SdlBackend::WaitForKey(microseconds) {
  // Woken by the key itself, so an idle wait costs nothing and a key is taken at once. The
  // run ends on the main thread, which needs nothing of this one.
  TheRuntime().keys.WaitForKey();
}

void SdlBackend::PlayTone(int frequency_hz, double duration_ticks) {
  TonePlayer* player = player_.load(std::memory_order_acquire);
  if (player == nullptr) return;  // no sound device: nothing is heard, nothing fails
  player->Queue(MakeTone(frequency_hz, duration_ticks, player->rate_hz()));
}

void SdlBackend::PageChanged() {
  // Sequentially consistent with the presenter's flag: either it sees this change when
  // it looks once more before sleeping, or this sees it asleep and wakes it.
  if (presenterAsleep_.load() && presenterAsleep_.exchange(false)) WakeEventLoop();
}

ErrorChoice SdlBackend::ReportError(const RuntimeError& error) {
  if (std::this_thread::get_id() == mainThread_) return AskToContinue(error);
  std::unique_lock lock(mutex_);
  pendingError_ = error;
  answer_.reset();
  WakeEventLoop();
  answered_.wait(lock, [this] { return answer_.has_value(); });
  return *answer_;
}

void SdlBackend::EndProcess(int status) {
  if (std::this_thread::get_id() == mainThread_) ShutDownAndExit(status);
  endStatus_.store(status);
  endRequested_.store(true);
  WakeEventLoop();
  WaitForever();
}

void SdlBackend::ReportOutOfMemory() {
  // The box must come from the main thread; any other thread hands it over and stops.
  if (std::this_thread::get_id() == mainThread_) {
    ShowOutOfMemoryBox();
    ShutDownAndExit(1);
  }
  outOfMemory_.store(true);
  WakeEventLoop();
  // This thread may hold the page lock, on which the main thread can then be waiting, never
  // to come to the box: when it has not taken the request by then, the run ends here,
  // said in one line, rather than hanging.
  std::this_thread::sleep_for(kOutOfMemoryHandOver);
  if (!outOfMemoryServed_.load()) ShutDownAndExit(1, "out of memory");
  WaitForever();
}

void SdlBackend::ServeRequests() {
  if (outOfMemory_.load()) {
    outOfMemoryServed_.store(true);
    ShowOutOfMemoryBox();
    ShutDownAndExit(1);
  }
  if (endRequested_.load()) ShutDownAndExit(endStatus_.load());
  std::optional<RuntimeError> error;
  {
    std::lock_guard lock(mutex_);
    if (pendingError_ && !answer_) error = pendingError_;
  }
  if (!error) return;
  const ErrorChoice choice = AskToContinue(*error);
  {
    std::lock_guard lock(mutex_);
    pendingError_.reset();
    answer_ = choice;
  }
  answered_.notify_all();
}

void SdlBackend::WaitForever() {
  // The main thread ends the process; this thread only has to stay out of the way.
  std::mutex mutex;
  std::condition_variable never;
  std::unique_lock lock(mutex);
  for (;;) never.wait(lock);
}

}  // namespace runtime::sdl
