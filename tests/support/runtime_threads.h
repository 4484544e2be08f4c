// The other threads of a real run, for tests that run the program beside them: a presenter
// that copies the page under its lock for each frame, as the window does, and the event
// loop's side of the key queue.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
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

 private:
  void Run() {
    std::vector<std::uint8_t> frame(runtime::kPageWidth * runtime::kPageHeight);
    std::uint64_t shown = ~std::uint64_t{0};
    while (!done_.load()) {
      {
        runtime::Runtime& rt = runtime::TheRuntime();
        const std::lock_guard guard(rt.pageLock);
        if (rt.page.changeCount() != shown) {
          shown = rt.page.changeCount();
          frame.assign(rt.page.pixels().begin(), rt.page.pixels().end());
          ++frames_;
        }
      }
      std::this_thread::yield();
    }
  }

  std::atomic<bool> done_{false};
  std::atomic<int> frames_{0};
  std::thread thread_;  // last: starts once the rest exists
};

// The event loop's side: a key into the queue, waiting while the queue is full.
inline void PushKeyWaiting(runtime::Key key) {
  while (!runtime::TheRuntime().keys.Push(key)) std::this_thread::yield();
}
