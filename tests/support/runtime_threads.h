// The other threads of a real run, for tests that run the program beside them: a presenter
// that copies the page under its lock for each frame, as the window does, and the event
// loop's side of the key queue.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "runtime/runtime.h"

class CopyingPresenter {
 public:
  CopyingPresenter() : thread_([this] { Run(); }) {}
  ~CopyingPresenter() { Stop(); }
  CopyingPresenter(const CopyingPresenter&) = delete;
  CopyingPresenter& operator=(const CopyingPresenter&) = delete;

  void Stop() {
    done_ = true;
    if (thread_.joinable()) thread_.join();
  }

  // How many changed pages it copied.
  int frames() const { return frames_.load(); }

  // Returns once the page as it is now, or a later one, has been copied. A new thread may
  // be scheduled only after a short program has ended; waiting here is what makes the
  // presenter's run beside the program certain rather than likely.
  void WaitForCopyOfPage() {
    const std::uint64_t current = runtime::TheRuntime().LockPage()->changeCount();
    std::unique_lock hold(progressLock_);
    copied_.wait(hold, [&] { return copiedChange_ && *copiedChange_ >= current; });
  }

 private:
  void Run() {
    std::vector<std::uint8_t> frame(runtime::kPageWidth * runtime::kPageHeight);
    std::optional<std::uint64_t> shown;
    while (!done_.load()) {
      bool copied = false;
      {
        const runtime::LockedPage page = runtime::TheRuntime().LockPage();
        if (shown != page->changeCount()) {
          shown = page->changeCount();
          frame.assign(page->pixels().begin(), page->pixels().end());
          copied = true;
        }
      }
      if (copied) {
        {
          const std::lock_guard hold(progressLock_);
          copiedChange_ = shown;
          ++frames_;
        }
        copied_.notify_all();
      }
      std::this_thread::yield();
    }
  }

  std::atomic<bool> done_{false};
  std::atomic<int> frames_{0};
  std::mutex progressLock_;
  std::condition_variable copied_;
  std::optional<std::uint64_t> copiedChange_;  // guarded by progressLock_
  std::thread thread_;                         // last: starts once the rest exists
};

// The event loop's side: a key into the queue, waiting while the queue is full.
inline void PushKeyWaiting(runtime::Key key) {
  while (!runtime::TheRuntime().keys.Push(key)) std::this_thread::yield();
}

inline void TypeWaiting(const std::string& characters) {
  for (const char c : characters) {
    PushKeyWaiting(runtime::Key::Character(static_cast<std::uint8_t>(c)));
  }
}

// For the headless backend's onSleep: a wait of the program lasts until the event loop has
// a key waiting, so the test clock moves only as far as the keys need, however the threads
// are scheduled. It spins on the queue itself: a lock here would order the push before the
// pop and hide a missing release in the queue from ThreadSanitizer.
inline void WaitForTypedKey() {
  while (runtime::TheRuntime().keys.Empty()) std::this_thread::yield();
}
