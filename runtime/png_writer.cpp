/*
 * Builds the whole PNG in memory and writes it in one go. The pixel rows are deflated with zlib
 * and wrapped, together with the header and the palette, in chunks whose CRC zlib also computes.
 * The signature and the chunks are laid out in the order PNG requires, and nothing reaches the
 * file unless compression succeeds.
 */
#include "runtime/png_writer.h"

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "runtime/page_colours.h"

namespace runtime {

namespace {

using Bytes = std::vector<std::uint8_t>;

void AppendBigEndian(Bytes& out, std::uint32_t value) {
  // Most significant byte first, as PNG requires: 640 gives 00 00 02 80.
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A chunk: its length, its type, its data and the CRC of type and data.
void AppendChunk(Bytes& out, const char (&type)[5], const Bytes& data) {
  AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
  // The CRC starts after the length field, so it covers only the type and the data.
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
  AppendBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

bool WritePagePng(const Page::Pixels& pixels, const std::string& path) {
  Bytes header;
  AppendBigEndian(header, kPageWidth);
  AppendBigEndian(header, kPageHeight);
  header.insert(header.end(),
                {8, 3, 0, 0, 0});  // depth 8, palette, deflate, no filter choice, no interlace

  Bytes palette;
  for (const Rgb& colour : kPalette)
    palette.insert(palette.end(), {colour.red, colour.green, colour.blue});

  // Each row is preceded by its filter type, 0 (none).
  Bytes raw;
  raw.reserve(pixels.size() + kPageHeight);
  for (int y = 0; y < kPageHeight; ++y) {
    raw.push_back(0);
    const auto row = pixels.begin() + y * kPageWidth;
    raw.insert(raw.end(), row, row + kPageWidth);
  }
  // This is the worst case for this input, so compress2 cannot run out of room; afterwards
  // packedSize holds the real size.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  Bytes packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    return false;
  }
  packed.resize(packedSize);

  Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  AppendChunk(file, "IHDR", header);
  AppendChunk(file, "PLTE", palette);
  AppendChunk(file, "IDAT", packed);
  AppendChunk(file, "IEND", {});

  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  // False when the file could not be opened or any write to it failed.
  return static_cast<bool>(out);
}

}  // namespace runtime
