// Numbers read from texts and conversions to 16-bit integers, as the tutor reads numbers in
// its texts.
#include <cctype>
#include <cmath>
#include <string>

#include "runtime/runtime.h"
#include "runtime/screen_runtime.h"

namespace {

// Blanks, tabs and line feeds are passed over wherever they stand in a number.
bool IsSkipped(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

double NumericValue(const std::string& text) {
  std::string number;  // the characters that form the number, blanks left out
  std::size_t i = 0;
  const auto next = [&]() -> char {
    while (i < text.size() && IsSkipped(text[i])) ++i;
    return i < text.size() ? text[i] : '\0';
  };
  if (const char c = next(); c == '+' || c == '-') {
    number += c;
    ++i;
  }
  bool digits = false;
  bool point = false;
  for (char c = next(); IsDigit(c) || (c == '.' && !point); c = next()) {
    point = point || c == '.';
    digits = digits || IsDigit(c);
    number += c;
    ++i;
  }
  if (!digits) return 0;
  // An exponent counts only when digits follow it ("1E" reads as 1).
  if (const char c = next(); c == 'E' || c == 'e' || c == 'D' || c == 'd') {
    const std::size_t mark = i;
    std::string exponent = "e";
    ++i;
    if (const char sign = next(); sign == '+' || sign == '-') {
      exponent += sign;
      ++i;
    }
    bool exponentDigits = false;
    for (char d = next(); IsDigit(d); d = next()) {
      exponent += d;
      exponentDigits = true;
      ++i;
    }
    if (exponentDigits) {
      number += exponent;
    } else {
      i = mark;
    }
  }
  const double value = std::strtod(number.c_str(), nullptr);
  return std::isfinite(value) ? value : 0;
}

double RoundHalfEven(double value) {
  return std::nearbyint(value);
}

std::int16_t ToInteger16(double value, SourceLine where) {
  const double rounded = RoundHalfEven(value);
  if (!(rounded >= -32768.0 && rounded <= 32767.0)) {
    runtime::RaiseError(runtime::ErrorNumber::kOverflow, where);
    return 0;
  }
  return static_cast<std::int16_t>(rounded);
}
