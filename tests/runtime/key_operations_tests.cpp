// Taking keys, and the end of a run, through the headless backend.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "runtime/screen_runtime.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/page_reader.h"

namespace {

using namespace std::chrono_literals;
using runtime::EndSignal;

class KeyOperationsTest : public HeadlessTest {
 protected:
  // Runs EndProgram and returns how it ended.
  EndSignal RunEndProgram() {
    // EndProgram ends the run by throwing an EndSignal, so the catch is where the helper gets what
    // it returns; the test then reads the reason and status from that copy.
    try {
      EndProgram();
    } catch (const EndSignal& signal) {
      return signal;
    }
  }
};

TEST_F(KeyOperationsTest, ReadKeyNeverWaits) {
  // With nothing queued, ReadKey answers at once with an empty string instead of waiting.
  EXPECT_EQ(ReadKey(), "");
  backend.Type("a");
  backend.PressScan(0x4B);
  EXPECT_EQ(ReadKey(), "a");
  // A key without a character reads as two bytes, a NUL and then its scan code; the length 2 keeps
  // the NUL inside the string.
  EXPECT_EQ(ReadKey(), std::string("\0\x4B", 2));
  EXPECT_EQ(ReadKey(), "");
  EXPECT_EQ(backend.sleeps(), 0u);
}

TEST_F(KeyOperationsTest, WaitKeysLooksEvery10msAndDropsTheScanCode) {
  // The key arrives at 95ms, and looking every 10ms finds it at the tenth look, at 100ms. WaitKeys
  // returns the NUL alone, and the empty ReadKey after it shows the scan code was taken too, not
  // left queued.
  backend.PressScanAt(95ms, 0x50);
  EXPECT_EQ(WaitKeys(1), std::string(1, '\0'));
  EXPECT_EQ(backend.Now(), 100ms);
  EXPECT_EQ(backend.sleeps(), 10u);
  EXPECT_EQ(ReadKey(), "");

  backend.Type("x");  // typed ahead: taken at once
  EXPECT_EQ(WaitKeys(1), "x");
  // Still ten sleeps: a key already waiting is returned without any further sleep.
  EXPECT_EQ(backend.sleeps(), 10u);
}

TEST_F(KeyOperationsTest, WaitKeysForMoreThanOneKeyIsRefused) {
  backend.Type("a");
  // The error must carry the line of the WaitKeys call, which is the next line.
  const int line = __LINE__ + 1;
  EXPECT_EQ(WaitKeys(2), "");
  ASSERT_EQ(backend.errors().size(), 1u);
  EXPECT_EQ(backend.errors()[0].number, runtime::ErrorNumber::kIllegalFunctionCall);
  EXPECT_EQ(backend.errors()[0].line, line);
  // The refused call leaves the typed key in the queue.
  EXPECT_EQ(ReadKey(), "a");
}

TEST_F(KeyOperationsTest, EndProgramShowsItsLineDiscardsWaitingKeysAndEndsOnANewKey) {
  SetTextCursor(30, 1);
  SetColor(3);
  PrintText(std::string(80, '#'));
  SetTextCursor(29, 1);
  PrintText("above");
  SetColor(12);
  // These keys are queued before EndProgram and must be thrown away; only the "z" at 1s ends the
  // run.
  backend.Type("abc");  // typed before the end: discarded
  backend.TypeAt(1s, "z");

  const EndSignal signal = RunEndProgram();
  EXPECT_EQ(signal.reason, EndSignal::Reason::kEndProcess);
  EXPECT_EQ(signal.status, 0);
  EXPECT_GE(backend.Now(), 1s) << "it waited for the new key";
  EXPECT_EQ(ReadKey(), "");

  const std::string message = "Press any key to continue";
  // The message replaces the whole of row 30, padded with blanks to 80 columns and drawn in the
  // current colour 12 rather than the row's old colour 3.
  EXPECT_EQ(RowText(*page(), 30), message + std::string(80 - message.size(), ' '));
  EXPECT_EQ(CellColour(*page(), 30, 1), 12);
  EXPECT_EQ(CellColour(*page(), 30, 25), 12);
  EXPECT_EQ(CellText(*page(), 29, 1, 5), "above");
  EXPECT_EQ(page()->textColour(), 12);
  EXPECT_TRUE(backend.errors().empty());
}

TEST_F(KeyOperationsTest, EndProgramLooksEvery100msAndAcceptsAKeyWithoutACharacter) {
  // The key comes at 250ms and looks fall every 100ms, so it is seen at the third look, at 300ms.
  backend.PressScanAt(250ms, 0x3B);
  const EndSignal signal = RunEndProgram();
  EXPECT_EQ(signal.reason, EndSignal::Reason::kEndProcess);
  EXPECT_EQ(signal.status, 0);
  EXPECT_EQ(backend.Now(), 300ms);
  EXPECT_EQ(backend.sleeps(), 3u);
}

TEST_F(KeyOperationsTest, EndProgramWaitsForAsLongAsNoKeyComes) {
  // The backend ends the run at 10 minutes; 6000 sleeps of 100ms each make up exactly that wait.
  backend.EndAt(10min);
  const EndSignal signal = RunEndProgram();
  EXPECT_EQ(signal.reason, EndSignal::Reason::kTimeLimit);
  EXPECT_EQ(backend.slept(), 10min);
  EXPECT_EQ(backend.sleeps(), 6000u);
}

}  // namespace
