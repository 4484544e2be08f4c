// Numbers read from texts, rounding, and the conversion to 16-bit integers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "runtime/screen_runtime.h"
#include "tests/support/headless_fixture.h"

namespace {

TEST(NumericValue, ReadsTheNumberAtTheStartOfTheText) {
  struct Case {
    std::string text;
    double value;
  };
  // Leading blanks and tabs are skipped and spaces inside a number ignored ("1 2" is 12, "- 7" is
  // −7). Reading stops at the first character that cannot continue the number ("12:34:56" is 12,
  // "1.2.3" is 1.2). D works as an exponent letter like E ("2D-1" is 0.2), an exponent without
  // digits is dropped ("1E" is 1), and text with no leading number reads 0.
  const Case kCases[] = {
      {"", 0},       {"  12", 12},     {"007", 7},     {"05", 5},    {"1x", 1},
      {"x1", 0},     {"-3", -3},       {"+4", 4},      {"1.5", 1.5}, {".5", 0.5},
      {"nada", 0},   {"12:34:56", 12}, {"1.2.3", 1.2}, {"1e2", 100}, {"1E", 1},
      {"2D-1", 0.2}, {"-", 0},         {".", 0},       {"--1", 0},   {"1 2", 12},
      {"\t 9", 9},   {"- 7", -7},      {"3-4", 3},     {"00", 0},    {"59", 59},
  };
  for (const Case& c : kCases) {
    EXPECT_DOUBLE_EQ(NumericValue(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(NumericValue, ANumberTooLargeForADoubleReadsAsZero) {
  // A parse that overflows a double gives 0, not infinity.
  EXPECT_EQ(NumericValue("1e999"), 0);
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  // Each pair is an input and its expected result. Only exact halves go to the even neighbour;
  // 2.4999 and 2.5001 round to the nearest integer, and negatives mirror positives.
  const double kCases[][2] = {{0.5, 0},   {1.5, 2},   {2.5, 2},    {3.5, 4},    {-0.5, 0},
                              {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}};
  for (const auto& c : kCases) EXPECT_EQ(RoundHalfEven(c[0]), c[1]) << c[0];
}

class ToInteger16Test : public HeadlessTest {};

TEST_F(ToInteger16Test, RoundsLikeAnAssignment) {
  EXPECT_EQ(ToInteger16(32767.0), 32767);
  EXPECT_EQ(ToInteger16(32767.4), 32767);
  EXPECT_EQ(ToInteger16(-32768.0), -32768);
  // Half-even rounds −32768.5 to −32768, which is inside the range, so no error is recorded.
  // 32767.5 rounds to 32768 instead and overflows.
  EXPECT_EQ(ToInteger16(-32768.5), -32768);  // the even neighbour stays in range
  EXPECT_EQ(ToInteger16(6.5), 6);
  EXPECT_EQ(ToInteger16(7.5), 8);
  EXPECT_TRUE(backend.errors().empty());
}

TEST_F(ToInteger16Test, OutOfRangeIsOverflowAndGivesZero) {
  // Each value either rounds outside −32768..32767 (32767.5 gives 32768, −32768.51 gives −32769)
  // or is not finite.
  const double kCases[] = {32767.5,     32768, -32769,
                           -32768.51,   1e10,  std::numeric_limits<double>::infinity(),
                           std::nan("")};
  for (const double value : kCases) {
    const std::size_t errors = backend.errors().size();
    // The line of the EXPECT below, where the recorded overflow must be attributed.
    const int line = __LINE__ + 1;
    EXPECT_EQ(ToInteger16(value), 0) << value;
    // Exactly one error for each conversion.
    ASSERT_EQ(backend.errors().size(), errors + 1) << value;
    EXPECT_EQ(backend.errors().back().number, runtime::ErrorNumber::kOverflow);
    EXPECT_EQ(runtime::ErrorMessage(backend.errors().back().number), "Overflow");
    EXPECT_EQ(backend.errors().back().line, line);
  }
}

}  // namespace
