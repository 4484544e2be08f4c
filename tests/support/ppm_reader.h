// Pictures of the window as `import` writes them: binary PPM, 8 bits a channel.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The red, green and blue bytes of every pixel, row by row; nothing when the file is not a
// binary PPM of exactly this size.
std::optional<std::vector<std::uint8_t>> ReadBinaryPpm(const std::string& path, int width,
                                                       int height);
