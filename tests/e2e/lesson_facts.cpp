// What an end-to-end test of the lessons needs to know about a screen it has read back:
//   lesson_facts digits PICTURE.ppm      the time the digital clock shows, as "HH MM"
//   lesson_facts say LANGUAGE HH MM      the sentence that says that time
// The digits are found by drawing every time of day on a headless page and comparing its
// digit cells, pixel for pixel, with the captured ones (x 410 to 620, y 20 to 120).
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "display/display.h"
#include "runtime/headless/headless_backend.h"
#include "runtime/page_colours.h"
#include "runtime/runtime.h"
#include "tests/support/ppm_reader.h"
#include "texts/shared_texts.h"
#include "words/words.h"

namespace {

constexpr int kLeft = 410;
constexpr int kTop = 20;
constexpr int kWidth = 211;
constexpr int kHeight = 101;

bool DigitsMatch(const std::vector<std::uint8_t>& rgb) {
  const runtime::LockedPage page = runtime::TheRuntime().LockPage();
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const runtime::Rgb colour = runtime::kPalette[page->Pixel(kLeft + x, kTop + y)];
      const std::size_t at = static_cast<std::size_t>((y * kWidth + x) * 3);
      if (rgb[at] != colour.red || rgb[at + 1] != colour.green || rgb[at + 2] != colour.blue) {
        return false;
      }
    }
  }
  return true;
}

std::string TwoDigits(int value) {
  char text[4];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

int ReadDigits(const std::string& path) {
  // The digit cells, as `import` cuts them out of the window.
  const std::optional<std::vector<std::uint8_t>> rgb = ReadBinaryPpm(path, kWidth, kHeight);
  if (!rgb) {
    std::cerr << "not a " << kWidth << "x" << kHeight << " binary PPM: " << path << "\n";
    return 2;
  }
  DrawClock();
  for (int hour = 0; hour < 24; ++hour) {
    for (int minute = 0; minute < 60; ++minute) {
      std::string hourDigits = TwoDigits(hour);
      std::string minuteDigits = TwoDigits(minute);
      ShowTimeDigital(hourDigits, minuteDigits);
      if (DigitsMatch(*rgb)) {
        std::cout << hourDigits << " " << minuteDigits << "\n";
        return 0;
      }
    }
  }
  std::cerr << "the digits show no time of day\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  runtime::HeadlessBackend backend;
  runtime::Install(backend);
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "digits") return ReadDigits(args[1]);
  if (args.size() == 4 && args[0] == "say") {
    language = args[1];
    std::string hour = args[2];
    std::cout << ReadTime(hour, args[3]) << "\n";
    return 0;
  }
  std::cerr << "usage: lesson_facts digits PICTURE.ppm | say LANGUAGE HH MM\n";
  return 2;
}
