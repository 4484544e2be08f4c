// The sentence that says a time in words, in English or Spanish.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "runtime/screen_runtime.h"
#include "texts/shared_texts.h"
#include "words/words.h"

namespace {

struct HourRow {
  std::vector<std::string> texts;  // the hour texts the row accepts, in order
  std::string spanish;
  std::string english;
};

struct MinuteRow {
  std::vector<std::string> texts;  // a minute and its complement to 60 share the words
  std::string spanish;
  std::string english;
};

const std::array<HourRow, 12> HourWords = {{
    {{"1", "01", "13"}, "una", "one"},
    {{"2", "02", "14"}, "dos", "two"},
    {{"3", "03", "15"}, "tres", "three"},
    {{"4", "04", "16"}, "cuatro", "four"},
    {{"5", "05", "17"}, "cinco", "five"},
    {{"6", "06", "18"}, "seis", "six"},
    {{"7", "07", "19"}, "siete", "seven"},
    {{"8", "08", "20"}, "ocho", "eight"},
    {{"9", "09", "21"}, "nueve", "nine"},
    {{"10", "22"}, "diez", "ten"},
    {{"11", "23"}, "once", "eleven"},
    {{"12", "0", "00", "24"}, "doce", "twelve"},
}};

const std::array<MinuteRow, 31> MinuteWords = {{
    {{"00"}, "en punto", "o'clock"},
    {{"05", "55"}, "cinco", "five"},
    {{"10", "50"}, "diez", "ten"},
    {{"15", "45"}, "cuarto", "a quarter"},
    {{"20", "40"}, "veinte", "twenty"},
    {{"25", "35"}, "veinticinco", "twenty-five"},
    {{"30"}, "media", "half"},
    {{"01", "59"}, "un minuto", "one minute"},
    {{"02", "58"}, "dos minutos", "two minutes"},
    {{"03", "57"}, "tres minutos", "three minutes"},
    {{"04", "56"}, "cuatro minutos", "four minutes"},
    {{"06", "54"}, "seis minutos", "six minutes"},
    {{"07", "53"}, "siete minutos", "seven minutes"},
    {{"08", "52"}, "ocho minutos", "eight minutes"},
    {{"09", "51"}, "nueve minutos", "nine minutes"},
    {{"11", "49"}, "once minutos", "eleven minutes"},
    {{"12", "48"}, "doce minutos", "twelve minutes"},
    {{"13", "47"}, "trece minutos", "thirteen minutes"},
    {{"14", "46"}, "catorce minutos", "fourteen minutes"},
    {{"16", "44"}, "diecis\x82is minutos", "sixteen minutes"},
    {{"17", "43"}, "diecisiete minutos", "seventeen minutes"},
    {{"18", "42"}, "dieciocho minutos", "eighteen minutes"},
    {{"19", "41"}, "diecinueve minutos", "nineteen minutes"},
    {{"21", "39"}, "veinti\xA3n minutos", "twenty-one minutes"},
    {{"22", "38"}, "veintidos minutos", "twenty-two minutes"},
    {{"23", "37"}, "veintitres minutos", "twenty-three minutes"},
    {{"24", "36"}, "veinticuatro minutos", "twenty-four minutes"},
    {{"26", "34"}, "veintis\x82is minutos", "twenty-six minutes"},
    {{"27", "33"}, "veintisiete minutos", "twenty-seven minutes"},
    {{"28", "32"}, "veintiocho minutos", "twenty-eight minutes"},
    {{"29", "31"}, "veintinueve minutos", "twenty-nine minutes"},
}};

// The first row that accepts the text gives its word in the chosen language.
template <typename Rows>
std::string LookUp(const Rows& rows, const std::string& text, bool spanish) {
  for (const auto& row : rows) {
    for (const std::string& accepted : row.texts) {
      if (accepted == text) return spanish ? row.spanish : row.english;
    }
  }
  return "";
}

// The decimal digits of the value, with no blank and no leading zero. Only hour texts
// that no caller passes give a value that is not a whole number; any decimal form will
// do for them, as no such text names an hour.
std::string DecimalDigits(double value) {
  char digits[64];
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    std::snprintf(digits, sizeof digits, "%.0f", value);
  } else {
    std::snprintf(digits, sizeof digits, "%.17g", value);
  }
  return digits;
}

}  // namespace

std::string ReadTime(std::string& hour, const std::string& minute) {
  std::string linkWord;
  std::string hourWord;
  std::string minuteWord;
  bool roundMinute = false;
  std::string sentence;
  const bool spanishWords = language == "Spanish";

  // The minute is compared as text, so "5" and "" fall among the minutes to the hour.
  if (minute == "00") {
    linkWord = "";
  } else if (minute >= "01" && minute <= "30") {
    linkWord = spanishWords ? "y " : "past ";
  } else {
    hour = DecimalDigits(NumericValue(hour) + 1);
    linkWord = spanishWords ? "menos " : "to ";
  }

  hourWord = LookUp(HourWords, hour, spanishWords);
  minuteWord = LookUp(MinuteWords, minute, spanishWords);

  const double fifths = NumericValue(minute) / 5;
  if (fifths == std::floor(fifths)) roundMinute = true;
  SetColor(roundMinute ? 10 : 15);

  if (language == "English") {
    if (minuteWord == "o'clock") {
      sentence = "It's " + hourWord + " " + linkWord + minuteWord + ".";
    } else {
      sentence = "It's " + minuteWord + " " + linkWord + hourWord + ".";
    }
  } else {
    const std::string opening = hourWord == "una" ? "Es la una" : "Son las " + hourWord;
    sentence = opening + " " + linkWord + minuteWord + ".";
  }
  return sentence;
}
