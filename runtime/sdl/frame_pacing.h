// When the event loop shows a frame and how long it then waits for events: at most one
// frame a period, a change after a quiet spell shown at once, and no waking at all while
// nothing changes. Plain arithmetic, so that it is tested from a table of cases.
#pragma once

#include <chrono>

namespace runtime::sdl {

using FrameClock = std::chrono::steady_clock;

// About 30 frames a second at most: smooth for typing and drawing, cheap when idle.
inline constexpr FrameClock::duration kFramePeriod = std::chrono::milliseconds(32);
// A sleeping presenter is woken by every change of the page; this only bounds the sleep.
inline constexpr FrameClock::duration kQuietWait = std::chrono::milliseconds(500);

struct FramePlan {
  bool show = false;            // show the changed page now, and count it as a frame
  bool fallAsleep = false;      // nothing to show: sleep until a change of the page wakes the loop
  FrameClock::duration wait{};  // how long to wait for events before planning again
};

// The plan for a page that changed since the last frame or not, that frame being
// `sinceLastFrame` ago.
FramePlan PlanFrame(bool pageChanged, FrameClock::duration sinceLastFrame);

}  // namespace runtime::sdl
