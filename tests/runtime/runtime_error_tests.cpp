// What the error handler's answer does: going on runs the next statement with the refused
// operation undone, ending stops the routine there; every error is recorded either way.
#include <gtest/gtest.h>

#include "runtime/headless/headless_backend.h"
#include "runtime/screen_runtime.h"
#include "tests/support/headless_fixture.h"

namespace {

using runtime::EndSignal;
using runtime::ErrorChoice;

class RuntimeErrorTest : public HeadlessTest {};

TEST_F(RuntimeErrorTest, ContinuingRunsTheNextStatement) {
  backend.AnswerErrors({ErrorChoice::kContinue});
  SetColor(4);
  const int line = __LINE__ + 1;
  SetTextCursor(31, 1);
  SetColor(16);  // no answer left: going on is the default
  SetTextCursor(5, 6);
  ASSERT_EQ(backend.errors().size(), 2u);
  EXPECT_EQ(backend.errors()[0].line, line);
  EXPECT_EQ(backend.errors()[1].line, line + 1);
  EXPECT_EQ(page()->textColour(), 4);
  EXPECT_EQ(page()->cursorRow(), 5);
  EXPECT_EQ(page()->cursorColumn(), 6);
}

TEST_F(RuntimeErrorTest, EndingStopsTheRoutineAtTheFailingStatement) {
  backend.AnswerErrors({ErrorChoice::kContinue, ErrorChoice::kEnd});
  int reached = 0;
  const auto routine = [&] {
    SetScreenMode(13);
    reached = 1;
    DrawMacro("TB");
    reached = 2;
  };
  try {
    routine();
    ADD_FAILURE() << "the run did not end";
  } catch (const EndSignal& signal) {
    EXPECT_EQ(signal.reason, EndSignal::Reason::kEndProcess);
  }
  EXPECT_EQ(reached, 1);
  ASSERT_EQ(backend.errors().size(), 2u);
  EXPECT_EQ(backend.errors()[1].number, runtime::ErrorNumber::kIllegalFunctionCall);
  EXPECT_EQ(runtime::ErrorMessage(backend.errors()[1].number), "Illegal function call");
  EXPECT_EQ(page()->turnDegrees(), 0);
}

}  // namespace
