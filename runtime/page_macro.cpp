// The drawing macro. The whole text is read into steps before anything is drawn, so that a
// malformed text changes nothing: no pixel, pen, turn or colour.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/macro_variables.h"
#include "runtime/page.h"
#include "runtime/page_colours.h"

namespace runtime {

namespace {

constexpr double kRadiansPerDegree = 0.0174532925199433;

// Numbers are 16-bit, so each move goes at most about 2^15 pixels: no text that fits in
// memory takes the pen this far, where the exact line arithmetic would end. A line beyond
// it is left undrawn rather than converted out of range.
constexpr double kFarEdge = 2305843009213693952.0;  // 2^61

struct MacroStep {
  enum class Kind { kTurn, kColour, kMove };
  Kind kind = Kind::kMove;
  double value = 0;
  bool keepPen = false;  // kMove: draw, but leave the pen where it was
};

class MacroReader {
 public:
  explicit MacroReader(const std::string& text) : text_(text) {}

  // The steps of the whole text, or nothing when any part of it is malformed.
  std::optional<std::vector<MacroStep>> ReadAll() {
    std::vector<MacroStep> steps;
    bool keepPen = false;
    while (true) {
      SkipSeparators();
      if (at_ == text_.size()) return steps;
      switch (Upper(text_[at_++])) {
        case 'T': {
          if (at_ == text_.size() || Upper(text_[at_]) != 'A') return std::nullopt;
          ++at_;
          const std::optional<double> degrees = ReadNumber();
          if (!degrees) return std::nullopt;
          steps.push_back(MacroStep{MacroStep::Kind::kTurn, *degrees});
          break;
        }
        case 'C': {
          const std::optional<double> colour = ReadNumber();
          if (!colour || *colour != std::trunc(*colour) ||
              !IsPaletteColour(static_cast<int>(*colour))) {
            return std::nullopt;
          }
          steps.push_back(MacroStep{MacroStep::Kind::kColour, *colour});
          break;
        }
        case 'N':
          keepPen = true;
          break;
        case 'U': {
          std::optional<double> length = 1;
          if (NumberFollows()) length = ReadNumber();
          if (!length) return std::nullopt;
          steps.push_back(MacroStep{MacroStep::Kind::kMove, *length, keepPen});
          keepPen = false;
          break;
        }
        default:
          return std::nullopt;
      }
    }
  }

 private:
  static char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  void SkipSeparators() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == ';')) {
      ++at_;
    }
  }

  void SkipBlanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
  }

  std::size_t SkipDigits() {
    const std::size_t start = at_;
    while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
    return at_ - start;
  }

  bool NumberFollows() {
    SkipBlanks();
    if (at_ == text_.size()) return false;
    const char c = text_[at_];
    return IsDigit(c) || c == '.' || c == '+' || c == '-' || c == '=';
  }

  // Digits with an optional sign and decimal point, or "=" and a variable reference. A
  // value must lie within a 16-bit integer's range (a fraction is kept): beyond it, refused.
  std::optional<double> ReadNumber() {
    SkipBlanks();
    if (at_ < text_.size() && text_[at_] == '=') return ReadReference();
    bool negative = false;
    if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) {
      negative = text_[at_] == '-';
      ++at_;
    }
    const std::size_t digitsStart = at_;
    std::size_t digitCount = SkipDigits();
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      digitCount += SkipDigits();
    }
    if (digitCount == 0) return std::nullopt;
    double magnitude = 0;
    const std::string digits = text_.substr(digitsStart, at_ - digitsStart);
    const char* first = digits.data();
    // A lone trailing point ("5.") is the whole number before it.
    const char* last = digits.back() == '.' ? first + digits.size() - 1 : first + digits.size();
    if (std::from_chars(first, last, magnitude, std::chars_format::fixed).ec != std::errc{}) {
      return std::nullopt;
    }
    const double value = negative ? -magnitude : magnitude;
    if (!(value >= -32768.0 && value <= 32767.0)) return std::nullopt;
    return value;
  }

  // "=" and exactly three bytes, whatever they are: the type code and the locator.
  std::optional<double> ReadReference() {
    ++at_;
    if (text_.size() - at_ < 3) return std::nullopt;
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text_[at_ + i]); };
    const int typeCode = byte(0);
    const auto locator = static_cast<std::uint16_t>(byte(1) | (byte(2) << 8));
    at_ += 3;
    if (typeCode != kInteger16TypeCode) return std::nullopt;
    const std::optional<std::int16_t> value = ReadMacroVariable(locator);
    if (!value) return std::nullopt;
    return *value;
  }

  const std::string& text_;
  std::size_t at_ = 0;
};

}  // namespace

PageResult Page::DrawMacro(const std::string& commands) {
  const std::optional<std::vector<MacroStep>> steps = MacroReader(commands).ReadAll();
  if (!steps) return PageResult::kIllegalCall;
  for (const MacroStep& step : *steps) {
    switch (step.kind) {
      case MacroStep::Kind::kTurn:
        turnDegrees_ = step.value;
        break;
      case MacroStep::Kind::kColour:
        drawColour_ = static_cast<int>(step.value);
        break;
      case MacroStep::Kind::kMove: {
        const double turn = turnDegrees_ * kRadiansPerDegree;
        const PenPosition end{pen_.x - step.value * std::sin(turn),
                              pen_.y - step.value * std::cos(turn)};
        const double farthest = std::fmax(std::fmax(std::fabs(pen_.x), std::fabs(pen_.y)),
                                          std::fmax(std::fabs(end.x), std::fabs(end.y)));
        if (farthest < kFarEdge) {
          DrawSegment(static_cast<std::int64_t>(std::nearbyint(pen_.x)),
                      static_cast<std::int64_t>(std::nearbyint(pen_.y)),
                      static_cast<std::int64_t>(std::nearbyint(end.x)),
                      static_cast<std::int64_t>(std::nearbyint(end.y)), drawColour_);
        }
        if (!step.keepPen) pen_ = end;
        break;
      }
    }
  }
  Touch();
  return PageResult::kDone;
}

}  // namespace runtime
