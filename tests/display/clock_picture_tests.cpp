// The whole clock at one time, compared with a reference picture that a person has
// looked at. To regenerate the reference on purpose, after checking the new picture:
//   UPDATE_REFERENCE_PICTURES=1 build-test/tests/display_tests --gtest_filter='ClockPicture*'
// which rewrites tests/display/clock_10_10_30.png.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "display/display.h"
#include "runtime/page_colours.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/page_picture.h"
#include "tests/support/png_reader.h"

namespace {

TEST_F(HeadlessTest, ClockPictureAtTenPastTenAndThirtySeconds) {
  DrawClock();
  ShowTime("10", "10", "30");

  const std::string reference = std::string(TEST_SOURCE_DIR) + "/display/clock_10_10_30.png";
  if (std::getenv("UPDATE_REFERENCE_PICTURES") != nullptr) {
    ASSERT_TRUE(runtime::WritePagePng(page()->pixels(), reference)) << reference;
    GTEST_SKIP() << "reference picture rewritten: " << reference;
  }

  const auto expected = ReadPng(reference);
  ASSERT_TRUE(expected.has_value()) << "cannot read " << reference;
  ASSERT_EQ(expected->width, runtime::kPageWidth);
  ASSERT_EQ(expected->height, runtime::kPageHeight);
  int differences = 0;
  for (int y = 0; y < runtime::kPageHeight; ++y) {
    for (int x = 0; x < runtime::kPageWidth; ++x) {
      const runtime::Rgb rgb = runtime::kPalette[page()->Pixel(x, y)];
      const std::uint32_t colour = (std::uint32_t{rgb.red} << 16) |
                                   (std::uint32_t{rgb.green} << 8) | std::uint32_t{rgb.blue};
      if (colour != expected->pixels[static_cast<std::size_t>(y * runtime::kPageWidth + x)]) {
        ++differences;
      }
    }
  }
  if (differences != 0) {
    ADD_FAILURE() << differences << " pixels differ from " << reference << "; the page is in "
                  << SavePagePicture(*page(), "clock_10_10_30");
  }
}

}  // namespace
