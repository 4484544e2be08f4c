// The texts that the tutor's routines share: the language and the time on show.
#include "shell/shell.h"

std::string language;
std::string hourText;
std::string minuteText;
