// What the lesson tests share: the page read back as text cells, a generator placed so
// that the next question asks a chosen time, and a script of keys that answers the
// lesson's waits as a person at the keyboard would, looking at the screen first.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runtime/font.h"
#include "runtime/headless/headless_backend.h"
#include "runtime/keyboard_queue.h"
#include "runtime/page.h"
#include "runtime/random_generator.h"
#include "runtime/runtime.h"

namespace lessons {

// ---------------------------------------------------------------------------------------
// Reading text cells back

using GlyphRows = std::array<std::uint8_t, 16>;

// Printable characters first, so that a blank reads as ' ' and not as NUL or 0xFF.
inline const std::map<GlyphRows, char>& GlyphBytes() {
  static const std::map<GlyphRows, char> bytes = [] {
    std::map<GlyphRows, char> map;
    const auto add = [&map](int byte) {
      GlyphRows rows{};
      for (int y = 0; y < 16; ++y) rows[y] = runtime::Glyph(static_cast<std::uint8_t>(byte))[y];
      map.emplace(rows, static_cast<char>(byte));
    };
    for (int byte = 0x20; byte < 0x7F; ++byte) add(byte);
    for (int byte = 0x80; byte <= 0xFF; ++byte) add(byte);
    for (int byte = 0; byte < 0x20; ++byte) add(byte);
    add(0x7F);
    return map;
  }();
  return bytes;
}

inline runtime::Page& ThePage() {
  return runtime::TheRuntime().page;
}

// The byte whose glyph the cell shows, lit pixels being those not of colour 0; '\x01' for
// a cell that shows no glyph of the font (the block cursor of the entry, a drawing).
inline char CellByte(int row, int column) {
  GlyphRows rows{};
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      if (ThePage().Pixel((column - 1) * 8 + x, (row - 1) * 16 + y) != 0) {
        rows[y] = static_cast<std::uint8_t>(rows[y] | (0x80U >> x));
      }
    }
  }
  const auto found = GlyphBytes().find(rows);
  return found == GlyphBytes().end() ? '\x01' : found->second;
}

// The cells from firstColumn to lastColumn of a row, one byte each.
inline std::string RowText(int row, int firstColumn = 1, int lastColumn = 80) {
  std::string text;
  for (int column = firstColumn; column <= lastColumn; ++column) text += CellByte(row, column);
  return text;
}

// The colour of the cell's lit pixels: 0 when none is lit, -1 when they differ.
inline int CellColour(int row, int column) {
  int colour = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      const int pixel = ThePage().Pixel((column - 1) * 8 + x, (row - 1) * 16 + y);
      if (pixel == 0) continue;
      if (colour != 0 && colour != pixel) return -1;
      colour = pixel;
    }
  }
  return colour;
}

// The one colour of every lit cell of a run; 0 when nothing in it is lit, -1 when mixed.
inline int RunColour(int row, int firstColumn, int lastColumn) {
  int colour = 0;
  for (int column = firstColumn; column <= lastColumn; ++column) {
    const int cell = CellColour(row, column);
    if (cell == 0) continue;
    if (cell < 0 || (colour != 0 && colour != cell)) return -1;
    colour = cell;
  }
  return colour;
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
