// The module-level texts that the routines share. All are empty until first assigned.
#include "shell/shell.h"

std::string language;
std::string hourText;
std::string minuteText;
