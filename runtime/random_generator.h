// The generator behind RandomUnit: PCG32 (a 64-bit linear congruential state with a
// permuted 32-bit output), small, fast and of good statistical quality. Every run starts
// from the same state, so the draws are the same until the first reseed.
#pragma once

#include <cstdint>

namespace runtime {

class RandomGenerator {
 public:
  RandomGenerator() { Reset(); }

  // The fixed start state of every run.
  void Reset();
  // A state that depends on every bit of the seed.
  void Seed(float seed);
  // Uniform in [0, 1): 24 random bits, which a float holds exactly, so 1 never occurs.
  float NextUnit();
  std::uint32_t NextBits();

 private:
  void SetState(std::uint64_t initial);
  std::uint64_t state_ = 0;
};

}  // namespace runtime
