// The key queue: 15 keys kept in order, the sixteenth lost, and a consumer thread that
// sleeps until the producer thread hands it a key.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>

#include "runtime/keyboard_queue.h"

namespace {

using runtime::Key;
using runtime::KeyboardQueue;

TEST(KeyboardQueue, KeepsFifteenKeysInOrderAndLosesTheSixteenth) {
  KeyboardQueue queue;
  for (int i = 0; i < 15; ++i) {
    EXPECT_TRUE(queue.Push(Key::Character(static_cast<std::uint8_t>('a' + i))));
  }
  EXPECT_FALSE(queue.Push(Key::Character('z')));
  for (int i = 0; i < 15; ++i) {
    Key key;
    ASSERT_TRUE(queue.Pop(key));
    EXPECT_EQ(key.Text(), std::string(1, static_cast<char>('a' + i)));
  }
  Key key;
  EXPECT_FALSE(queue.Pop(key));
  EXPECT_TRUE(queue.Empty());
}

TEST(KeyboardQueue, TakingOneKeyMakesRoomForOneMoreAcrossTheRingsEnd) {
  KeyboardQueue queue;
  Key key;
  for (int i = 0; i < 15; ++i) queue.Push(Key::Character(static_cast<std::uint8_t>(i)));
  for (int round = 0; round < 40; ++round) {  // walks head and tail round the ring
    ASSERT_TRUE(queue.Pop(key));
    EXPECT_EQ(key.bytes[0], round % 256);
    EXPECT_TRUE(queue.Push(Key::Character(static_cast<std::uint8_t>(round + 15))));
    EXPECT_FALSE(queue.Push(Key::Character(0xFF)));
  }
}

TEST(KeyboardQueue, KeysWithoutACharacterAreANulAndTheScanCode) {
  KeyboardQueue queue;
  queue.Push(Key::Scan(0x48));
  queue.Push(Key::Character(27));
  Key key;
  ASSERT_TRUE(queue.Pop(key));
  EXPECT_EQ(key.Text(), std::string("\0\x48", 2));
  ASSERT_TRUE(queue.Pop(key));
  EXPECT_EQ(key.Text(), "\x1B");
}

TEST(KeyboardQueue, ClearDiscardsEveryWaitingKey) {
  KeyboardQueue queue;
  for (int i = 0; i < 5; ++i) queue.Push(Key::Character('k'));
  queue.Clear();
  EXPECT_TRUE(queue.Empty());
  EXPECT_TRUE(queue.Push(Key::Character('n')));
  Key key;
  ASSERT_TRUE(queue.Pop(key));
  EXPECT_EQ(key.Text(), "n");
}

// A consumer asleep in WaitForKey wakes for each key the producer thread pushes, and
// returns at once for a key already waiting. Each key is pushed only once the previous one
// was taken, so the consumer often sleeps first; a missed wake-up hangs the test.
TEST(KeyboardQueue, WaitingConsumerThreadWakesForEveryKey) {
  constexpr int kKeys = 2000;
  KeyboardQueue queue;
  std::atomic<int> taken{0};
  std::thread producer([&] {
    for (int i = 0; i < kKeys; ++i) {
      while (taken.load() < i) std::this_thread::yield();
      queue.Push(Key::Character(static_cast<std::uint8_t>(i)));
    }
  });
  int mismatches = 0;
  for (int i = 0; i < kKeys; ++i) {
    queue.WaitForKey();
    queue.WaitForKey();  // the key still waits: no sleep
    Key key;
    if (!queue.Pop(key) || key.bytes[0] != static_cast<std::uint8_t>(i)) ++mismatches;
    taken.store(i + 1);
  }
  producer.join();
  EXPECT_EQ(mismatches, 0);
  EXPECT_TRUE(queue.Empty());
}

}  // namespace
