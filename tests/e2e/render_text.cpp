// Writes a PPM picture of a text as the window should show it: 8x16 cells of the font,
// the foreground colour on black. Usage: render_text TEXT RRGGBB > picture.ppm
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/font.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s TEXT RRGGBB\n", argv[0]);
    return 2;
  }
  const std::string text = argv[1];
  const unsigned long rgb = std::strtoul(argv[2], nullptr, 16);
  const unsigned char on[3] = {static_cast<unsigned char>(rgb >> 16),
                               static_cast<unsigned char>(rgb >> 8),
                               static_cast<unsigned char>(rgb)};
  const unsigned char off[3] = {0, 0, 0};
  std::printf("P6\n%zu 16\n255\n", text.size() * 8);
  for (int y = 0; y < 16; ++y) {
    for (const char c : text) {
      const std::uint8_t bits = runtime::Glyph(static_cast<std::uint8_t>(c))[y];
      for (int x = 0; x < 8; ++x) std::fwrite((bits & (0x80 >> x)) ? on : off, 1, 3, stdout);
    }
  }
  return 0;
}
