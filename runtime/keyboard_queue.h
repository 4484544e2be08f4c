// The one queue through which keys reach the program: a single-producer single-consumer
// ring of 15 keys. The window's event loop (or a test) pushes, the program thread pops;
// head and tail are atomics, so neither side ever takes a lock or waits for the other.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

namespace runtime {

// One key as the program sees it: one byte (its character), or a NUL and a scan code.
struct Key {
  std::uint8_t bytes[2] = {0, 0};
  std::uint8_t length = 0;

  static Key Character(std::uint8_t code) { return Key{{code, 0}, 1}; }
  static Key Scan(std::uint8_t scanCode) { return Key{{0, scanCode}, 2}; }
  std::string Text() const { return std::string(reinterpret_cast<const char*>(bytes), length); }
};

class KeyboardQueue {
 public:
  static constexpr std::size_t kCapacity = 15;

  // Producer side. Returns false, dropping the key, when 15 keys already wait.
  bool Push(const Key& key);

  // Consumer side. Returns false when no key waits.
  bool Pop(Key& key);
  bool Empty() const;
  // Consumer side: discards every waiting key.
  void Clear();

 private:
  // One slot more than the capacity tells a full ring from an empty one.
  std::array<Key, kCapacity + 1> slots_{};
  std::atomic<std::size_t> head_{0};  // next slot to pop; written by the consumer
  std::atomic<std::size_t> tail_{0};  // next slot to fill; written by the producer
};

}  // namespace runtime
