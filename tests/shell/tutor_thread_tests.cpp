// The whole tutor on a program thread of its own, beside a presenter that copies the page
// under its lock for each frame and an event loop that types keys, as in a real run but on
// the headless clock. Built with ThreadSanitizer, any routine of the tutor that reached the
// page or the keys other than through the runtime's operations fails here.
#include <atomic>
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
  // False when the program ended before taking every waiting key.
  static bool WaitUntilTaken(const std::atomic<bool>& ended) {
    while (!runtime::TheRuntime().keys.Empty()) {
      if (ended.load()) return false;
      std::this_thread::yield();
    }
    return true;
  }

  // What a person sees: the bottom row asks for a key once the program is ending.
  static bool AsksForAKey() {
    const runtime::LockedPage page = runtime::TheRuntime().LockPage();
    for (int y = 29 * runtime::kCellHeight; y < runtime::kPageHeight; ++y) {
      for (int x = 0; x < runtime::kPageWidth; ++x) {
        if (page->Pixel(x, y) != 0) return true;
      }
    }
    return false;
  }
};

TEST_F(TutorThreadTest, ProgramPresenterAndEventLoopThreads) {
  backend.SetTimeOfDay(11, 59, 30);
  backend.onSleep = [](runtime::HeadlessBackend&) { WaitForTypedKey(); };

  CopyingPresenter presenter;
  std::optional<runtime::EndSignal> end;
  std::atomic<bool> ended{false};
  std::jthread program([&] {
    try {
      MainRoutine();
    } catch (const runtime::EndSignal& signal) {
      end = signal;
    }
    ended = true;
  });

  // Words, menu, Spanish, a practice question, a learning visit, English again, a learning
  // visit of two turns; then the end. Each key once the tutor has taken the one before and
  // the presenter has copied the page of that moment.
  const std::vector<std::string> keys = {"t", "m", "e", "p",   " ", "\x1B", "l",    "una\r", "\x1B",
                                         "c", "E", "a", "x\r", "y", "\r",   "\x1B", "S"};
  for (const std::string& k : keys) {
    TypeWaiting(k);
    ASSERT_TRUE(WaitUntilTaken(ended)) << "the tutor ended before taking " << k;
    presenter.WaitForCopyOfPage();
  }
  // The end discards the keys that wait when it starts: a key is typed whenever none waits,
  // until one counts.
  while (!ended.load()) {
    if (runtime::TheRuntime().keys.Empty()) TypeWaiting("x");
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
  EXPECT_TRUE(AsksForAKey());
}

}  // namespace
