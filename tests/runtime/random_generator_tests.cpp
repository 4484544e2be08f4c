// The generator behind RandomUnit: the same start at every run, values in [0, 1), each
// twelfth equally likely, and reseeding that changes the sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "runtime/random_generator.h"
#include "runtime/screen_runtime.h"
#include "tests/support/headless_fixture.h"

namespace {

using runtime::RandomGenerator;

// Draws `count` values in order, advancing the generator's state, so two generators can be
// compared by their sequences.
std::vector<float> Draw(RandomGenerator& generator, int count) {
  std::vector<float> values;
  for (int i = 0; i < count; ++i) values.push_back(generator.NextUnit());
  return values;
}

// Pearson's statistic of draws sorted into the twelve hours the tutor asks about.
double ChiSquareOfTwelfths(RandomGenerator& generator, int draws) {
  std::array<int, 12> counts{};
  for (int i = 0; i < draws; ++i) {
    // Scaling by 12 and truncating picks the hour: 0.49 gives bin 5. A value of 1.0 would give bin
    // 12, which the expectation reports and the `if` keeps out of the array.
    const int bin = static_cast<int>(generator.NextUnit() * 12.0F);
    EXPECT_LT(bin, 12);
    if (bin >= 0 && bin < 12) ++counts[bin];
  }
  const double expected = draws / 12.0;
  double statistic = 0;
  // Sums (observed − expected)² / expected over the 12 bins; with 120,000 draws the expected count
  // is 10,000 per bin.
  for (const int count : counts) statistic += (count - expected) * (count - expected) / expected;
  return statistic;
}

// 11 degrees of freedom: exceeded by chance once in a thousand trials.
constexpr double kChiSquare11At0001 = 31.26;

TEST(RandomGenerator, EveryFreshGeneratorStartsWithTheSameSequence) {
  RandomGenerator first;
  RandomGenerator second;
  const std::vector<float> values = Draw(first, 100);
  EXPECT_EQ(values, Draw(second, 100));
  first.Reset();
  EXPECT_EQ(values, Draw(first, 100));
  // Rules out a generator that returns one constant, which would pass the equality checks above.
  EXPECT_NE(values[0], values[1]);
}

TEST(RandomGenerator, ValuesLieInZeroToBelowOne) {
  RandomGenerator generator;
  float lowest = 1;
  float highest = 0;
  // Two million draws must come within 1e-4 of both ends, so the range is covered as well as
  // bounded.
  for (int i = 0; i < 2'000'000; ++i) {
    const float r = generator.NextUnit();
    lowest = std::min(lowest, r);
    highest = std::max(highest, r);
  }
  EXPECT_GE(lowest, 0.0F);
  EXPECT_LT(lowest, 1e-4F);
  EXPECT_LT(highest, 1.0F);
  EXPECT_GT(highest, 1 - 1e-4F);
}

TEST(RandomGenerator, EachTwelfthIsEquallyLikely) {
  RandomGenerator fresh;
  EXPECT_LT(ChiSquareOfTwelfths(fresh, 120'000), kChiSquare11At0001);
  for (const float seed : {0.0F, 1.0F, 43200.5F, 86399.95F}) {
    RandomGenerator seeded;
    seeded.Seed(seed);
    EXPECT_LT(ChiSquareOfTwelfths(seeded, 120'000), kChiSquare11At0001) << seed;
  }
}

TEST(RandomGenerator, SeedDecidesTheSequence) {
  RandomGenerator start;
  RandomGenerator a;
  RandomGenerator b;
  RandomGenerator nextTick;
  a.Seed(36000.0F);
  b.Seed(36000.0F);
  // 1 / 18.2 seconds is one tick, so this seed is one tick after the others and must not repeat
  // their sequence.
  nextTick.Seed(36000.0F + 1 / 18.2F);
  const std::vector<float> values = Draw(a, 50);
  EXPECT_EQ(values, Draw(b, 50));
  // The seeded sequence must also differ from a fresh generator's start.
  EXPECT_NE(values, Draw(start, 50));
  EXPECT_NE(values, Draw(nextTick, 50));
}

class RandomUnitTest : public HeadlessTest {};

TEST_F(RandomUnitTest, EveryRunStartsAlikeUntilTheFirstSeed) {
  RandomGenerator reference;
  std::vector<float> drawn;
  // RandomUnit draws from the run's generator, whose first 20 values match a fresh
  // RandomGenerator.
  for (int i = 0; i < 20; ++i) drawn.push_back(RandomUnit());
  EXPECT_EQ(drawn, Draw(reference, 20));

  // Installing the backend again starts a new run, which restarts the sequence from the start
  // state.
  runtime::Install(backend);  // a new run
  EXPECT_EQ(RandomUnit(), drawn[0]);

  // After SeedRandom the run follows a generator seeded alike; the reinstall below drops that seed
  // again.
  SeedRandom(12345.5F);
  reference.Seed(12345.5F);
  EXPECT_EQ(RandomUnit(), reference.NextUnit());
  runtime::Install(backend);
  EXPECT_EQ(RandomUnit(), drawn[0]);
}

}  // namespace
