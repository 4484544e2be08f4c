// The tone: a triangle wave, the same on both channels, faded in over its first 10 ms and
// out over its last 10 ms. Plain arithmetic, so it is tested without a sound device.
#pragma once

#include <cstdint>
#include <span>

#include "runtime/screen_runtime.h"

namespace runtime {

struct Tone {
  int frequency_hz = 0;     // 0 or less: silence for the duration
  std::int64_t frames = 0;  // one frame is one sample of each channel
};

// A tone of duration_ticks ticks of 1/18.2 s at the sample rate: ticks x rate / 18.2
// frames, rounded; a negative or non-finite duration gives none.
Tone MakeTone(int frequency_hz, double duration_ticks, int rate_hz);

// Writes frames [firstFrame, firstFrame + out.size() / 2) of the tone as interleaved
// left/right 16-bit samples. Frames past the tone's end are silence.
void RenderTone(const Tone& tone, std::int64_t firstFrame, int rate_hz,
                std::span<std::int16_t> out);

}  // namespace runtime
