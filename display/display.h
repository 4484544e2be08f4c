// The clock display: the static clock picture, the hands of the analogue clock and the
// four seven-segment digits of the digital clock.
#pragma once

#include <cstdint>
#include <string>

// Draws, once on a fresh page with the pen at its centre, the bezel ring with its twelve
// shaded sectors, the light-grey dial, the four empty digit cells and the colon.
void DrawClock();

// Repaints the dial and draws the hour and minute hands and, unless the seconds text is
// exactly "nada", the second hand. Never changes the texts.
void ShowTime(const std::string& hourText, const std::string& minuteText,
              const std::string& secondText);

// Gives a one-character text a leading "0" in the caller's variable, then lights the four
// cells from the first two characters of each text (a non-digit shows as 0).
void ShowTimeDigital(std::string& hourText, std::string& minuteText);

// Repaints the seven segments of the cell whose top segment holds (x, y) for a digit 0
// to 9; any other digit leaves the cell alone.
void ChangeDigit(std::int16_t digit, std::int16_t x, std::int16_t y);
