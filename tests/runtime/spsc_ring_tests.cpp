// The ring between one producer and one consumer thread, as the key queue and the tone
// player use it.
#include <gtest/gtest.h>

#include <cstdint>
#include <thread>

#include "runtime/spsc_ring.h"

namespace {

using runtime::SpscRing;

TEST(SpscRing, FrontStaysUntilPoppedAndRefusesWhenFull) {
  SpscRing<int, 3> ring;
  EXPECT_EQ(ring.Front(), nullptr);
  EXPECT_TRUE(ring.Push(1));
  EXPECT_TRUE(ring.Push(2));
  EXPECT_TRUE(ring.Push(3));
  EXPECT_FALSE(ring.Push(4));
  ASSERT_NE(ring.Front(), nullptr);
  EXPECT_EQ(*ring.Front(), 1);
  EXPECT_EQ(*ring.Front(), 1);  // looking takes nothing
  ring.PopFront();
  EXPECT_TRUE(ring.Push(5));
  int item = 0;
  for (const int expected : {2, 3, 5}) {
    ASSERT_TRUE(ring.Pop(item));
    EXPECT_EQ(item, expected);
  }
  EXPECT_FALSE(ring.Pop(item));
  EXPECT_TRUE(ring.Empty());
}

// Every item pushed by the producer thread (which retries while the ring is full) arrives,
// once each, in order, whether taken by Pop or read in place through Front; run under
// ThreadSanitizer this also shows the ring is race-free.
TEST(SpscRing, ProducerThreadAndConsumerLoseNothing) {
  constexpr std::uint32_t kItems = 200000;
  SpscRing<std::uint32_t, 15> ring;
  std::thread producer([&ring] {
    for (std::uint32_t i = 0; i < kItems; ++i) {
      while (!ring.Push(i)) std::this_thread::yield();
    }
  });
  std::uint32_t expected = 0;
  int mismatches = 0;
  while (expected < kItems) {
    std::uint32_t item = 0;
    if (expected % 2 == 0) {
      const std::uint32_t* front = ring.Front();
      if (front == nullptr) {
        std::this_thread::yield();
        continue;
      }
      item = *front;
      ring.PopFront();
    } else if (!ring.Pop(item)) {
      std::this_thread::yield();
      continue;
    }
    if (item != expected) ++mismatches;
    ++expected;
  }
  producer.join();
  EXPECT_EQ(mismatches, 0);
  EXPECT_TRUE(ring.Empty());
}

}  // namespace
