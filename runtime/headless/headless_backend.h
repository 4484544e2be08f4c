// The backend of the tests: a clock the test sets and that moves only when the program
// waits (or the test advances it), keys the test queues now or at a time of its clock, a
// log of tones, scripted answers to runtime errors, and an end of the run that throws
// EndSignal out of the routine under test instead of ending the process.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/backend.h"
#include "runtime/keyboard_queue.h"

namespace runtime {

// Thrown out of the routine under test when the run ends: by EndProcess (kEndProcess
// with its status), or when the clock reaches the test's limit (kTimeLimit).
struct EndSignal {
  enum class Reason { kEndProcess, kTimeLimit };
  Reason reason = Reason::kEndProcess;
  int status = 0;
};

struct ToneRecord {
  int frequency_hz = 0;
  double duration_ticks = 0;
  std::chrono::microseconds at{0};  // the test clock when it was queued
};

class HeadlessBackend final : public Backend {
 public:
  using microseconds = std::chrono::microseconds;

  HeadlessBackend();

  // The test clock counts from 00:00:00 of the first day and runs on past midnight; the
  // program reads it as a time of day. Moving it back is allowed.
  void SetTimeOfDay(int hour, int minute, int second, int microsecond = 0);
  void SetClock(microseconds since_start) { now_ = since_start; }
  microseconds Now() const { return now_; }
  void Advance(microseconds duration);

  // Each reading of the clock advances it by this much (0 at first), so that a test can
  // make consecutive readings fall on both sides of a change of the seconds.
  void SetReadingCost(microseconds cost) { readingCost_ = cost; }

  // Keys pushed at once (false when the queue was full and dropped it), or delivered
  // when the clock reaches the time. One-byte keys by their characters; others by scan.
  bool Type(const std::string& characters);
  bool PressScan(std::uint8_t scanCode);
  void TypeAt(microseconds when, const std::string& characters);
  void PressScanAt(microseconds when, std::uint8_t scanCode);
  std::size_t PendingScheduledKeys() const { return scheduled_.size(); }

  // Called after every wait of the program, once the keys due have been delivered. It runs
  // on the program thread inside the waiting operation, with the page unlocked: it may look
  // at the page, queue keys, throw EndSignal, and call the operations that neither wait nor
  // take a key (drawing and text, SetColor, TimeOfDayString, and routines made of them
  // such as ReadTime), leaving the text cursor and colour as it found them, since the
  // waiting operation goes on from them. ReadKey, WaitKeys, InputLine, EndProgram and
  // PauseForClock it must not call.
  std::function<void(HeadlessBackend&)> onSleep;

  // The run ends with EndSignal{kTimeLimit} once a wait would take the clock past this.
  void EndAt(microseconds limit) { limit_ = limit; }

  const std::vector<ToneRecord>& tones() const { return tones_; }
  const std::vector<RuntimeError>& errors() const { return errors_; }
  // The answers to the next runtime errors, in order; kContinue once they are used up.
  void AnswerErrors(std::vector<ErrorChoice> answers) { answers_ = std::move(answers); }
  std::size_t sleeps() const { return sleeps_; }
  microseconds slept() const { return slept_; }

  // Backend
  microseconds TimeOfDay() override;
  void Sleep(microseconds duration) override;
  void WaitForKey(microseconds poll) override { Sleep(poll); }
  void PlayTone(int frequency_hz, double duration_ticks) override;
  ErrorChoice ReportError(const RuntimeError& error) override;
  [[noreturn]] void EndProcess(int status) override;

 private:
  void DeliverDueKeys();

  microseconds now_{0};
  microseconds readingCost_{0};
  microseconds limit_;
  std::multimap<microseconds, Key> scheduled_;
  std::vector<ToneRecord> tones_;
  std::vector<RuntimeError> errors_;
  std::vector<ErrorChoice> answers_;
  std::size_t sleeps_ = 0;
  microseconds slept_{0};
};

}  // namespace runtime
