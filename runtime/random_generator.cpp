/*
 * Keeps one 64-bit state that each draw advances by a multiply and an add, returning a permuted
 * 32-bit value of the state before the step. Reset and Seed both go through SetState, and NextUnit
 * turns one draw into a float.
 */
#include "runtime/random_generator.h"

#include <bit>

namespace runtime {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
constexpr std::uint64_t kStartState = 0x853c49e6748fea9bULL;

// SplitMix64's finaliser: spreads a seed's bits over the whole state, so that seeds a
// tick apart give unrelated sequences.
std::uint64_t Mix(std::uint64_t z) {
  z += 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
}  // namespace

void RandomGenerator::Reset() {
  SetState(kStartState);
}

void RandomGenerator::Seed(float seed) {
  SetState(Mix(std::bit_cast<std::uint32_t>(seed)));
}

void RandomGenerator::SetState(std::uint64_t initial) {
  // The PCG seeding order: one step from zero, then add the seed, then one more step.
  state_ = 0;
  NextBits();
  state_ += initial;
  NextBits();
}

std::uint32_t RandomGenerator::NextBits() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
  const auto rotation = static_cast<int>(old >> 59U);
  return std::rotr(xorshifted, rotation);
}

float RandomGenerator::NextUnit() {
  // The top 24 bits scaled by 2^-24: the largest, 16777215, gives 1 - 2^-24.
  return static_cast<float>(NextBits() >> 8) * 0x1p-24F;
}

}  // namespace runtime
