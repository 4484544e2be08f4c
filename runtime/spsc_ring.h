// A fixed ring between one producer thread and one consumer thread. Head and tail are
// atomics (release on store, acquire on the other side's load), so neither side ever takes
// a lock or waits for the other: an item pushed while the ring is full is refused.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>

namespace runtime {

template <typename T, std::size_t Capacity>
class SpscRing {
 public:
  static constexpr std::size_t kCapacity = Capacity;

  // Producer side. False, keeping nothing, when kCapacity items already wait.
  bool Push(const T& item) {
    const std::size_t tail = tail_.load(std::memory_order_relaxed);
    const std::size_t next = Next(tail);
    if (next == head_.load(std::memory_order_acquire)) return false;
    slots_[tail] = item;
    tail_.store(next, std::memory_order_release);
    return true;
  }

  // Consumer side: the oldest item, left in place until PopFront, or null when none waits.
  // The producer never writes its slot meanwhile.
  T* Front() {
    const std::size_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) return nullptr;
    return &slots_[head];
  }

  // Consumer side, after Front gave an item: frees its slot for the producer.
  void PopFront() {
    head_.store(Next(head_.load(std::memory_order_relaxed)), std::memory_order_release);
  }

  // Consumer side: takes the oldest item; false when none waits.
  bool Pop(T& item) {
    const T* front = Front();
    if (front == nullptr) return false;
    item = *front;
    PopFront();
    return true;
  }

  bool Empty() const {
    return head_.load(std::memory_order_acquire) == tail_.load(std::memory_order_acquire);
  }

 private:
  // One slot more than the capacity tells a full ring from an empty one.
  static constexpr std::size_t kSlots = Capacity + 1;
  static constexpr std::size_t Next(std::size_t index) { return (index + 1) % kSlots; }

  std::array<T, kSlots> slots_{};
  std::atomic<std::size_t> head_{0};  // next slot to take; written by the consumer
  std::atomic<std::size_t> tail_{0};  // next slot to fill; written by the producer
};

}  // namespace runtime
