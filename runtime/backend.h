// What differs between the real window and the headless test bench: the clock, the way
// the program thread waits, the tone, the answer to a runtime error, the end of a run and
// what a change of the page wakes.
// Everything else of the runtime (page, keys, chance) is shared by both.
#pragma once

#include <chrono>
#include <string_view>

namespace runtime {

// The runtime errors that operations raise, by the numbers the error box shows. Memory
// that runs out is none of them: the real backend shows its critical-error box and ends
// the process. Nor is division by zero: every divisor in the tutor is a constant or a
// count of answers above 21.
enum class ErrorNumber {
  kIllegalFunctionCall = 5,  // an argument the operation rejects
  kOverflow = 6,             // a value beyond a 16-bit integer
};

// The error box's wording of the number: "Illegal function call", "Overflow".
std::string_view ErrorMessage(ErrorNumber number);

struct RuntimeError {
  ErrorNumber number = ErrorNumber::kIllegalFunctionCall;
  int line = 0;  // source line of the statement that raised it
};

enum class ErrorChoice { kContinue, kEnd };

class Backend {
 public:
  virtual ~Backend() = default;

  // Local time of day since midnight, 0 to just under 24 hours.
  virtual std::chrono::microseconds TimeOfDay() = 0;

  // The program thread's pause for the clock: the real backend sleeps, the headless one
  // advances its clock and delivers the keys due by then.
  virtual void Sleep(std::chrono::microseconds duration) = 0;

  // The program thread waits for a key to come into the queue: the real backend sleeps
  // until the event loop queues one, the headless one lets `poll` pass on its clock (and
  // delivers the keys due by then). The caller looks at the queue again after it.
  virtual void WaitForKey(std::chrono::microseconds poll) = 0;

  // Queues a tone and returns at once.
  virtual void PlayTone(int frequency_hz, double duration_ticks) = 0;

  // Asks whether to go on after a runtime error; kEnd ends the run.
  virtual ErrorChoice ReportError(const RuntimeError& error) = 0;

  // Ends the run with the status; never returns (the headless one throws EndSignal).
  [[noreturn]] virtual void EndProcess(int status) = 0;

  // The program thread changed the page and has let go of its lock. The real backend
  // wakes its presenter when it sleeps, so a change after a quiet spell shows at once.
  virtual void PageChanged() {}
};

}  // namespace runtime
