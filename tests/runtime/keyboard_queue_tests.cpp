// The key queue: 15 keys kept in order, the sixteenth lost, and a real producer thread
// against the consumer.
#include <gtest/gtest.h>

#include <thread>

#include "runtime/keyboard_queue.h"

namespace {

using runtime::Key;
using runtime::KeyboardQueue;

TEST(KeyboardQueueTest, KeepsFifteenInOrderAndLosesTheSixteenth) {
  KeyboardQueue queue;
  for (std::uint8_t i = 1; i <= 15; ++i) ASSERT_TRUE(queue.Push(Key::Character(i)));
  EXPECT_FALSE(queue.Push(Key::Character(16)));
  Key key;
  for (std::uint8_t i = 1; i <= 15; ++i) {
    ASSERT_TRUE(queue.Pop(key));
    EXPECT_EQ(key.bytes[0], i);
  }
  EXPECT_FALSE(queue.Pop(key));
  EXPECT_TRUE(queue.Empty());
  // Room again once taken, across the ring's wrap.
  ASSERT_TRUE(queue.Push(Key::Scan(72)));
  ASSERT_TRUE(queue.Pop(key));
  EXPECT_EQ(key.Text(), std::string("\0H", 2));
}

TEST(KeyboardQueueTest, ClearDiscardsWaitingKeys) {
  KeyboardQueue queue;
  queue.Push(Key::Character('a'));
  queue.Push(Key::Scan(59));
  queue.Clear();
  EXPECT_TRUE(queue.Empty());
}

TEST(KeyboardQueueTest, ProducerThreadDeliversEveryKeyInOrder) {
  KeyboardQueue queue;
  constexpr int kKeys = 200000;
  std::thread producer([&] {
    for (int i = 0; i < kKeys; ++i) {
      // Alternating kinds, so a torn key (bytes of one, length of another) shows.
      const Key key = i % 2 ? Key::Scan(static_cast<std::uint8_t>(i))
                            : Key::Character(static_cast<std::uint8_t>(i));
      while (!queue.Push(key)) std::this_thread::yield();
    }
  });
  Key key;
  for (int i = 0; i < kKeys; ++i) {
    while (!queue.Pop(key)) std::this_thread::yield();
    const std::uint8_t expected = static_cast<std::uint8_t>(i);
    if (i % 2) {
      ASSERT_EQ(key.length, 2) << i;
      ASSERT_EQ(key.bytes[0], 0) << i;
      ASSERT_EQ(key.bytes[1], expected) << i;
    } else {
      ASSERT_EQ(key.length, 1) << i;
      ASSERT_EQ(key.bytes[0], expected) << i;
    }
  }
  producer.join();
  EXPECT_TRUE(queue.Empty());
}

}  // namespace
