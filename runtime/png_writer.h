// Writes the page as a PNG picture, so that tests and tools can show what was drawn.
#pragma once

#include <string>

#include "runtime/page.h"

namespace runtime {

// An 8-bit palette PNG of the page's 640x480 pixels in the 16 page colours. False when the
// file cannot be written.
bool WritePagePng(const Page::Pixels& pixels, const std::string& path);

}  // namespace runtime
