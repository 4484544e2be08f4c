// What an end-to-end test of the lessons needs to know about a screen it has read back:
//   lesson_facts digits PICTURE.ppm      the time the digital clock shows, as "HH MM"
//   lesson_facts say LANGUAGE HH MM      the sentence that says that time
// The digits are found by drawing every time of day on a headless page and comparing its
// digit cells, pixel for pixel, with the captured ones (x 410 to 620, y 20 to 120).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "display/display.h"
#include "runtime/headless/headless_backend.h"
#include "runtime/page_colours.h"
#include "runtime/runtime.h"
#include "shell/shell.h"
#include "words/words.h"

namespace {

constexpr int kLeft = 410;
constexpr int kTop = 20;
constexpr int kWidth = 211;
constexpr int kHeight = 101;

// A binary PPM of the digit cells, as `import` writes it; empty when it is not one.
std::vector<unsigned char> ReadDigitPicture(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string magic;
  int width = 0;
  int height = 0;
  int maxValue = 0;
  file >> magic >> width >> height >> maxValue;
  file.get();  // the one blank after the header
  if (magic != "P6" || width != kWidth || height != kHeight || maxValue != 255) return {};
  std::vector<unsigned char> rgb(static_cast<std::size_t>(kWidth * kHeight * 3));
  file.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
  if (!file) return {};
  return rgb;
}

bool DigitsMatch(const std::vector<unsigned char>& rgb) {
  const runtime::Page& page = runtime::TheRuntime().page;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const runtime::Rgb colour = runtime::kPalette[page.Pixel(kLeft + x, kTop + y)];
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
  const std::vector<unsigned char> rgb = ReadDigitPicture(path);
  if (rgb.empty()) {
    std::cerr << "not a " << kWidth << "x" << kHeight << " binary PPM: " << path << "\n";
    return 2;
  }
  DrawClock();
  for (int hour = 0; hour < 24; ++hour) {
    for (int minute = 0; minute < 60; ++minute) {
      std::string hourText = TwoDigits(hour);
      std::string minuteText = TwoDigits(minute);
      ShowTimeDigital(hourText, minuteText);
      if (DigitsMatch(rgb)) {
        std::cout << hourText << " " << minuteText << "\n";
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
