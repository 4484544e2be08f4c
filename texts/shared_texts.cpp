/*
 * Definitions of the shared language, hour and minute texts.
 */
#include "texts/shared_texts.h"

std::string language;
std::string hourText;
std::string minuteText;
