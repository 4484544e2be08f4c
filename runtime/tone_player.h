// Tones waiting to be heard, between the program thread, which queues them, and the sound
// device's callback, which plays them one after the other. A single-producer
// single-consumer ring: the callback never takes a lock and never waits.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>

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
  std::array<Tone, kCapacity + 1> slots_{};
  std::atomic<std::size_t> head_{0};  // written by the callback
  std::atomic<std::size_t> tail_{0};  // written by the program thread
  std::int64_t playedFrames_ = 0;     // of the tone at head_; callback only
};

}  // namespace runtime
