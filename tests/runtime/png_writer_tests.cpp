// The page's PNG read back: signature, chunk lengths and CRCs, the header, the 16 palette
// colours and the inflated rows holding the page's pixels.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "runtime/page.h"
#include "runtime/page_colours.h"
#include "runtime/png_writer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads four bytes starting at `at` as an unsigned big-endian value, the byte order PNG uses for
// chunk lengths, CRCs and the header's sizes; the bytes 00 00 02 80 give 640. The caller must make
// sure at + 3 is inside the vector.
std::uint32_t BigEndian(const Bytes& bytes, std::size_t at) {
  // The first byte is widened to 32 bits before the shift by 24, so a byte above 0x7F does not
  // land in an int's sign bit; the other bytes promote to int and stay below 2^24.
  return static_cast<std::uint32_t>(bytes[at]) << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 |
         bytes[at + 3];
}

TEST(PngWriterTest, WritesThePagesPixelsInThePaletteColours) {
  runtime::Page page;
  // A filled box in colour 4, one pixel in colour 15 at the far corner and one in colour 9 at the
  // origin, so the rows compared below hold several indices and cover both ends of the page.
  page.DrawLine(4, LineKind::kFilledBox, {10, 20}, {30, 40});
  page.SetPixel(15, {639, 479});
  page.SetPixel(9, {0, 0});
  const std::string path = std::string(TEST_OUTPUT_DIR) + "/png_writer_test.png";
  ASSERT_TRUE(runtime::WritePagePng(page.pixels(), path));

  std::ifstream in(path, std::ios::binary);
  const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const Bytes signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  ASSERT_GT(file.size(), signature.size());
  ASSERT_TRUE(std::equal(signature.begin(), signature.end(), file.begin()));

  std::vector<std::string> order;
  std::map<std::string, Bytes> chunks;
  // Each chunk is a 4-byte length, a 4-byte type, `length` data bytes and a 4-byte CRC, so every
  // step advances 12 + length bytes.
  for (std::size_t at = signature.size(); at < file.size();) {
    // Both bounds are checked before reading, so a truncated file fails the test instead of
    // reading past the end.
    ASSERT_LE(at + 12, file.size());
    const std::uint32_t length = BigEndian(file, at);
    ASSERT_LE(at + 12 + length, file.size());
    const std::string type(file.begin() + at + 4, file.begin() + at + 8);
    // The CRC covers the type and the data (length + 4 bytes from the type), not the length field.
    const uLong crc = crc32(0L, file.data() + at + 4, length + 4);
    EXPECT_EQ(BigEndian(file, at + 8 + length), crc) << type;
    order.push_back(type);
    // The map keeps only the last chunk of each type, but `order` records every chunk, so a
    // repeated chunk fails the order check.
    chunks[type] = Bytes(file.begin() + at + 8, file.begin() + at + 8 + length);
    at += 12 + length;
  }
  EXPECT_EQ(order, (std::vector<std::string>{"IHDR", "PLTE", "IDAT", "IEND"}));

  // IHDR holds the width and height, then bit depth 8, colour type 3 (palette indices) and
  // compression, filter and interlace methods 0.
  const Bytes& header = chunks["IHDR"];
  ASSERT_EQ(header.size(), 13u);
  EXPECT_EQ(BigEndian(header, 0), 640u);
  EXPECT_EQ(BigEndian(header, 4), 480u);
  EXPECT_EQ(Bytes(header.begin() + 8, header.end()), (Bytes{8, 3, 0, 0, 0}));

  const Bytes& palette = chunks["PLTE"];
  // 16 colours of 3 bytes (red, green, blue) each.
  ASSERT_EQ(palette.size(), 48u);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(palette[3 * i], runtime::kPalette[i].red);
    EXPECT_EQ(palette[3 * i + 1], runtime::kPalette[i].green);
    EXPECT_EQ(palette[3 * i + 2], runtime::kPalette[i].blue);
  }
  // Two entries are also pinned to literal bytes, so a wrong kPalette cannot pass just by matching
  // itself.
  EXPECT_EQ(palette[3 * 4], 0xAA);
  EXPECT_EQ(palette[3 * 6 + 1], 0x55);  // brown, not dark yellow

  // Each inflated row is one filter byte followed by 640 one-byte indices: 480 × 641 = 307,680
  // bytes. uncompress takes rawSize as the buffer's capacity and writes back the number of bytes
  // produced.
  uLongf rawSize = 480 * 641;
  Bytes raw(rawSize);
  const Bytes& packed = chunks["IDAT"];
  ASSERT_EQ(uncompress(raw.data(), &rawSize, packed.data(), packed.size()), Z_OK);
  ASSERT_EQ(rawSize, 480u * 641u);
  for (int y = 0; y < 480; ++y) {
    // Filter type 0 leaves the row bytes unchanged, so each following byte is the pixel's palette
    // index as stored in the page.
    ASSERT_EQ(raw[y * 641], 0) << "filter of row " << y;
    for (int x = 0; x < 640; ++x) {
      ASSERT_EQ(raw[y * 641 + 1 + x], page.Pixel(x, y)) << x << "," << y;
    }
  }
}

// A path inside a folder that does not exist must make WritePagePng return false.
TEST(PngWriterTest, ReportsAFileThatCannotBeWritten) {
  runtime::Page page;
  EXPECT_FALSE(runtime::WritePagePng(page.pixels(), "/nonexistent-folder/page.png"));
}

}  // namespace
