// The one queue through which keys reach the program: a ring of 15 keys between the
// window's event loop (or a test), which pushes, and the program thread, which takes. No
// side ever takes a lock; the program thread can sleep until a key comes.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/spsc_ring.h"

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

  // Producer side. Returns false, dropping the key, when 15 keys already wait; a key
  // kept wakes a consumer waiting in WaitForKey.
  bool Push(const Key& key);

  // Consumer side. Returns false when no key waits.
  bool Pop(Key& key) { return ring_.Pop(key); }
  bool Empty() const { return ring_.Empty(); }
  // Consumer side: discards every waiting key.
  void Clear();
  // Consumer side: returns once a key waits, at once when one already does; sleeps until
  // then.
  void WaitForKey();

 private:
  SpscRing<Key, kCapacity> ring_;
  // Counts the keys kept, so that a consumer that found the ring empty sleeps only while
  // no key has come since it looked.
  std::atomic<std::uint32_t> pushes_{0};
};

}  // namespace runtime
