// What the lesson tests share: runs of text cells read back, a generator placed so
// that the next question asks a chosen time, and a script of keys that answers the
// lesson's waits as a person at the keyboard would, looking at the screen first.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "runtime/headless/headless_backend.h"
#include "runtime/keyboard_queue.h"
#include "runtime/page.h"
#include "runtime/random_generator.h"
#include "runtime/runtime.h"
#include "tests/support/page_reader.h"

namespace lessons {

// ---------------------------------------------------------------------------------------
// Reading text cells back

// Locked until the end of the statement.
inline runtime::LockedPage ThePage() {
  return runtime::TheRuntime().LockPage();
}

// The cells from firstColumn to lastColumn of a row, one byte each.
inline std::string RowText(int row, int firstColumn = 1, int lastColumn = 80) {
  return CellText(*ThePage(), row, firstColumn, lastColumn - firstColumn + 1);
}

// The one colour of every lit cell of a run; kNoColour when nothing in it is lit,
// kMixedColours when its cells differ.
inline int RunColour(int row, int firstColumn, int lastColumn) {
  int colour = kNoColour;
  for (int column = firstColumn; column <= lastColumn; ++column) {
    const int cell = CellColour(*ThePage(), row, column);
    if (cell == kNoColour) continue;
    if (cell == kMixedColours || (colour != kNoColour && colour != cell)) return kMixedColours;
    colour = cell;
  }
  return colour;
}

// "07" for 7: the form the clocks' texts take.
inline std::string TwoDigits(int value) {
  std::string text(2, '0');
  text[0] = static_cast<char>('0' + value / 10);
  text[1] = static_cast<char>('0' + value % 10);
  return text;
}

inline std::string Blanks(std::size_t count) {
  return std::string(count, ' ');
}

// Texts set at their columns of an 80-cell row of blanks.
inline std::string RowWith(std::initializer_list<std::pair<int, std::string>> pieces) {
  std::string row = Blanks(80);
  for (const auto& [column, text] : pieces) {
    row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  }
  return row;
}

// ---------------------------------------------------------------------------------------
// Choosing the questions

// The hour or minute slot that a draw falls in, the product rounded to single precision.
inline int TwelfthOf(float r) {
  const float product = r * 12.0F;
  return static_cast<int>(std::floor(product));
}

// Walks the generator's own sequence from where it stands to the first place at which
// the next two draws make a question of hour:minute, and resumes the runtime's generator
// from there. Every time turns up within a few hundred draws.
inline void DrawNext(int hour, int minute) {
  runtime::RandomGenerator& random = runtime::TheRuntime().random;
  runtime::RandomGenerator probe = random;
  const int wantedMinuteSlot = minute == 0 ? 11 : minute / 5 - 1;
  for (int draws = 0; draws < 1'000'000; ++draws) {
    const runtime::RandomGenerator before = probe;
    const float first = probe.NextUnit();
    runtime::RandomGenerator second = probe;
    if (TwelfthOf(first) + 1 == hour && TwelfthOf(second.NextUnit()) == wantedMinuteSlot) {
      random = before;
      return;
    }
  }
  ADD_FAILURE() << "no draws for " << hour << ":" << minute;
}

// ---------------------------------------------------------------------------------------
// Answering the waits

// Each step runs at a wait of the program once every key of the steps before has been
// taken: it looks at the page and gives the keys that come next. Keys are fed as the
// 15-key queue makes room, so a step may type a whole answer. A wait after the last step
// ends the run with EndSignal, so a lesson that wants more keys than the script gives
// fails instead of waiting for ever.
class KeyScript {
 public:
  using Step = std::function<void(KeyScript&)>;

  KeyScript(runtime::HeadlessBackend& backend, std::vector<Step> steps)
      : backend_(backend), steps_(std::move(steps)) {
    backend_.onSleep = [this](runtime::HeadlessBackend&) { OnWait(); };
  }
  ~KeyScript() { backend_.onSleep = nullptr; }
  KeyScript(const KeyScript&) = delete;
  KeyScript& operator=(const KeyScript&) = delete;

  void Type(const std::string& characters) {
    for (const char c : characters) {
      pending_.push_back(runtime::Key::Character(static_cast<std::uint8_t>(c)));
    }
    Feed();
  }
  void PressScan(std::uint8_t scanCode) {
    pending_.push_back(runtime::Key::Scan(scanCode));
    Feed();
  }

  std::size_t stepsRun() const { return next_; }
  bool finished() const {
    return next_ == steps_.size() && pending_.empty() && runtime::TheRuntime().keys.Empty();
  }

 private:
  void Feed() {
    auto& keys = runtime::TheRuntime().keys;
    std::size_t fed = 0;
    while (fed < pending_.size() && keys.Push(pending_[fed])) ++fed;
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(fed));
  }

  void OnWait() {
    if (!pending_.empty()) {
      Feed();
      return;
    }
    if (!runtime::TheRuntime().keys.Empty()) return;
    if (next_ == steps_.size()) {
      throw runtime::EndSignal{runtime::EndSignal::Reason::kTimeLimit, 0};
    }
    steps_[next_++](*this);
  }

  runtime::HeadlessBackend& backend_;
  std::vector<Step> steps_;
  std::vector<runtime::Key> pending_;
  std::size_t next_ = 0;
};

inline constexpr char kEsc[] = "\x1B";
inline constexpr std::uint8_t kUpArrowScan = 0x48;
inline constexpr std::uint8_t kF1Scan = 0x3B;

// Runs a lesson to its return; a lesson still waiting when the script is used up fails.
template <typename Lesson>
::testing::AssertionResult RunsToItsEnd(Lesson lesson, const KeyScript& script) {
  try {
    lesson();
  } catch (const runtime::EndSignal&) {
    return ::testing::AssertionFailure()
           << "the lesson waited for a key after step " << script.stepsRun();
  }
  if (!script.finished()) {
    return ::testing::AssertionFailure() << "the lesson returned after step " << script.stepsRun()
                                         << " with keys of the script left over";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace lessons
