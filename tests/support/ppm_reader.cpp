/*
 * Reads a binary PPM with an 8-bit maximum whose size must match the caller's, returning its raw
 * RGB bytes.
 */
#include "tests/support/ppm_reader.h"

#include <fstream>

std::optional<std::vector<std::uint8_t>> ReadBinaryPpm(const std::string& path, int width,
                                                       int height) {
  std::ifstream file(path, std::ios::binary);
  std::string magic;
  int fileWidth = 0;
  int fileHeight = 0;
  int maxValue = 0;
  file >> magic >> fileWidth >> fileHeight >> maxValue;
  file.get();  // the one blank after the header
  // A missing file or an unparsable header leaves the stream failed, so both yield nothing.
  if (!file || magic != "P6" || fileWidth != width || fileHeight != height || maxValue != 255) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  file.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
  // A file shorter than width × height × 3 data bytes fails the read.
  if (!file) return std::nullopt;
  return rgb;
}
