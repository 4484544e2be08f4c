// The three threads of a real run around one runtime: the program drawing and reading
// lines, a presenter copying the page under its lock as the window does for each frame,
// and an event loop pushing keys. Built with ThreadSanitizer, a drawing operation that
// touched the page outside the lock, or a key handed over without its release, fails here.
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/runtime.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/runtime_threads.h"

namespace {

class PageSharingThreadTest : public HeadlessTest {};

TEST_F(PageSharingThreadTest, PresenterAndKeysRunBesideTheProgram) {
  constexpr int kRounds = 20;
  const std::string typed = "twelve\b\b\to'clock\r";
  const std::string line = "twel    o'clock";

  CopyingPresenter presenter;
  std::thread eventLoop([&] {
    for (int round = 0; round < kRounds; ++round) {
      TypeWaiting(typed);
      PushKeyWaiting(runtime::Key::Scan(0x48));
    }
  });

  backend.onSleep = [](runtime::HeadlessBackend&) { WaitForTypedKey(); };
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
    presenter.WaitForCopyOfPage();                // before the next round draws over this one
  }
  eventLoop.join();
  presenter.Stop();

  EXPECT_EQ(lines, std::vector<std::string>(kRounds, line));
  EXPECT_GE(presenter.frames(), kRounds);  // each round's drawing reached a frame of its own
  EXPECT_TRUE(backend.errors().empty());
}

}  // namespace
