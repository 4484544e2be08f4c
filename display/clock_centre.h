// The centre of the analogue clock: the middle of its rings, where its hands start, and
// the seed of the fills that paint and repaint the dial.
#pragma once

#include "runtime/screen_runtime.h"

inline constexpr Point kClockCentre{320, 240};
