#include "runtime/tone.h"

#include <algorithm>
#include <cmath>

namespace runtime {

namespace {

// A quarter of full scale: clearly heard, never harsh.
constexpr double kPeak = 8192.0;
constexpr double kFadeSeconds = 0.010;

// Starts at 0 rising, so the tone begins and ends without a click even before the fades.
double Triangle(double phase) {
  if (phase < 0.25) return 4.0 * phase;
  if (phase < 0.75) return 2.0 - 4.0 * phase;
  return 4.0 * phase - 4.0;
}

}  // namespace

Tone MakeTone(int frequency_hz, double duration_ticks, int rate_hz) {
  Tone tone;
  tone.frequency_hz = frequency_hz;
  const double frames = duration_ticks * rate_hz / kTicksPerSecond;
  if (std::isfinite(frames) && frames > 0) tone.frames = std::llround(frames);
  return tone;
}

void RenderTone(const Tone& tone, std::int64_t firstFrame, int rate_hz,
                std::span<std::int16_t> out) {
  const double fadeFrames = kFadeSeconds * rate_hz;
  const std::size_t frames = out.size() / 2;
  for (std::size_t i = 0; i < frames; ++i) {
    const std::int64_t n = firstFrame + static_cast<std::int64_t>(i);
    double value = 0.0;
    if (tone.frequency_hz > 0 && n >= 0 && n < tone.frames) {
      // The phase from the whole frame count keeps long tones exact, with no drift.
      const std::int64_t periodFrames = static_cast<std::int64_t>(rate_hz);
      const double phase =
          static_cast<double>((n * tone.frequency_hz) % periodFrames) / periodFrames;
      const double fadeIn = static_cast<double>(n) / fadeFrames;
      const double fadeOut = static_cast<double>(tone.frames - 1 - n) / fadeFrames;
      const double gain = std::clamp(std::min(fadeIn, fadeOut), 0.0, 1.0);
      value = kPeak * gain * Triangle(phase);
    }
    const auto sample = static_cast<std::int16_t>(std::lround(value));
    out[2 * i] = sample;
    out[2 * i + 1] = sample;
  }
}

}  // namespace runtime
