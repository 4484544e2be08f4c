/*
 * Implements the test backend around a simulated clock, now_, that moves only through SetClock,
 * SetTimeOfDay and Advance. Keys scheduled by time wait in a time-ordered multimap, and every
 * Advance pushes the due ones into the runtime's key queue. Sleep and WaitForKey advance the clock
 * and count the waits, throwing EndSignal instead when a wait would pass the limit. TimeOfDay
 * reports the clock modulo one day and can charge a cost per reading; tones and errors are logged,
 * and errors are answered from a scripted list.
 */
#include "runtime/headless/headless_backend.h"

#include "runtime/runtime.h"

namespace runtime {

namespace {
using namespace std::chrono_literals;
constexpr std::chrono::microseconds kDay = 24h;
}  // namespace

// A routine that never ends (the main loop, a lesson waiting for keys) stops after two
// simulated days unless the test sets its own limit.
HeadlessBackend::HeadlessBackend() : limit_(kDay * 2) {}

void HeadlessBackend::SetTimeOfDay(int hour, int minute, int second, int microsecond) {
  // Setting the clock delivers no keys; ones that became due are pushed on the next Advance.
  now_ = std::chrono::hours(hour) + std::chrono::minutes(minute) + std::chrono::seconds(second) +
         microseconds(microsecond);
}

void HeadlessBackend::Advance(microseconds duration) {
  now_ += duration;
  DeliverDueKeys();
}

bool HeadlessBackend::Type(const std::string& characters) {
  bool all = true;
  for (const char c : characters) {
    // Push comes first so every character is still tried after one is dropped; the result is false
    // if any was.
    all = TheRuntime().keys.Push(Key::Character(static_cast<std::uint8_t>(c))) && all;
  }
  return all;
}

bool HeadlessBackend::PressScan(std::uint8_t scanCode) {
  return TheRuntime().keys.Push(Key::Scan(scanCode));
}

void HeadlessBackend::TypeAt(microseconds when, const std::string& characters) {
  for (const char c : characters) {
    scheduled_.emplace(when, Key::Character(static_cast<std::uint8_t>(c)));
  }
}

void HeadlessBackend::PressScanAt(microseconds when, std::uint8_t scanCode) {
  scheduled_.emplace(when, Key::Scan(scanCode));
}

void HeadlessBackend::DeliverDueKeys() {
  // Equal times keep their insertion order, so a TypeAt string arrives in order; a key the full
  // queue refuses is lost.
  while (!scheduled_.empty() && scheduled_.begin()->first <= now_) {
    TheRuntime().keys.Push(scheduled_.begin()->second);
    scheduled_.erase(scheduled_.begin());
  }
}

HeadlessBackend::microseconds HeadlessBackend::TimeOfDay() {
  // Read before the cost is charged; a clock at 25h reads as 1h.
  const microseconds reading = now_ % kDay;
  if (readingCost_ > 0us) Advance(readingCost_);
  return reading;
}

void HeadlessBackend::Sleep(microseconds duration) {
  // Checked before advancing, so a wait ending exactly at the limit still runs and a refused wait
  // leaves the clock unmoved.
  if (now_ + duration > limit_) throw EndSignal{EndSignal::Reason::kTimeLimit, 0};
  ++sleeps_;
  slept_ += duration;
  Advance(duration);
  if (onSleep) onSleep(*this);
}

void HeadlessBackend::PlayTone(int frequency_hz, double duration_ticks) {
  tones_.push_back(ToneRecord{frequency_hz, duration_ticks, now_});
}

ErrorChoice HeadlessBackend::ReportError(const RuntimeError& error) {
  errors_.push_back(error);
  if (answers_.empty()) return ErrorChoice::kContinue;
  const ErrorChoice answer = answers_.front();
  answers_.erase(answers_.begin());
  return answer;
}

void HeadlessBackend::EndProcess(int status) {
  throw EndSignal{EndSignal::Reason::kEndProcess, status};
}

}  // namespace runtime
