// The practice mode: a random time, a key to see its reading in figures and in words,
// and a further key for the next question until Esc. Nothing is typed or counted.
//
// The mode sets no colour of its own: the first question's text, think line and figures
// come in the colour the live clock left, and everything after the first ReadTime in the
// light green that it sets.
#include <string>

#include "runtime/screen_runtime.h"
#include "shell/layout.h"
#include "shell/shell.h"
#include "texts/shared_texts.h"
#include "words/words.h"

void Practice() {
  std::string revealKey;
  std::string timeWords;
  std::string nextKey;

  // Between questions and on leaving: the question and both hint lines. The answer line
  // stays; the next think line, or the live clock's blanking of row 27, covers it.
  const auto ClearPracticeText = [] {
    SetTextCursor(kQuestionRow, kLessonColumn);
    PrintText(std::string(20, ' '), NewLine::kYes);
    SetTextCursor(kHintRow, kHintColumn);
    PrintText(std::string(20, ' '), NewLine::kYes);
    SetTextCursor(kHintRow + 1, kHintColumn);
    PrintText(std::string(20, ' '), NewLine::kYes);
  };

  for (;;) {
    ShowRandomTime();

    // Printed over whatever row 27 holds, without blanking it first.
    SetTextCursor(kWordsRow, kLessonColumn);
    if (language == "English") {
      PrintText("Think about the answer, then press a key to check it.", NewLine::kYes);
    } else {
      PrintText("Piensa en la respuesta, luego pulsa una tecla para comprobarla.", NewLine::kYes);
    }

    revealKey = WaitKeys(1);  // any key reveals, Esc included
    Borrar(kWordsRow);

    // The figures come before ReadTime, which moves the hour on for minutes past 30.
    SetTextCursor(kWordsRow, kLessonColumn);
    PrintText(hourText);
    PrintText(":");
    PrintText(minuteText);
    PrintText("   ");

    timeWords = ReadTime(hourText, minuteText);
    PrintText(timeWords);
    PrintText(std::string(25, ' '));

    SetTextCursor(kHintRow, kHintColumn);
    if (language == "English") {
      PrintText("Press ESC to stop", NewLine::kYes);
      SetTextCursor(kHintRow + 1, kHintColumn);
      PrintText("practising.");
    } else {
      PrintText("Pulsa ESC para   ", NewLine::kYes);
      SetTextCursor(kHintRow + 1, kHintColumn);
      PrintText("dejar de practicar.");
    }

    nextKey = WaitKeys(1);
    ClearPracticeText();
    if (nextKey == kEscKey) return;
  }
}
