// The texts the program's routines share: the language of the tutor and the time on show.
// They sit below the time in words, the clock display and the shell, so each of those can
// read them without reaching up into another.
#pragma once

#include <string>

// Module-level texts shared by the routines (code page 437). All are empty until first
// assigned.
extern std::string language;    // "English" or "Spanish"
extern std::string hourText;    // the hour of the time on show
extern std::string minuteText;  // the minute of the time on show
