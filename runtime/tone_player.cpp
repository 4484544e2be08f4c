#include "runtime/tone_player.h"

#include <algorithm>

namespace runtime {

namespace {
constexpr std::size_t kSlots = TonePlayer::kCapacity + 1;
}

bool TonePlayer::Queue(const Tone& tone) {
  if (tone.frames <= 0) return true;
  const std::size_t tail = tail_.load(std::memory_order_relaxed);
  const std::size_t next = (tail + 1) % kSlots;
  if (next == head_.load(std::memory_order_acquire)) return false;
  slots_[tail] = tone;
  tail_.store(next, std::memory_order_release);
  return true;
}

void TonePlayer::Fill(std::span<std::int16_t> out) {
  while (out.size() >= 2) {
    const std::size_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) break;
    const Tone& tone = slots_[head];
    const std::int64_t frames = std::min<std::int64_t>(tone.frames - playedFrames_,
                                                       static_cast<std::int64_t>(out.size() / 2));
    RenderTone(tone, playedFrames_, rate_hz_, out.first(static_cast<std::size_t>(frames) * 2));
    out = out.subspan(static_cast<std::size_t>(frames) * 2);
    playedFrames_ += frames;
    if (playedFrames_ >= tone.frames) {
      playedFrames_ = 0;
      head_.store((head + 1) % kSlots, std::memory_order_release);
    }
  }
  std::fill(out.begin(), out.end(), std::int16_t{0});
}

}  // namespace runtime
