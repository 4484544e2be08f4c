// Time in words: the sentence that says a time in English or Spanish, and the reduction
// of a sentence to its bare characters for judging a typed answer.
#pragma once

#include <string>

// Says the time in the current language and sets the text colour it is shown in: 10 when
// the minute is a multiple of five, else 15. For a minute past the half hour the caller's
// hour text becomes the next hour ("03" becomes "4"), with no wrap-around.
std::string ReadTime(std::string& hour, const std::string& minute);

// The text without blanks and punctuation (16 bytes, the Spanish inverted marks among
// them); everything else stays, in order, case and hyphens included.
std::string Gist(const std::string& text);
