#include "runtime/keyboard_queue.h"

namespace runtime {

void KeyboardQueue::Clear() {
  Key discarded;
  while (Pop(discarded)) {
  }
}

}  // namespace runtime
