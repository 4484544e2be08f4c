// The linked-in font is the console's 8x16 code page 437 font: known glyphs row by row, and
// its Unicode table giving the byte of the characters the tutor's texts and typing use.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>

#include "runtime/font.h"

namespace {

TEST(FontTest, GlyphsAreTheConsoleFontsRows) {
  struct GlyphCase {
    std::uint8_t byte;
    std::array<std::uint8_t, 16> rows;
  };
  const GlyphCase kCases[] = {
      {'A',
       {0x00, 0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0xC6, 0x00, 0x00, 0x00,
        0x00}},
      {0xA0,  // a with acute accent
       {0x00, 0x18, 0x30, 0x60, 0x00, 0x78, 0x0C, 0x7C, 0xCC, 0xCC, 0xCC, 0x76, 0x00, 0x00, 0x00,
        0x00}},
      {0xB0,  // light shade
       {0x11, 0x44, 0x11, 0x44, 0x11, 0x44, 0x11, 0x44, 0x11, 0x44, 0x11, 0x44, 0x11, 0x44, 0x11,
        0x44}},
      {0xDB,
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
        0xFF}},
      {' ', {}},
  };
  for (const GlyphCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << "byte " << int{c.byte});
    const auto& glyph = runtime::Glyph(c.byte);
    for (int row = 0; row < 16; ++row) EXPECT_EQ(glyph[row], c.rows[row]) << "row " << row;
  }
}

TEST(FontTest, UnicodeTableGivesTheCodePage437Byte) {
  struct CodePointCase {
    char32_t codePoint;
    std::optional<std::uint8_t> byte;
  };
  const CodePointCase kCases[] = {
      {U'A', 0x41},      {U'\u00E1', 0xA0}, {U'\u00E9', 0x82},         {U'\u00F1', 0xA4},
      {U'\u00D1', 0xA5}, {U'\u00BF', 0xA8}, {U'\u00A1', 0xAD},         {U'\u00AB', 0xAE},
      {U'\u00BB', 0xAF}, {U'\u2591', 0xB0}, {U'\u20AC', std::nullopt},
  };
  for (const CodePointCase& c : kCases) {
    EXPECT_EQ(runtime::ByteForCodePoint(c.codePoint), c.byte)
        << "U+" << std::hex << static_cast<std::uint32_t>(c.codePoint);
  }
}

}  // namespace
