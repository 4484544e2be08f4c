// The three threads of a real run around one runtime: the program drawing and reading
// lines, a presenter copying the page under its lock as the window does for each frame,
// and an event loop pushing keys. Built with ThreadSanitizer, a drawing operation that
// touched the page outside the lock, or a key handed over without its release, fails here.
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/runtime.h"
#include "tests/support/headless_fixture.h"

namespace {

class PageSharingThreadTest : public HeadlessTest {};

TEST_F(PageSharingThreadTest, PresenterAndKeysRunBesideTheProgram) {
  constexpr int kRounds = 20;
  const std::string typed = "twelve\b\b\to'clock\r";
  const std::string line = "twel    o'clock";

  std::atomic<bool> done{false};
  std::atomic<int> frames{0};
  std::thread presenter([&] {
    std::vector<std::uint8_t> frame(runtime::kPageWidth * runtime::kPageHeight);
    std::uint64_t shown = ~std::uint64_t{0};
    while (!done.load()) {
      {
        runtime::Runtime& rt = runtime::TheRuntime();
        std::lock_guard guard(rt.pageLock);
        if (rt.page.changeCount() != shown) {
          shown = rt.page.changeCount();
          frame.assign(rt.page.pixels().begin(), rt.page.pixels().end());
          ++frames;
        }
      }
      std::this_thread::yield();
    }
  });
  std::thread eventLoop([&] {
    for (int round = 0; round < kRounds; ++round) {
      for (const char c : typed) {
        const runtime::Key key = runtime::Key::Character(static_cast<std::uint8_t>(c));
        while (!runtime::TheRuntime().keys.Push(key)) std::this_thread::yield();
      }
      const runtime::Key arrow = runtime::Key::Scan(0x48);
      while (!runtime::TheRuntime().keys.Push(arrow)) std::this_thread::yield();
    }
  });

  // Waits of the program give the other threads a turn, as real sleeps would.
  backend.onSleep = [](runtime::HeadlessBackend&) { std::this_thread::yield(); };
  MacroVariable turn;
  std::vector<std::string> lines;
  for (int round = 0; round < kRounds; ++round) {
    turn = static_cast<std::int16_t>(round * 18);
    DrawCircle(round % 15 + 1, {320, 240}, 100 + round, 1.33);
    FloodFill(round % 7, round % 15 + 1, {320, 240});
    DrawMacro("TA=" + VariableReference(2, turn) + "C4NU200");
    SetTextCursor(29, 1);
    PrintText("round " + std::to_string(round), NewLine::kYes);  // scrolls the page
    lines.push_back(InputLine());
    EXPECT_EQ(WaitKeys(), std::string(1, '\0'));  // the arrow after each line
  }
  eventLoop.join();
  done = true;
  presenter.join();

  EXPECT_EQ(lines, std::vector<std::string>(kRounds, line));
  EXPECT_GT(frames.load(), 0);
  EXPECT_TRUE(backend.errors().empty());
}

}  // namespace
