// The one runtime of a run: the page under its lock, the key queue, the generator and the
// backend behind them. Included by runtime/ itself, by main() in app/ to install the real
// backend, and by the tests, fuzz programs, benchmarks and tools to install the headless
// one and look at the page; never by the program's routines.
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>

#include "runtime/backend.h"
#include "runtime/keyboard_queue.h"
#include "runtime/page.h"
#include "runtime/random_generator.h"
#include "runtime/screen_runtime.h"

namespace runtime {

class Runtime;

// The page, held under the page lock for as long as this handle lives: the only way to
// reach it. Hold it for one operation or one frame, never across a wait, and never while
// calling an operation of screen_runtime.h, which takes the lock itself.
class [[nodiscard]] LockedPage {
 public:
  LockedPage(const LockedPage&) = delete;
  LockedPage& operator=(const LockedPage&) = delete;

  Page* operator->() const { return &page_; }
  Page& operator*() const { return page_; }

 private:
  friend class Runtime;
  LockedPage(std::mutex& lock, Page& page) : guard_(lock), page_(page) {}

  std::lock_guard<std::mutex> guard_;
  Page& page_;
};

class Runtime {
 public:
  // Taken once per page operation by the program thread and once per frame by the
  // presenter, so the two never touch the page at the same time.
  LockedPage LockPage() { return LockedPage(pageLock_, page_); }

  // Filled by the window's event loop (or a test), emptied by the program thread.
  KeyboardQueue keys;
  RandomGenerator random;  // program thread only
  // The program's latest reading of the time of day, in microseconds (-1 before any).
  std::int64_t lastTimeOfDay = -1;  // program thread only
  Backend* backend = nullptr;       // set by Install before any other thread starts

 private:
  std::mutex pageLock_;
  Page page_;
};

Runtime& TheRuntime();

// Puts the backend behind the operations and resets the page, the key queue, the
// generator and the latest reading of the clock to their start state. Called once by
// main(), and by each test's fixture.
void Install(Backend& backend);

// Raises a runtime error: asks the backend, which may end the run. When it returns the
// caller goes on with its next statement. Never called with the page locked: the
// question may wait for a person, and the presenter goes on drawing meanwhile.
void RaiseError(ErrorNumber number, const SourceLine& where);

// Program thread: takes the oldest key, waiting through the backend until one comes (the
// headless backend lets `poll` pass on its clock between looks).
Key TakeKeyWaiting(std::chrono::microseconds poll);

// After a change of the page, with the page lock let go: tells the backend.
void PageChanged();

// Ends the run through the backend.
[[noreturn]] void EndRun(int status);

}  // namespace runtime
