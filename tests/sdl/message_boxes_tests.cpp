// The words of the runtime-error box: what a person reads before choosing Yes or No.
#include <gtest/gtest.h>

#include "runtime/sdl/message_boxes.h"

namespace {

TEST(ErrorBoxTextsTest, TitleNamesTheErrorAndProgramTextTheLineMessageAndQuestion) {
  // The title shows the error's number (5 here) and then the program name after a dash; the text
  // gives the line, the message and the question on three lines.
  const runtime::RuntimeError error{runtime::ErrorNumber::kIllegalFunctionCall, 142};
  const runtime::sdl::BoxTexts texts = runtime::sdl::ErrorBoxTexts(error, "clock-tutor");
  EXPECT_EQ(texts.title, "Unhandled Error #5 - clock-tutor");
  EXPECT_EQ(texts.text, "Line: 142 (in main module)\nIllegal function call\nContinue?");

  // A second error, with another number, line and name, shows that each part of the title and text
  // comes from the arguments.
  const runtime::RuntimeError overflow{runtime::ErrorNumber::kOverflow, 7};
  const runtime::sdl::BoxTexts overflowTexts = runtime::sdl::ErrorBoxTexts(overflow, "probe");
  EXPECT_EQ(overflowTexts.title, "Unhandled Error #6 - probe");
  EXPECT_EQ(overflowTexts.text, "Line: 7 (in main module)\nOverflow\nContinue?");
}

}  // namespace
