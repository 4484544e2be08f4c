// The tutor's shell and lessons: start-up and the main key loop, the live clock pass,
// the menu, the random question and the practice and learning modes.
#pragma once

#include <cstdint>
#include <string>

// The key that Esc gives, as ReadKey, WaitKeys and Clock return it.
inline constexpr char kEscKey[] = "\x1B";

// The entry routine: prepares the page and runs the main key loop; never returns.
[[noreturn]] void MainRoutine();

// Live clock passes, once a second, until a pass has read a key; returns that key.
std::string Clock(const std::string& displayMode);

// Blanks a whole text row; the cursor is left at its column 80 with a new line pending.
void Borrar(std::int16_t row);

// The one-word menu ("Initial") or the full menu in the current language.
void ShowMenu(const std::string& menuKind);

// Draws a random time, shows it on both clocks and prints the question.
void ShowRandomTime();

// The practice mode, until Esc after an answer.
void Practice();

// The learning mode, until Esc after a verdict.
void Learning();
