// The key queue: 15 keys kept in order, the sixteenth lost, and a consumer thread that
// sleeps until the producer thread hands it a key.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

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

// Pauses for `count` spin-loop hints: a delay finer than any clock's, to move one thread's
// step across a few instructions of another's.
void Spin(int count) {
  for (int i = 0; i < count; ++i) {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::atomic_signal_fence(std::memory_order_seq_cst);
#endif
  }
}

// A consumer asleep in WaitForKey wakes for each key the producer thread pushes, and
// returns at once for a key already waiting. The consumer tells which key it is about to
// wait for, then spins for a count that steps from key to key, while the producer pushes
// as soon as it hears: so some pushes land between the consumer's look at the ring and its
// sleep, where a wait that read the push count after looking sleeps through the key. Where
// the ring's indices and the count fall in a cache line moves that window, so the keys go
// round eight queues side by side, each starting at another place in a line. A key left
// waiting for seconds fails the test; a push into every queue then wakes the consumer.
TEST(KeyboardQueue, WaitingConsumerThreadWakesForEveryKey) {
  constexpr int kKeys = 40000;
  constexpr int kSteps = 32;  // spin counts 0..31, then the next queue
  constexpr auto kStuck = std::chrono::seconds(5);
  alignas(64) std::array<KeyboardQueue, 8> queues;
  const auto queueFor = [&queues](int key) -> KeyboardQueue& {
    return queues[key / kSteps % queues.size()];
  };
  std::atomic<int> waitingFor{-1};  // the key the consumer is about to wait for
  std::atomic<int> slept{-1};       // a key the consumer slept through
  std::thread producer([&] {
    for (int i = 0; i < kKeys; ++i) {
      const auto pushed = std::chrono::steady_clock::now();
      while (waitingFor.load() < i) {
        if (i > 0 && std::chrono::steady_clock::now() - pushed > kStuck) {
          slept.store(i - 1);
          for (KeyboardQueue& queue : queues) queue.Push(Key::Character(0xFF));
          return;
        }
        Spin(1);
      }
      queueFor(i).Push(Key::Character(static_cast<std::uint8_t>(i)));
    }
  });
  int mismatches = 0;
  for (int i = 0; i < kKeys && slept.load() < 0; ++i) {
    KeyboardQueue& queue = queueFor(i);
    waitingFor.store(i);
    Spin(i % kSteps);
    queue.WaitForKey();
    queue.WaitForKey();  // the key still waits: no sleep
    Key key;
    if (!queue.Pop(key) || key.bytes[0] != static_cast<std::uint8_t>(i)) ++mismatches;
  }
  producer.join();
  ASSERT_EQ(slept.load(), -1) << "the consumer slept while key " << slept.load() << " waited";
  EXPECT_EQ(mismatches, 0);
  for (const KeyboardQueue& queue : queues) EXPECT_TRUE(queue.Empty());
}

}  // namespace
