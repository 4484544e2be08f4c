#include <string>
#include <vector>

#include "tests/support/headless_fixture.h"
#include "texts/shared_texts.h"
#include "words/words.h"

namespace {

struct Case {
  std::string hour;
  std::string minute;
  std::string english;
  std::string spanish;
  int colour;
  std::string hourAfter;  // the caller's hour text after the call
};

// "07" for 7: the form the clocks' texts take.
std::string TwoDigits(int n) {
  std::string text(2, '0');
  text[0] = static_cast<char>('0' + n / 10);
  text[1] = static_cast<char>('0' + n % 10);
  return text;
}

class ReadTimeTest : public HeadlessTest {
 protected:
  std::string Say(const std::string& lang, std::string& hour, const std::string& minute) {
    language = lang;
    return ReadTime(hour, minute);
  }
};

TEST_F(ReadTimeTest, SaysTheTimeInBothLanguagesWithItsColour) {
  const std::vector<Case> cases = {
      {"00", "10", "It's ten past twelve.", "Son las doce y diez.", 10, "00"},
      {"00", "00", "It's twelve o'clock.", "Son las doce en punto.", 10, "00"},
      {"00", "59", "It's one minute to one.", "Es la una menos un minuto.", 15, "1"},
      {"12", "35", "It's twenty-five to one.", "Es la una menos veinticinco.", 10, "13"},
      {"23", "45", "It's a quarter to twelve.", "Son las doce menos cuarto.", 10, "24"},
      {"01", "00", "It's one o'clock.", "Es la una en punto.", 10, "01"},
      {"03", "30", "It's half past three.", "Son las tres y media.", 10, "03"},
      {"03", "31", "It's twenty-nine minutes to four.", "Son las cuatro menos veintinueve minutos.",
       15, "4"},
      {"03", "01", "It's one minute past three.", "Son las tres y un minuto.", 15, "03"},
      {"03", "21", "It's twenty-one minutes past three.", "Son las tres y veinti\xA3n minutos.", 15,
       "03"},
      {"03", "15", "It's a quarter past three.", "Son las tres y cuarto.", 10, "03"},
      {"03", "40", "It's twenty to four.", "Son las cuatro menos veinte.", 10, "4"},
      {"03", "07", "It's seven minutes past three.", "Son las tres y siete minutos.", 15, "03"},
      {"12", "55", "It's five to one.", "Es la una menos cinco.", 10, "13"},
      {"09", "44", "It's sixteen minutes to ten.", "Son las diez menos diecis\x82is minutos.", 15,
       "10"},
      {"11", "34", "It's twenty-six minutes to twelve.",
       "Son las doce menos veintis\x82is minutos.", 15, "12"},
      // Texts that no row accepts leave their word empty and keep the pattern.
      {"03", "60", "It's  to four.", "Son las cuatro menos .", 10, "4"},
      {"03", "5", "It's  to four.", "Son las cuatro menos .", 10, "4"},
      {"03", "", "It's  to four.", "Son las cuatro menos .", 10, "4"},
      // Compared as text, bytes unsigned: "3" sorts before "30" as its beginning, and the
      // byte 0x82 sorts above "1", so both count as minutes past the hour.
      {"03", "3", "It's  past three.", "Son las tres y .", 15, "03"},
      {"03", "0\x82", "It's  past three.", "Son las tres y .", 10, "03"},
      {"03", "300", "It's  to four.", "Son las cuatro menos .", 10, "4"},
      {"25", "10", "It's ten past .", "Son las  y diez.", 10, "25"},
      {"1", "05", "It's five past one.", "Es la una y cinco.", 10, "1"},
      {" 1", "05", "It's five past .", "Son las  y cinco.", 10, " 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hour + ":" + c.minute);
    for (const bool spanish : {false, true}) {
      std::string hour = c.hour;
      SetColor(3);
      EXPECT_EQ(Say(spanish ? "Spanish" : "English", hour, c.minute),
                spanish ? c.spanish : c.english);
      EXPECT_EQ(page()->textColour(), c.colour);
      EXPECT_EQ(hour, c.hourAfter);
    }
  }
}

TEST_F(ReadTimeTest, NextHourHasNoLeadingZeroAndNoWrapAround) {
  const std::vector<std::pair<std::string, std::string>> nextHours = {
      {"00", "1"}, {"09", "10"}, {"11", "12"}, {"12", "13"}, {"23", "24"}, {"", "1"}, {"x", "1"}};
  for (const auto& [hour, next] : nextHours) {
    std::string text = hour;
    Say("English", text, "45");
    EXPECT_EQ(text, next) << "from \"" << hour << "\"";
  }
}

TEST_F(ReadTimeTest, LeavesTheMinuteTextAlone) {
  std::string hour = "07";
  const std::string minute = "50";
  Say("Spanish", hour, minute);
  EXPECT_EQ(minute, "50");
}

// Every time the tutor can pass: the live clock's and the lessons' random ones. The
// learning mode prints its opening before the typed answer, so the openings must agree
// with the sentences for every one of them, or a right answer would be judged wrong.
TEST_F(ReadTimeTest, OpeningsLengthsAndColoursHoldForEveryTimeTheTutorPasses) {
  int clockTimes = 0;
  for (int h = 0; h < 24; ++h) {
    for (int m = 0; m < 60; ++m, ++clockTimes) {
      const std::string minute = TwoDigits(m);
      std::string hour = TwoDigits(h);
      const std::string english = Say("English", hour, minute);
      EXPECT_EQ(english.rfind("It's ", 0), 0u) << english;
      EXPECT_GE(english.size(), 16u) << english;
      EXPECT_LE(english.size(), 42u) << english;

      hour = TwoDigits(h);
      const std::string spanish = Say("Spanish", hour, minute);
      const bool una = ((h == 1 || h == 13) && m <= 30) || ((h == 0 || h == 12) && m >= 31);
      EXPECT_EQ(spanish.rfind("Es la una", 0) == 0, una) << spanish;
      EXPECT_EQ(spanish.rfind("Son las ", 0) == 0, !una) << spanish;
      EXPECT_GE(spanish.size(), 16u) << spanish;
      EXPECT_LE(spanish.size(), 42u) << spanish;
      // Every hour and minute the tutor passes has its words: no empty word leaves a
      // doubled blank or a blank before the full stop.
      for (const std::string& sentence : {english, spanish}) {
        EXPECT_EQ(sentence.find("  "), std::string::npos) << sentence;
        EXPECT_EQ(sentence.find(" ."), std::string::npos) << sentence;
      }
    }
  }
  EXPECT_EQ(clockTimes, 24 * 60);

  for (int h = 1; h <= 12; ++h) {
    for (int m = 0; m < 60; m += 5) {
      for (const char* lang : {"English", "Spanish"}) {
        std::string hour = TwoDigits(h);
        const std::string sentence = Say(lang, hour, TwoDigits(m));
        EXPECT_EQ(page()->textColour(), 10) << sentence;
        if (std::string(lang) == "Spanish") {
          const bool una = (h == 1 && m <= 30) || (h == 12 && m >= 35);
          EXPECT_EQ(sentence.rfind("Es la una", 0) == 0, una) << sentence;
        }
      }
    }
  }
}

// A minute m past one hour and 60 - m to the next are said with the same words.
TEST_F(ReadTimeTest, AMinuteAndItsComplementShareTheirWords) {
  for (int m = 1; m < 30; ++m) {
    const std::string past = TwoDigits(m);
    const std::string to = TwoDigits(60 - m);
    for (const char* lang : {"English", "Spanish"}) {
      const bool english = std::string(lang) == "English";
      std::string hour = "03";
      std::string sentence = Say(lang, hour, past);
      const std::string link = english ? " past " : " y ";
      const std::size_t at = sentence.find(link);
      ASSERT_NE(at, std::string::npos) << sentence;
      sentence.replace(at, link.size(), english ? " to " : " menos ");
      hour = "02";
      EXPECT_EQ(Say(lang, hour, to), sentence) << past << " and " << to;
    }
  }
}

TEST_F(ReadTimeTest, TheLongestSentenceIsTheSpanishTwentyFourMinutesToFour) {
  std::string hour = "03";
  const std::string sentence = Say("Spanish", hour, "36");
  EXPECT_EQ(sentence, "Son las cuatro menos veinticuatro minutos.");
  EXPECT_EQ(sentence.size(), 42u);
}

}  // namespace
