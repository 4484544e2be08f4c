#include "shell/check_answer.h"

#include <algorithm>
#include <limits>

#include "runtime/screen_runtime.h"
#include "shell/layout.h"
#include "shell/shell.h"
#include "texts/shared_texts.h"
#include "words/words.h"

namespace {

constexpr char kShade = '\xB0';  // the light-shade cell of the score bar
constexpr int kBarCells = 20;

// A count's digits with a blank on either side.
std::string WithBlanks(std::int16_t count) {
  std::string text(1, ' ');
  text += std::to_string(count);
  text += ' ';
  return text;
}

// From the 22nd answer on, the 20 cells show the share of right answers, so the bar never
// runs past column 80; up to 21 each answer has its own cell.
void ShowScore(std::int16_t rightCount, std::int16_t answerCount) {
  SetColor(9);
  SetTextCursor(kBarRow, kPanelColumn);
  PrintText(std::string(kBarCells, kShade));

  const bool proportional = answerCount > kBarCells + 1;
  int rightCells = rightCount;
  int wrongCells = answerCount - rightCount;
  if (proportional) {
    rightCells = ToInteger16(static_cast<double>(kBarCells) * rightCount / answerCount);
    wrongCells = kBarCells - rightCells;
  }
  SetTextCursor(kBarRow, kPanelColumn);
  SetColor(10);
  PrintText(std::string(static_cast<std::size_t>(rightCells), kShade));
  SetColor(4);
  PrintText(std::string(static_cast<std::size_t>(wrongCells), kShade));
  if (proportional) {
    // The 21st answer's cell, right of the frame.
    SetTextCursor(kBarRow, kPanelColumn + kBarCells);
    PrintText(" ");
  }

  SetColor(15);
  const std::string rightFigures = WithBlanks(rightCount);
  const std::string answerFigures = WithBlanks(answerCount);
  const auto width = static_cast<int>(rightFigures.size() + 1 + answerFigures.size());
  // Too wide for column 67 once both counts pass 9,999, they end at column 80, not on row 29.
  SetTextCursor(kFiguresRow, std::min(kFiguresColumn, kRowWidth + 1 - width));
  PrintText(rightFigures);
  PrintText("/");
  PrintText(answerFigures);
}

// The counts only grow; they stop at the largest 16-bit value rather than turn negative.
void CountOne(std::int16_t& count) {
  if (count < std::numeric_limits<std::int16_t>::max()) ++count;
}

}  // namespace

void CheckAnswer(const std::string& answerText, std::string& correctText, std::int16_t& rightCount,
                 std::int16_t& answerCount) {
  correctText = ReadTime(hourText, minuteText);
  SetTextCursor(kWordsRow, kLessonColumn);
  SetColor(3);
  PrintText(correctText, NewLine::kYes);

  // Blanks and punctuation do not count; letter case does.
  const bool right = Gist(correctText) == Gist(answerText);
  SetTextCursor(kVerdictRow, kLessonColumn);
  if (right) {
    if (language == "English") {
      PrintText("Exactly! Press ESC to exit, any other key to continue.");
    } else {
      PrintText(
          "\xAD"
          "Exacto! Pulsa ESC para salir, otra tecla para seguir.");
    }
    CountOne(rightCount);
  } else {
    if (language == "English") {
      PrintText("Sorry, that's not right. Check the correct answer, please. ");
    } else {
      PrintText("Lo siento, no es correcto. Comprueba la respuesta correcta.");
    }
    PlayTone(500, 3);
  }
  CountOne(answerCount);
  ShowScore(rightCount, answerCount);
}
