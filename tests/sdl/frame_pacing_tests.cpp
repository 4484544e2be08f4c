// The event loop's frame pacing: whether it shows a frame now, falls asleep, and how long
// it waits for events, by whether the page changed and how long ago the last frame was.
#include <gtest/gtest.h>

#include <chrono>

#include "runtime/sdl/frame_pacing.h"

namespace {

using namespace std::chrono_literals;
using runtime::sdl::FrameClock;
using runtime::sdl::kFramePeriod;
using runtime::sdl::kQuietWait;
using runtime::sdl::PlanFrame;

struct PacingCase {
  const char* name;
  bool pageChanged;
  FrameClock::duration sinceLastFrame;
  bool show;
  bool fallAsleep;
  FrameClock::duration wait;
};

void PrintTo(const PacingCase& c, std::ostream* os) {
  *os << c.name;
}

const PacingCase kCases[] = {
    // A change after a quiet spell shows at once; drawing usually goes on, so the loop
    // looks again a period later.
    {"ChangeAfterQuietSpellShowsAtOnce", true, 10s, true, false, kFramePeriod},
    {"ChangeExactlyAPeriodAfterShows", true, kFramePeriod, true, false, kFramePeriod},
    // At most one frame a period: a change sooner waits for the rest of the period.
    {"ChangeTooSoonWaitsForThePeriod", true, 20ms, false, false, kFramePeriod - 20ms},
    {"ChangeRightAfterAFrameWaitsAWholePeriod", true, 0ms, false, false, kFramePeriod},
    // Nothing changed within the period: look again when it is up, as drawing may go on.
    {"NoChangeWithinThePeriodLooksAgainAtItsEnd", false, 1ms, false, false, kFramePeriod - 1ms},
    // Nothing changed for a whole period: asleep until a change wakes the loop.
    {"NoChangeForAPeriodFallsAsleep", false, kFramePeriod, false, true, kQuietWait},
    {"NoChangeForLongFallsAsleep", false, 1h, false, true, kQuietWait},
};

class FramePacingTest : public ::testing::TestWithParam<PacingCase> {};

TEST_P(FramePacingTest, Plans) {
  const PacingCase& c = GetParam();
  const runtime::sdl::FramePlan plan = PlanFrame(c.pageChanged, c.sinceLastFrame);
  EXPECT_EQ(plan.show, c.show);
  EXPECT_EQ(plan.fallAsleep, c.fallAsleep);
  EXPECT_EQ(plan.wait, c.wait);
}

INSTANTIATE_TEST_SUITE_P(Cases, FramePacingTest, ::testing::ValuesIn(kCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
