// Turns a PSF console font (gzip-compressed, version 1 or 2, 8 pixels wide, 256 glyphs
// with a Unicode table) into a C++ source file: the glyphs of the 256 code page 437
// bytes, and the Unicode characters that each byte stands for.
//
// Usage: font_generator <font.psf.gz> <output.cpp>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kGlyphs = 256;
constexpr int kHeight = 16;

int Fail(const std::string& message) {
  std::fprintf(stderr, "font_generator: %s\n", message.c_str());
  return 1;
}

bool ReadGzip(const char* path, std::vector<std::uint8_t>& bytes) {
  gzFile file = gzopen(path, "rb");
  if (file == nullptr) return false;
  std::uint8_t buffer[4096];
  int n = 0;
  while ((n = gzread(file, buffer, sizeof buffer)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + n);
  const bool ok = n == 0;
  gzclose(file);
  return ok;
}

std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Decodes one UTF-8 character at `at`; returns false at malformed input.
bool DecodeUtf8(const std::vector<std::uint8_t>& b, std::size_t& at, char32_t& out) {
  const std::uint8_t lead = b[at];
  int extra = 0;
  if (lead < 0x80) {
    out = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    out = lead & 0x1F;
    extra = 1;
  } else if ((lead & 0xF0) == 0xE0) {
    out = lead & 0x0F;
    extra = 2;
  } else if ((lead & 0xF8) == 0xF0) {
    out = lead & 0x07;
    extra = 3;
  } else {
    return false;
  }
  ++at;
  for (int i = 0; i < extra; ++i, ++at) {
    if (at >= b.size() || (b[at] & 0xC0) != 0x80) return false;
    out = (out << 6) | (b[at] & 0x3F);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: font_generator <font.psf.gz> <output.cpp>");
  std::vector<std::uint8_t> font;
  if (!ReadGzip(argv[1], font)) return Fail(std::string("cannot read ") + argv[1]);

  std::size_t glyphStart = 0;
  std::size_t glyphCount = 0;
  std::size_t glyphSize = 0;
  std::size_t height = 0;
  bool psf2 = false;
  bool hasTable = false;
  if (font.size() >= 4 && font[0] == 0x36 && font[1] == 0x04) {
    glyphStart = 4;
    glyphCount = (font[2] & 0x01) ? 512 : 256;
    hasTable = (font[2] & 0x02) != 0;
    glyphSize = height = font[3];
  } else if (font.size() >= 32 && Le32(font, 0) == 0x864AB572U) {
    psf2 = true;
    glyphStart = Le32(font, 8);
    hasTable = (Le32(font, 12) & 0x01) != 0;
    glyphCount = Le32(font, 16);
    glyphSize = Le32(font, 20);
    height = Le32(font, 24);
    if (Le32(font, 28) != 8) return Fail("the font is not 8 pixels wide");
  } else {
    return Fail("not a PSF font");
  }
  if (height != kHeight || glyphSize != kHeight || glyphCount < kGlyphs) {
    return Fail("the font is not an 8x16 font of at least 256 glyphs");
  }
  const std::size_t tableStart = glyphStart + glyphCount * glyphSize;
  if (font.size() < tableStart) return Fail("the font is cut short");
  if (!hasTable) return Fail("the font has no Unicode table");

  // Unicode table: for each glyph, its characters up to a separator (PSF1: 16-bit values
  // ending in 0xFFFF, 0xFFFE starting sequences; PSF2: UTF-8 ending in 0xFF, 0xFE).
  std::map<char32_t, int> byteOf;
  std::size_t at = tableStart;
  for (std::size_t glyph = 0; glyph < glyphCount && at < font.size(); ++glyph) {
    bool inSequence = false;
    while (at < font.size()) {
      char32_t code = 0;
      if (!psf2) {
        if (at + 1 >= font.size()) return Fail("the Unicode table is cut short");
        code = font[at] | (font[at + 1] << 8);
        at += 2;
        if (code == 0xFFFF) break;
        if (code == 0xFFFE) {
          inSequence = true;
          continue;
        }
      } else {
        if (font[at] == 0xFF) {
          ++at;
          break;
        }
        if (font[at] == 0xFE) {
          inSequence = true;
          ++at;
          continue;
        }
        if (!DecodeUtf8(font, at, code)) return Fail("malformed UTF-8 in the Unicode table");
      }
      // Combining sequences are not single typed characters; the first glyph listed wins.
      if (!inSequence && glyph < kGlyphs) byteOf.emplace(code, static_cast<int>(glyph));
    }
  }

  std::ofstream out(argv[2]);
  out << "// Generated from " << argv[1] << " by tools/font_generator.cpp; do not edit.\n"
      << "#include \"runtime/font.h\"\n\nnamespace runtime::font_data {\n\n"
      << "const std::uint8_t kGlyphs[256][16] = {\n";
  for (int glyph = 0; glyph < kGlyphs; ++glyph) {
    out << "    {";
    for (int row = 0; row < kHeight; ++row) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", font[glyphStart + glyph * glyphSize + row]);
      out << hex << (row + 1 < kHeight ? ", " : "");
    }
    out << "},\n";
  }
  out << "};\n\nconst UnicodeEntry kUnicode[] = {\n";
  for (const auto& [code, byte] : byteOf) {
    out << "    {0x" << std::hex << static_cast<std::uint32_t>(code) << ", 0x" << byte << std::dec
        << "},\n";
  }
  out << "};\n\nconst std::size_t kUnicodeCount = " << byteOf.size() << ";\n\n"
      << "}  // namespace runtime::font_data\n";
  if (!out) return Fail(std::string("cannot write ") + argv[2]);
  return 0;
}
