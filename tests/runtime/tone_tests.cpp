// The tone's samples, and the player that queues tones for the sound device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "runtime/tone.h"
#include "runtime/tone_player.h"

namespace {

using runtime::MakeTone;
using runtime::RenderTone;
using runtime::Tone;
using runtime::TonePlayer;

// Sample rate, in frames per second, for the tones rendered here.
constexpr int kRate = 48000;

std::vector<std::int16_t> Render(const Tone& tone) {
  // Each frame holds two interleaved samples (left, then right), so the buffer is twice the frame
  // count; RenderTone starts at frame 0.
  std::vector<std::int16_t> samples(static_cast<std::size_t>(tone.frames) * 2);
  RenderTone(tone, 0, kRate, samples);
  return samples;
}

// Even indices are the left channel.
std::vector<std::int16_t> Left(const std::vector<std::int16_t>& samples) {
  std::vector<std::int16_t> left;
  for (std::size_t i = 0; i < samples.size(); i += 2) left.push_back(samples[i]);
  return left;
}

TEST(ToneTest, LengthIsTicksTimesRateOverTicksPerSecond) {
  // Frames are ticks × rate / 18.2, truncated; 18.2 ticks at 44100 is exactly one second. Zero,
  // negative and NaN durations all give no frames.
  EXPECT_EQ(MakeTone(500, 3, kRate).frames, 7912);  // 3 x 48000 / 18.2 = 7912.09
  EXPECT_EQ(MakeTone(500, 18.2, 44100).frames, 44100);
  EXPECT_EQ(MakeTone(500, 0, kRate).frames, 0);
  EXPECT_EQ(MakeTone(500, -3, kRate).frames, 0);
  EXPECT_EQ(MakeTone(500, std::nan(""), kRate).frames, 0);
}

TEST(ToneTest, BothChannelsCarryTheSameWave) {
  const std::vector<std::int16_t> samples = Render(MakeTone(500, 3, kRate));
  int loud = 0;
  for (std::size_t i = 0; i < samples.size(); i += 2) {
    ASSERT_EQ(samples[i], samples[i + 1]) << "frame " << i / 2;
    // Counts frames louder than 1000, so two silent channels cannot pass just by being equal; the
    // tone has 7912 frames and more than 5000 must be loud.
    loud += std::abs(samples[i]) > 1000;
  }
  EXPECT_GT(loud, 5000);
}

TEST(ToneTest, FrequencyByZeroCrossings) {
  for (const int frequency : {500, 440, 1000}) {
    const std::vector<std::int16_t> left = Left(Render(MakeTone(frequency, 18.2, kRate)));
    int rising = 0;
    // Counts steps from negative to non-negative, one per period, so one second at f Hz gives
    // about f; the tolerance of 1 allows for where the wave starts and ends.
    for (std::size_t i = 1; i < left.size(); ++i) rising += left[i - 1] < 0 && left[i] >= 0;
    // One second of sound: one rising crossing per period.
    EXPECT_NEAR(rising, frequency, 1) << frequency << " Hz";
  }
}

TEST(ToneTest, TriangleRisesAndFallsInStraightLines) {
  // Past the fade-in, the steps between samples have one size, up or down.
  const std::vector<std::int16_t> left = Left(Render(MakeTone(500, 3, kRate)));
  // Frames 1000 to 1100 lie past the 480-frame fade-in; the step at frame 1000 is the size every
  // later step must match within 2.
  const int step = left[1001] - left[1000];
  for (std::size_t i = 1000; i < 1100; ++i) {
    EXPECT_NEAR(std::abs(left[i + 1] - left[i]), std::abs(step), 2) << i;
  }
  // The wave must swing past ±7000, not only keep straight steps.
  EXPECT_GT(*std::max_element(left.begin(), left.end()), 7000);
  EXPECT_LT(*std::min_element(left.begin(), left.end()), -7000);
}

TEST(ToneTest, FadesInAndOutOverTenMilliseconds) {
  const std::vector<std::int16_t> left = Left(Render(MakeTone(500, 3, kRate)));
  const std::size_t fade = kRate / 100;  // 480 frames
  auto peak = [&](std::size_t from, std::size_t to) {
    int most = 0;
    for (std::size_t i = from; i < to; ++i) most = std::max(most, std::abs(int{left[i]}));
    return most;
  };
  // Full volume is the peak between the two fades.
  const int full = peak(fade, left.size() - fade);
  EXPECT_EQ(left.front(), 0);
  EXPECT_LE(std::abs(left.back()), 20);
  // Each tenth of a fade stays below the gain it has reached, rising and falling.
  for (std::size_t tenth = 1; tenth <= 10; ++tenth) {
    const double gain = static_cast<double>(tenth) / 10;
    // Tenth k of the fade-in covers frames (k − 1) × 48 to k × 48; its peak may not exceed k / 10
    // of full volume, plus 2 for rounding. The second check mirrors this from the end for the
    // fade-out.
    EXPECT_LE(peak((tenth - 1) * fade / 10, tenth * fade / 10), gain * full + 2);
    EXPECT_LE(peak(left.size() - tenth * fade / 10, left.size() - (tenth - 1) * fade / 10),
              gain * full + 2);
  }
  // A lower bound, so a fade that stayed near silence throughout would fail.
  EXPECT_GT(peak(fade / 2, fade), full / 3) << "the fade-in reaches past half way";
}

TEST(ToneTest, ZeroFrequencyIsSilence) {
  // Frequency 0 renders every sample as 0.
  for (const std::int16_t sample : Render(MakeTone(0, 3, kRate))) ASSERT_EQ(sample, 0);
}

TEST(TonePlayerTest, PlaysTonesBackToBackThenSilence) {
  TonePlayer player(kRate);
  const Tone first = MakeTone(500, 3, kRate);
  const Tone second = MakeTone(800, 1, kRate);
  ASSERT_TRUE(player.Queue(first));
  ASSERT_TRUE(player.Queue(second));
  std::vector<std::int16_t> expected = Render(first);
  const std::vector<std::int16_t> tail = Render(second);
  expected.insert(expected.end(), tail.begin(), tail.end());
  // 1000 frames of zeros after both tones: once the queue is empty the player must write silence.
  expected.resize(expected.size() + 2 * 1000, 0);

  // Buffers of an odd number of frames, so tones end in the middle of one.
  std::vector<std::int16_t> played;
  while (played.size() < expected.size()) {
    // Each buffer is prefilled with 1, so any sample the player leaves unwritten mismatches the
    // expected zeros.
    std::vector<std::int16_t> buffer(2 * 999, 1);
    player.Fill(buffer);
    played.insert(played.end(), buffer.begin(), buffer.end());
  }
  // Drops the overshoot of the last buffer.
  played.resize(expected.size());
  // The whole stream must equal the two renders back to back, so the second tone starts on the
  // frame after the first ends, even in mid-buffer.
  EXPECT_TRUE(played == expected);
}

TEST(TonePlayerTest, DropsToneWhenFull) {
  TonePlayer player(kRate);
  // The queue takes exactly kCapacity tones before refusing one.
  for (std::size_t i = 0; i < TonePlayer::kCapacity; ++i) {
    ASSERT_TRUE(player.Queue(MakeTone(500, 1, kRate)));
  }
  EXPECT_FALSE(player.Queue(MakeTone(500, 1, kRate)));
  // One tick at 48000 is 2637 frames (48000 / 18.2 = 2637.36); filling 2700 frames plays the first
  // tone out and frees a slot.
  std::vector<std::int16_t> buffer(2 * 2700);  // the first tone (2637 frames) and more
  player.Fill(buffer);
  EXPECT_TRUE(player.Queue(MakeTone(500, 1, kRate)));
}

}  // namespace
