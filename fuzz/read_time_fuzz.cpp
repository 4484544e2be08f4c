// The time in words on arbitrary hour and minute texts, in English, in Spanish, and with a
// language text that the tutor never stores.
//
// Properties: the text colour becomes 10 when the minute's value is a whole multiple of
// five, else 15, and nothing else of the page changes; an English sentence starts with
// "It's " and a Spanish one with "Es la una" or "Son las ", and each ends with "."; the
// hour text is rewritten only for a minute past the half hour, and then to the next
// hour's digits; for the texts of a real time (hour "00" to "23", minute "00" to "59") the
// sentence has 16 to 42 characters and so always fits, centred, on the words row.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/fuzz_check.h"
#include "runtime/screen_runtime.h"
#include "texts/shared_texts.h"
#include "words/words.h"

namespace {

std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

bool StartsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

bool PastTheHalfHour(const std::string& minute) {
  return minute != "00" && !(minute >= "01" && minute <= "30");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  fuzz::FreshRuntime fresh;
  switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0:
      language = "English";
      break;
    case 1:
      language = "Spanish";
      break;
    default:
      language = input.ConsumeRandomLengthString(12);
      break;
  }
  const bool realTime = input.ConsumeBool();
  std::string hour;
  std::string minute;
  if (realTime) {
    hour = TwoDigits(input.ConsumeIntegralInRange(0, 23));
    minute = TwoDigits(input.ConsumeIntegralInRange(0, 59));
  } else {
    hour = input.ConsumeRandomLengthString(24);
    minute = input.ConsumeRemainingBytesAsString();
  }
  const int startColour = input.ConsumeIntegralInRange(0, 15);
  SetColor(startColour);
  SetTextCursor(5, 9);
  const std::uint64_t changesBefore = fresh.page()->changeCount();
  const runtime::Page::Pixels pixelsBefore = fresh.page()->pixels();

  const std::string hourBefore = hour;
  const std::string sentence = ReadTime(hour, minute);

  const double fifths = NumericValue(minute) / 5;
  const int colour = fifths == std::floor(fifths) ? 10 : 15;
  FUZZ_CHECK(fresh.backend.errors().empty(), "a runtime error");
  {
    const runtime::LockedPage page = fresh.page();
    FUZZ_CHECK(page->textColour() == colour, "colour %d for minute \"%s\"", page->textColour(),
               minute.c_str());
    FUZZ_CHECK(
        page->pixels() == pixelsBefore && page->cursorRow() == 5 && page->cursorColumn() == 9,
        "the page changed (%llu changes)",
        static_cast<unsigned long long>(page->changeCount() - changesBefore));
  }

  if (language == "English") {
    FUZZ_CHECK(StartsWith(sentence, "It's "), "English sentence \"%s\"", sentence.c_str());
  } else {
    FUZZ_CHECK(StartsWith(sentence, "Es la una") || StartsWith(sentence, "Son las "),
               "Spanish sentence \"%s\"", sentence.c_str());
  }
  FUZZ_CHECK(!sentence.empty() && sentence.back() == '.', "sentence \"%s\"", sentence.c_str());

  if (!PastTheHalfHour(minute)) {
    FUZZ_CHECK(hour == hourBefore, "hour \"%s\" became \"%s\" for minute \"%s\"",
               hourBefore.c_str(), hour.c_str(), minute.c_str());
  } else if (const double next = NumericValue(hourBefore) + 1;
             next == std::floor(next) && std::fabs(next) < 1e15) {
    FUZZ_CHECK(hour == std::to_string(static_cast<long long>(next)),
               "hour \"%s\" became \"%s\" for minute \"%s\"", hourBefore.c_str(), hour.c_str(),
               minute.c_str());
  }
  if (realTime && (language == "English" || language == "Spanish")) {
    FUZZ_CHECK(sentence.size() >= 16 && sentence.size() <= 42, "%zu characters: \"%s\"",
               sentence.size(), sentence.c_str());
  }
  return 0;
}
