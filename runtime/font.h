// The built-in 8x16 code page 437 font (the console font of Debian's console-data,
// linked in as data), and its Unicode table, which tells the byte of a typed character.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace runtime {

namespace font_data {
struct UnicodeEntry {
  std::uint32_t codePoint;
  std::uint8_t byte;
};
extern const std::uint8_t kGlyphs[256][16];
extern const UnicodeEntry kUnicode[];  // sorted by code point
extern const std::size_t kUnicodeCount;
}  // namespace font_data

// The 16 rows of the glyph of a byte, the leftmost pixel in the highest bit.
inline const std::uint8_t (&Glyph(std::uint8_t byte))[16] {
  return font_data::kGlyphs[byte];
}

// The code page 437 byte whose glyph the font lists for the character, if any.
std::optional<std::uint8_t> ByteForCodePoint(char32_t codePoint);

}  // namespace runtime
