/*
 * Carries tones from the program thread, through a lock-free ring, to the sound callback, which
 * renders them in order and keeps its place in the oldest, so one tone can span several buffers.
 */
#include "runtime/tone_player.h"

#include <algorithm>

namespace runtime {

bool TonePlayer::Queue(const Tone& tone) {
  if (tone.frames <= 0) return true;
  return tones_.Push(tone);
}

void TonePlayer::Fill(std::span<std::int16_t> out) {
  while (out.size() >= 2) {
    const Tone* tone = tones_.Front();
    if (tone == nullptr) break;
    // Writes the smaller of the tone's rest and the buffer's room: 1000 frames left and 512
    // samples (256 frames) writes 256.
    const std::int64_t frames = std::min<std::int64_t>(tone->frames - playedFrames_,
                                                       static_cast<std::int64_t>(out.size() / 2));
    RenderTone(*tone, playedFrames_, rate_hz_, out.first(static_cast<std::size_t>(frames) * 2));
    out = out.subspan(static_cast<std::size_t>(frames) * 2);
    playedFrames_ += frames;
    if (playedFrames_ >= tone->frames) {
      playedFrames_ = 0;
      tones_.PopFront();
    }
  }
  std::fill(out.begin(), out.end(), std::int16_t{0});
}

}  // namespace runtime
