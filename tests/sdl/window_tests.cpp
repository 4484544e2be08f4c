// The page turned into a frame: every palette index into its VGA colour, row by row at
// the texture's pitch.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "runtime/sdl/window.h"

namespace {

using runtime::kPageHeight;
using runtime::kPageWidth;

constexpr std::array<std::uint32_t, 16> kVgaColours = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

TEST(ConvertPageTest, EachIndexBecomesItsOpaqueVgaColourAtThePitch) {
  // The whole page lives on the heap: 300 KB is much for a test's stack.
  auto pixels = std::make_unique<runtime::Page::Pixels>();
  const int lastRow = kPageHeight - 1;
  for (int i = 0; i < 16; ++i) {
    (*pixels)[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    (*pixels)[static_cast<std::size_t>(lastRow * kPageWidth + kPageWidth - 1 - i)] =
        static_cast<std::uint8_t>(15 - i);
  }
  (*pixels)[16] = 16;  // no colour of the page: black rather than memory past the table
  (*pixels)[17] = 255;

  // A pitch wider than the row, as textures may have; the padding must stay untouched.
  constexpr int kPadding_bytes = 12;
  constexpr int kPitch_bytes = kPageWidth * 4 + kPadding_bytes;
  std::vector<std::uint8_t> frame(static_cast<std::size_t>(kPitch_bytes) * kPageHeight, 0xEE);
  runtime::sdl::ConvertPage(*pixels, frame.data(), kPitch_bytes);

  auto at = [&](int x, int y) {
    std::uint32_t argb = 0;
    std::memcpy(&argb, frame.data() + static_cast<std::size_t>(y) * kPitch_bytes + x * 4, 4);
    return argb;
  };
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(at(i, 0), 0xFF000000U | kVgaColours[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(at(kPageWidth - 1 - i, lastRow), 0xFF000000U | kVgaColours[15 - i]) << i;
  }
  EXPECT_EQ(at(16, 0), 0xFF000000U);
  EXPECT_EQ(at(17, 0), 0xFF000000U);
  EXPECT_EQ(at(0, 1), 0xFF000000U);
  for (int y = 0; y < kPageHeight; ++y) {
    for (int b = 0; b < kPadding_bytes; ++b) {
      ASSERT_EQ(frame[static_cast<std::size_t>(y * kPitch_bytes + kPageWidth * 4 + b)], 0xEE)
          << "row " << y;
    }
  }
}

}  // namespace
