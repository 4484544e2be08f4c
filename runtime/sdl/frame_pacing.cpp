#include "runtime/sdl/frame_pacing.h"

namespace runtime::sdl {

FramePlan PlanFrame(bool pageChanged, FrameClock::duration sinceLastFrame) {
  if (sinceLastFrame < kFramePeriod) {
    // Too soon for a frame: look again when the period is up, changed or not, as drawing
    // usually goes on.
    return FramePlan{false, false, kFramePeriod - sinceLastFrame};
  }
  if (pageChanged) return FramePlan{true, false, kFramePeriod};
  return FramePlan{false, true, kQuietWait};
}

}  // namespace runtime::sdl
