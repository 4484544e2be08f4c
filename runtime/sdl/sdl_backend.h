// The real backend. The program thread never calls SDL's window functions: a runtime
// error box or the end of the run is handed to the main thread, which serves it between
// events, and the program thread waits for the answer.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "runtime/backend.h"
#include "runtime/tone_player.h"

namespace runtime::sdl {

class SdlBackend final : public Backend {
 public:
  // Program thread
  std::chrono::microseconds TimeOfDay() override;
  void Sleep(std::chrono::microseconds duration) override;
  void WaitForKey(std::chrono::microseconds poll) override;
  void PlayTone(int frequency_hz, double duration_ticks) override;
  ErrorChoice ReportError(const RuntimeError& error) override;
  [[noreturn]] void EndProcess(int status) override;
  void PageChanged() override;

  // Out of memory on any thread. Never returns.
  [[noreturn]] void ReportOutOfMemory();

  // Main thread, once at start: the thread that may show boxes and end the process.
  void BindToMainThread() { mainThread_ = std::this_thread::get_id(); }

  // Main thread: the sound device's player, once it is open (never closed before exit).
  void AttachPlayer(TonePlayer* player) { player_.store(player, std::memory_order_release); }

  // Main thread: the presenter is about to sleep until something happens (true), or is
  // awake (false). While it sleeps, the first change of the page wakes it.
  void SetPresenterAsleep(bool asleep) { presenterAsleep_.store(asleep); }

  // Main thread, between events: shows the box asked for, ends the process when asked.
  void ServeRequests();

 private:
  [[noreturn]] void WaitForever();

  std::chrono::steady_clock::time_point nextZoneCheck_;  // program thread only
  std::thread::id mainThread_;
  std::atomic<TonePlayer*> player_{nullptr};
  std::atomic<bool> presenterAsleep_{false};

  std::mutex mutex_;
  std::condition_variable answered_;
  std::optional<RuntimeError> pendingError_;  // guarded by mutex_
  std::optional<ErrorChoice> answer_;         // guarded by mutex_
  std::atomic<bool> endRequested_{false};
  std::atomic<int> endStatus_{0};
  std::atomic<bool> outOfMemory_{false};
  std::atomic<bool> outOfMemoryServed_{false};
};

SdlBackend& TheSdlBackend();

}  // namespace runtime::sdl
