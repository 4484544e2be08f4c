// The generator behind RandomUnit: the same start at every run, values in [0, 1), and the
// twelfths of [0, 1) (the hours of a random question) equally likely.
#include <array>
#include <vector>

#include "runtime/screen_runtime.h"
#include "tests/support/headless_fixture.h"

namespace {

class RandomTest : public HeadlessTest {};

std::vector<float> Draw(int count) {
  std::vector<float> values;
  for (int i = 0; i < count; ++i) values.push_back(RandomUnit());
  return values;
}

TEST_F(RandomTest, EveryStartGivesTheSameSequence) {
  const std::vector<float> first = Draw(20);
  SeedRandom(1234.5F);
  runtime::Install(backend);
  EXPECT_EQ(Draw(20), first);
}

TEST_F(RandomTest, SeedDecidesTheSequence) {
  const std::vector<float> start = Draw(20);
  SeedRandom(43200.0F);
  const std::vector<float> seeded = Draw(20);
  SeedRandom(43200.0F);
  EXPECT_EQ(Draw(20), seeded);
  // Seeds one tick apart, as SecondsSinceMidnight gives them, do not share a sequence.
  SeedRandom(43200.0F + 1 / 18.2F);
  EXPECT_NE(Draw(20), seeded);
  EXPECT_NE(seeded, start);
}

TEST_F(RandomTest, TwelfthsEquallyLikelyAndOneNeverDrawn) {
  for (const float seed : {-1.0F, 0.0F, 61234.5F}) {
    if (seed >= 0) SeedRandom(seed);  // -1: the start state
    constexpr int kDraws = 240000;
    std::array<int, 12> counts{};
    for (int i = 0; i < kDraws; ++i) {
      const float r = RandomUnit();
      ASSERT_GE(r, 0.0F);
      ASSERT_LT(r, 1.0F);
      ++counts[static_cast<std::size_t>(r * 12)];
    }
    // Chi-square with 11 degrees of freedom; 31.26 is exceeded by chance once in 1000.
    const double expected = kDraws / 12.0;
    double chiSquare = 0;
    for (const int count : counts) chiSquare += (count - expected) * (count - expected) / expected;
    EXPECT_LT(chiSquare, 31.26) << "seed " << seed;
  }
}

}  // namespace
