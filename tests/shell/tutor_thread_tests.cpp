// The whole tutor on a program thread of its own, beside a presenter that copies the page
// under its lock for each frame and an event loop that types keys, as in a real run but on
// the headless clock. Built with ThreadSanitizer, any routine of the tutor that reached the
// page or the keys other than through the runtime's operations fails here.
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/runtime.h"
#include "shell/shell.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/runtime_threads.h"
#include "texts/shared_texts.h"

namespace {

class TutorThreadTest : public HeadlessTest {
 protected:
  // The event loop's side: a key into the queue, waiting while the queue is full.
  static void Type(const std::string& keys) {
    for (const char c : keys) {
      PushKeyWaiting(runtime::Key::Character(static_cast<std::uint8_t>(c)));
    }
  }

  static void WaitUntilTaken() {
    while (!runtime::TheRuntime().keys.Empty()) std::this_thread::yield();
  }

  // What a person sees: the bottom row asks for a key once the program is ending.
  static bool AsksForAKey() {
    runtime::Runtime& rt = runtime::TheRuntime();
    std::lock_guard guard(rt.pageLock);
    for (int y = 29 * runtime::kCellHeight; y < runtime::kPageHeight; ++y) {
      for (int x = 0; x < runtime::kPageWidth; ++x) {
        if (rt.page.Pixel(x, y) != 0) return true;
      }
    }
    return false;
  }
};

TEST_F(TutorThreadTest, ProgramPresenterAndEventLoopThreads) {
  backend.SetTimeOfDay(11, 59, 30);
  // Waits of the program give the other threads a turn, as real sleeps would.
  backend.onSleep = [](runtime::HeadlessBackend&) { std::this_thread::yield(); };

  CopyingPresenter presenter;
  std::optional<runtime::EndSignal> end;
  std::atomic<bool> ended{false};
  std::thread program([&] {
    try {
      MainRoutine();
    } catch (const runtime::EndSignal& signal) {
      end = signal;
    }
    ended = true;
  });

  // Words, menu, Spanish, a practice question, a learning visit, English again, a learning
  // visit of two turns; then the end. Each key once the tutor has taken the one before.
  const std::vector<std::string> keys = {"t", "m", "e", "p",   " ", "\x1B", "l",    "una\r", "\x1B",
                                         "c", "E", "a", "x\r", "y", "\r",   "\x1B", "S"};
  for (const std::string& k : keys) {
    Type(k);
    WaitUntilTaken();
  }
  while (!AsksForAKey()) std::this_thread::yield();
  // The end discards the keys that wait when it starts: a key is typed until one counts.
  while (!ended.load()) {
    if (runtime::TheRuntime().keys.Empty()) Type("x");
    std::this_thread::yield();
  }
  program.join();
  presenter.Stop();

  ASSERT_TRUE(end);
  EXPECT_EQ(end->reason, runtime::EndSignal::Reason::kEndProcess);
  EXPECT_EQ(end->status, 0);
  EXPECT_EQ(language, "English");
  EXPECT_GE(backend.tones().size(), 2U);  // "x" and the empty answer are wrong
  EXPECT_TRUE(backend.errors().empty());
  EXPECT_GT(presenter.frames(), 0);
}

}  // namespace
