/*
 * Decodes a non-interlaced PNG file into 0xRRGGBB pixels. ReadPng walks the chunks, collecting the
 * header fields, the palette and the joined IDAT data. It then inflates the data with zlib into
 * exactly the size the header implies. Each row's filter is undone against the previous decoded
 * row, using Paeth for filter 4, and each pixel is expanded from palette, grey or RGB samples. Any
 * malformed or unsupported input yields nothing rather than a partial image.
 */
#include "tests/support/png_reader.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

std::uint32_t BigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

// Inflates into a buffer of exactly the expected size.
std::optional<std::vector<std::uint8_t>> Inflate(const std::vector<std::uint8_t>& data,
                                                 std::size_t expected) {
  std::vector<std::uint8_t> out(expected);
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = inflate(&stream, Z_FINISH);
  // Success needs the stream to end and the buffer to be exactly full: data that inflates to fewer
  // or more bytes than the image needs is rejected.
  const bool complete = result == Z_STREAM_END && stream.avail_out == 0;
  inflateEnd(&stream);
  if (!complete) return std::nullopt;
  return out;
}

// Picks whichever of left, up and up-left is nearest to left + up - up-left, preferring left and
// then up on ties.
int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a);
  const int pb = std::abs(p - b);
  const int pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

}  // namespace

std::optional<RgbImage> ReadPng(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                        std::istreambuf_iterator<char>()};
  static constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                             '\r', '\n', 0x1A, '\n'};
  if (bytes.size() < 8 || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
    return std::nullopt;
  }

  int width = 0;
  int height = 0;
  int bitDepth = 0;
  int colourType = -1;
  std::vector<std::uint32_t> palette;
  std::vector<std::uint8_t> compressed;
  // Each chunk takes 12 bytes beyond its data: a 4-byte length, a 4-byte type and a 4-byte CRC
  // after the data.
  for (std::size_t at = 8; at + 12 <= bytes.size();) {
    const std::uint32_t length = BigEndian32(&bytes[at]);
    if (at + 12 + length > bytes.size()) return std::nullopt;
    const std::string type(bytes.begin() + static_cast<std::ptrdiff_t>(at + 4),
                           bytes.begin() + static_cast<std::ptrdiff_t>(at + 8));
    const std::uint8_t* data = &bytes[at + 8];
    if (type == "IHDR" && length >= 13) {
      width = static_cast<int>(BigEndian32(data));
      height = static_cast<int>(BigEndian32(data + 4));
      bitDepth = data[8];
      colourType = data[9];
      // Byte 12 of the header is the interlace method; only 0 is decoded.
      if (data[12] != 0) return std::nullopt;  // interlaced
    } else if (type == "PLTE") {
      // Entries are three bytes each; a trailing partial entry is ignored.
      for (std::uint32_t i = 0; i + 2 < length; i += 3) {
        palette.push_back((std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) |
                          data[i + 2]);
      }
    } else if (type == "IDAT") {
      compressed.insert(compressed.end(), data, data + length);
    } else if (type == "IEND") {
      // Chunks after IEND are never read.
      break;
    }
    at += 12 + length;
  }

  // Colour types 0 (grey) and 3 (palette) carry one sample a pixel, 2 (RGB) three and 6 (RGBA)
  // four; a missing header leaves -1 and is rejected here.
  int channels = 0;
  switch (colourType) {
    case 0:
    case 3:
      channels = 1;
      break;
    case 2:
      channels = 3;
      break;
    case 6:
      channels = 4;
      break;
    default:
      return std::nullopt;
  }
  // Multi-channel images must be 8 bits a sample; single-channel ones may be 1, 2, 4 or 8, so
  // 16-bit images are refused.
  if (width <= 0 || height <= 0 || (channels > 1 && bitDepth != 8) ||
      (bitDepth != 1 && bitDepth != 2 && bitDepth != 4 && bitDepth != 8)) {
    return std::nullopt;
  }
  const std::size_t bitsPerPixel = static_cast<std::size_t>(channels * bitDepth);
  // Rounds up to whole bytes, e.g. width 10 at 2 bits gives (20 + 7) / 8 = 3 bytes.
  const std::size_t rowBytes = (static_cast<std::size_t>(width) * bitsPerPixel + 7) / 8;
  // The filters' left neighbour is one whole pixel back, or one byte back when pixels are smaller
  // than a byte: RGBA gives 4, 2-bit grey gives 1.
  const std::size_t step = std::max<std::size_t>(1, bitsPerPixel / 8);
  // Every row is preceded by one filter-type byte.
  const auto raw = Inflate(compressed, (rowBytes + 1) * static_cast<std::size_t>(height));
  if (!raw) return std::nullopt;

  // A zero previous row makes the first row's up and up-left predictors zero.
  std::vector<std::uint8_t> previous(rowBytes, 0);
  std::vector<std::uint8_t> row(rowBytes);
  RgbImage image{width, height, {}};
  image.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* line = &(*raw)[static_cast<std::size_t>(y) * (rowBytes + 1)];
    const int filter = line[0];
    for (std::size_t i = 0; i < rowBytes; ++i) {
      // Left bytes come from the current row, already decoded earlier in this same pass.
      const int left = i >= step ? row[i - step] : 0;
      const int up = previous[i];
      const int upLeft = i >= step ? previous[i - step] : 0;
      int predictor = 0;
      switch (filter) {
        case 0:
          break;
        case 1:
          predictor = left;
          break;
        case 2:
          predictor = up;
          break;
        case 3:
          // The average rounds down, as integer division does for these non-negative values.
          predictor = (left + up) / 2;
          break;
        case 4:
          predictor = Paeth(left, up, upLeft);
          break;
        default:
          return std::nullopt;
      }
      // The cast wraps the sum modulo 256, which is how the filters are reversed.
      row[i] = static_cast<std::uint8_t>(line[1 + i] + predictor);
    }
    for (int x = 0; x < width; ++x) {
      std::uint32_t colour = 0;
      if (channels >= 3) {
        // For RGBA the fourth byte, alpha, is skipped.
        const std::uint8_t* p = &row[static_cast<std::size_t>(x) * step];
        colour = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
      } else {
        const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bitDepth);
        // Samples are packed from the high bit: at 2 bits, x = 5 gives bit 10, byte 1 and shift 8
        // - 2 - 2 = 4.
        const int shift = 8 - bitDepth - static_cast<int>(bit % 8);
        const int value = (row[bit / 8] >> shift) & ((1 << bitDepth) - 1);
        if (colourType == 3) {
          if (static_cast<std::size_t>(value) >= palette.size()) return std::nullopt;
          colour = palette[static_cast<std::size_t>(value)];
        } else {
          const std::uint32_t grey =
              static_cast<std::uint32_t>(value * 255 / ((1 << bitDepth) - 1));
          colour = (grey << 16) | (grey << 8) | grey;
        }
      }
      image.pixels.push_back(colour);
    }
    // The row just decoded becomes the next row's previous one; every byte of the other buffer is
    // rewritten before it is read.
    std::swap(previous, row);
  }
  return image;
}
