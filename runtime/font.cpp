/*
 * Finds the code page 437 byte for a typed character by binary search of the font's Unicode table,
 * which must stay sorted by code point.
 */
#include "runtime/font.h"

#include <algorithm>

namespace runtime {

std::optional<std::uint8_t> ByteForCodePoint(char32_t codePoint) {
  const auto* begin = font_data::kUnicode;
  const auto* end = begin + font_data::kUnicodeCount;
  const auto* found = std::lower_bound(
      begin, end, codePoint,
      [](const font_data::UnicodeEntry& entry, char32_t code) { return entry.codePoint < code; });
  // lower_bound stops at the first entry not below the code point, so an unlisted character lands
  // on a larger entry or the end and gets nullopt.
  if (found == end || found->codePoint != codePoint) return std::nullopt;
  return found->byte;
}

}  // namespace runtime
