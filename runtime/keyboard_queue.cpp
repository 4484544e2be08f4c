#include "runtime/keyboard_queue.h"

namespace runtime {

namespace {
constexpr std::size_t kSlots = KeyboardQueue::kCapacity + 1;
}

bool KeyboardQueue::Push(const Key& key) {
  const std::size_t tail = tail_.load(std::memory_order_relaxed);
  const std::size_t next = (tail + 1) % kSlots;
  if (next == head_.load(std::memory_order_acquire)) return false;
  slots_[tail] = key;
  tail_.store(next, std::memory_order_release);
  return true;
}

bool KeyboardQueue::Pop(Key& key) {
  const std::size_t head = head_.load(std::memory_order_relaxed);
  if (head == tail_.load(std::memory_order_acquire)) return false;
  key = slots_[head];
  head_.store((head + 1) % kSlots, std::memory_order_release);
  return true;
}

bool KeyboardQueue::Empty() const {
  return head_.load(std::memory_order_acquire) == tail_.load(std::memory_order_acquire);
}

void KeyboardQueue::Clear() {
  Key discarded;
  while (Pop(discarded)) {
  }
}

}  // namespace runtime
