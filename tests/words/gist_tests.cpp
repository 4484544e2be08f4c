/*
 * Tests Gist by its results. Blanks and punctuation are removed, while case, hyphens, digits,
 * colons, slashes, other bytes and embedded zero bytes stay in their order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "words/words.h"

namespace {

TEST(GistTest, DropsBlanksAndPunctuationKeepingEverythingElseInOrder) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {" . .  ", ""},
      {"It's a quarter past three.", "Itsaquarterpastthree"},
      {"It's three o'clock.", "Itsthreeoclock"},
      {"It's twenty-five to four.", "Itstwenty-fivetofour"},
      {"Son las tres y cuarto.", "Sonlastresycuarto"},
      {"Es la una menos cinco.", "Eslaunamenoscinco"},
      {"\xADSon las dos y diez!", "Sonlasdosydiez"},
      {"\xA8Qu\x82 hora es?", "Qu\x82horaes"},
      {"(a)[b]{c};d,e\"f\"", "abcdef"},
      {"\xAEmedia\xAF", "\xAEmedia\xAF"},
      {"12:05 / veinti\xA3n \xA4", "12:05/veinti\xA3n\xA4"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& [text, reduced] : cases) EXPECT_EQ(Gist(text), reduced) << text;
}

TEST(GistTest, KeepsCaseAndHyphensSoThoseStillCount) {
  EXPECT_NE(Gist("It's"), Gist("its"));
  EXPECT_NE(Gist("twenty-five"), Gist("twenty five"));
  EXPECT_EQ(Gist("twenty  five."), Gist("twenty five"));
}

// Each byte value is tried alone; exactly sixteen of them vanish, which fixes the size of the
// dropped set.
TEST(GistTest, DropsExactlySixteenByteValues) {
  int dropped = 0;
  for (int byte = 0; byte < 256; ++byte) {
    if (Gist(std::string(1, static_cast<char>(byte))).empty()) ++dropped;
  }
  EXPECT_EQ(dropped, 16);
}

// The text is 40002 bytes, more than a signed 16-bit count can hold, and must come back wholly
// reduced rather than cut short.
TEST(GistTest, ReducesTextsLongerThanASixteenBitLengthWhole) {
  const std::string text = std::string(40000, 'a') + " b";
  EXPECT_EQ(Gist(text), std::string(40000, 'a') + "b");
}

}  // namespace
