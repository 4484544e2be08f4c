// Tones waiting to be heard, between the program thread, which queues them, and the sound
// device's callback, which plays them one after the other. A single-producer
// single-consumer ring: the callback never takes a lock and never waits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "runtime/spsc_ring.h"
#include "runtime/tone.h"

namespace runtime {

class TonePlayer {
 public:
  static constexpr std::size_t kCapacity = 16;

  explicit TonePlayer(int rate_hz) : rate_hz_(rate_hz) {}

  int rate_hz() const { return rate_hz_; }

  // Program thread: queues the tone after those still waiting or playing. Returns false,
  // dropping it, when kCapacity tones already wait.
  bool Queue(const Tone& tone);

  // Sound callback: fills the buffer (interleaved left/right) with the tones in order and
  // pads with silence when none is left.
  void Fill(std::span<std::int16_t> out);

 private:
  const int rate_hz_;
  SpscRing<Tone, kCapacity> tones_;  // the program thread pushes, the callback takes
  std::int64_t playedFrames_ = 0;    // of the oldest tone; callback only
};

}  // namespace runtime
