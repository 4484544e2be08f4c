// The one runtime of a run: the page, the key queue, the generator and the backend behind
// them. Only runtime/ and the tests include this header.
#pragma once

#include <cstdint>
#include <mutex>

#include "runtime/backend.h"
#include "runtime/keyboard_queue.h"
#include "runtime/page.h"
#include "runtime/random_generator.h"
#include "runtime/screen_runtime.h"

namespace runtime {

struct Runtime {
  // Taken once per page operation by the program thread and per frame by the presenter,
  // never across a wait.
  std::mutex pageLock;
  Page page;  // guarded by pageLock
  KeyboardQueue keys;
  RandomGenerator random;  // program thread only
  // The program's latest reading of the time of day, in microseconds (-1 before any).
  std::int64_t lastTimeOfDay = -1;  // program thread only
  Backend* backend = nullptr;
};

Runtime& TheRuntime();

// Puts the backend behind the operations and resets the page, the key queue, the
// generator and the latest reading of the clock to their start state. Called once by
// main(), and by each test's fixture.
void Install(Backend& backend);

// Raises a runtime error: asks the backend, which may end the run. When it returns the
// caller goes on with its next statement.
void RaiseError(int number, const SourceLine& where);

// After a change of the page, outside the page lock: tells the backend.
void PageChanged();

// Ends the run through the backend.
[[noreturn]] void EndRun(int status);

}  // namespace runtime
