// The tone goes to the backend: the sound device's queue, or the test bench's log.
#include "runtime/runtime.h"
#include "runtime/screen_runtime.h"

void PlayTone(int frequency_hz, double duration_ticks) {
  runtime::TheRuntime().backend->PlayTone(frequency_hz, duration_ticks);
}
