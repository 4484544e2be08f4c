#include "runtime/keyboard_queue.h"

namespace runtime {

bool KeyboardQueue::Push(const Key& key) {
  if (!ring_.Push(key)) return false;
  pushes_.fetch_add(1, std::memory_order_release);
  pushes_.notify_all();
  return true;
}

void KeyboardQueue::Clear() {
  Key discarded;
  while (Pop(discarded)) {
  }
}

void KeyboardQueue::WaitForKey() {
  for (;;) {
    // Read before looking at the ring: a key pushed after the look changes the count, so
    // the wait below cannot miss it.
    const std::uint32_t seen = pushes_.load(std::memory_order_acquire);
    if (!ring_.Empty()) return;
    pushes_.wait(seen, std::memory_order_acquire);
  }
}

}  // namespace runtime
