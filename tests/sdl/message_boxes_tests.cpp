// The words of the runtime-error box: what a person reads before choosing Yes or No.
#include <gtest/gtest.h>

#include "runtime/sdl/message_boxes.h"

namespace {

TEST(ErrorBoxTextsTest, TitleNamesTheErrorAndProgramTextTheLineMessageAndQuestion) {
  const runtime::RuntimeError error{5, "Illegal function call", 142};
  const runtime::sdl::BoxTexts texts = runtime::sdl::ErrorBoxTexts(error, "clock-tutor");
  EXPECT_EQ(texts.title, "Unhandled Error #5 - clock-tutor");
  EXPECT_EQ(texts.text, "Line: 142 (in main module)\nIllegal function call\nContinue?");

  const runtime::RuntimeError overflow{6, "Overflow", 7};
  EXPECT_EQ(runtime::sdl::ErrorBoxTexts(overflow, "probe").title, "Unhandled Error #6 - probe");
}

}  // namespace
