// ReadKey and WaitKeys on the one key queue.
#include "runtime/screen_runtime.h"
#include "tests/support/headless_fixture.h"

namespace {

using namespace std::chrono_literals;

class KeyOperationsTest : public HeadlessTest {};

TEST_F(KeyOperationsTest, ReadKeyNeverWaits) {
  EXPECT_EQ(ReadKey(), "");
  backend.Type("x");
  backend.PressScan(72);
  EXPECT_EQ(ReadKey(), "x");
  EXPECT_EQ(ReadKey(), std::string("\0H", 2));
  EXPECT_EQ(ReadKey(), "");
  EXPECT_EQ(backend.sleeps(), 0u);
}

TEST_F(KeyOperationsTest, WaitKeysTakesKeyTypedAheadAtOnce) {
  backend.Type("qr");
  EXPECT_EQ(WaitKeys(1), "q");
  EXPECT_EQ(backend.sleeps(), 0u);
  EXPECT_EQ(ReadKey(), "r");
}

TEST_F(KeyOperationsTest, WaitKeysLooksEveryTenMilliseconds) {
  backend.TypeAt(95ms, "\x1b");
  EXPECT_EQ(WaitKeys(1), "\x1b");
  EXPECT_EQ(backend.Now(), 100ms);
  EXPECT_EQ(backend.sleeps(), 10u);
}

TEST_F(KeyOperationsTest, WaitKeysGivesNulForKeyWithoutCharacter) {
  backend.PressScanAt(30ms, 59);
  EXPECT_EQ(WaitKeys(1), std::string(1, '\0'));
  EXPECT_EQ(ReadKey(), "") << "the scan code is dropped, not left in the queue";
}

TEST_F(KeyOperationsTest, WaitKeysForOtherCountIsIllegal) {
  backend.Type("a");
  EXPECT_EQ(WaitKeys(2), "");
  ASSERT_EQ(backend.errors().size(), 1u);
  EXPECT_EQ(backend.errors()[0].number, 5);
  EXPECT_EQ(ReadKey(), "a");
}

}  // namespace
