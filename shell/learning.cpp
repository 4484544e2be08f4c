// The learning mode: turn after turn a random time, the rules panel, the typed answer after
// a printed opening, the correct sentence, the verdict (a tone when wrong) and the score,
// until Esc after a verdict. The score lasts for one visit only.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "runtime/screen_runtime.h"
#include "shell/check_answer.h"
#include "shell/layout.h"
#include "shell/shell.h"
#include "texts/shared_texts.h"
#include "words/words.h"

namespace {

struct PanelLine {
  int row;
  const char* text;  // 20 cells, trailing blanks included
};

constexpr std::array<PanelLine, 12> kEnglishPanel{{
    {12, "Write the minutes.  "},
    {13, "- If it is zero,    "},
    {14, "  write the hour.   "},
    {15, "- It if is 15,      "},
    {16,
     "  write \xAE"
     "a quarter\xAF."},
    {17, "- If it is 30,      "},
    {18,
     "  write \xAE"
     "half\xAF.     "},
    {20, "Add PAST or TO.     "},
    {22, "Write the number    "},
    {23, "of the hour.        "},
    {24, "If minutes is zero, "},
    {25, "write \xAEo'clock\xAF.    "},
}};

constexpr std::array<PanelLine, 13> kSpanishPanel{{
    {12, "Escribe el n\xA3mero de"},
    {13, "las horas.          "},
    {15, "Escribe Y o MENOS   "},
    {16, "(excepto si es una  "},
    {17, "hora en punto).     "},
    {19, "Escribe el n\xA3mero de"},
    {20, "de los minutos.     "},
    {21, "- Si es 0,          "},
    {22, "  escribe EN PUNTO. "},
    {23, "- Si es 15 o 45,    "},
    {24, "  escribe CUARTO.   "},
    {25, "- Si es 30,         "},
    {26, "  escribe MEDIA.    "},
}};

// English in light grey; Spanish in whatever colour is in force.
void ShowInstructions() {
  const bool english = language == "English";
  if (english) SetColor(7);
  const std::span<const PanelLine> panel = english ? std::span<const PanelLine>(kEnglishPanel)
                                                   : std::span<const PanelLine>(kSpanishPanel);
  for (const PanelLine& line : panel) {
    SetTextCursor(line.row, kPanelColumn);
    PrintText(line.text, NewLine::kYes);
  }
}

// The Spanish sentence opens "Es la una" when its hour word is "una": one o'clock up to
// half past, and the minutes before one, which are said from twelve. Worked out from the
// texts, since ReadTime would move hourText on and set the colour.
bool SaysOneOClock() {
  return (hourText == "01" && minuteText >= "00" && minuteText <= "30") ||
         (hourText == "12" && minuteText >= "31" && minuteText <= "59");
}

constexpr int kBlankedColumns = 30;

// The 30 blanks that clear the answer line reach only so far: the part of the last answer
// right of them would read as the tail of the next one, or stay under the live clock.
// Only cells the answer covered are blanked (the ring's lowest pixels lie on this row).
void BlankAnswerTail(const std::string& answerText) {
  const int lastColumn = kLessonColumn - 1 + static_cast<int>(answerText.size());
  if (lastColumn <= kBlankedColumns) return;
  SetTextCursor(kAnswerRow, kBlankedColumns + 1);
  PrintText(std::string(static_cast<std::size_t>(lastColumn - kBlankedColumns), ' '));
}

// On entry answerText holds the last turn's answer, which goes.
void AskAnswer(std::string& answerPrefix, std::string& answerText) {
  // Also blanks the question just printed: none shows during the entry.
  for (int row = kQuestionRow; row <= kAnswerRow; ++row) {
    SetTextCursor(row, 1);
    PrintText(std::string(kBlankedColumns, ' '), NewLine::kYes);
  }
  BlankAnswerTail(answerText);

  if (language == "English") {
    answerPrefix = "It's ";
  } else {
    answerPrefix = SaysOneOClock() ? "Es la " : "Son las ";
  }
  SetTextCursor(kAnswerRow, kLessonColumn);
  PrintText(answerPrefix);

  // The echo stays on row 26 and short of the panel, block cursor included: a longer line
  // would wrap onto the rows below and, past row 29, scroll the clock picture up.
  const auto firstEcho = kLessonColumn + static_cast<int>(answerPrefix.size());
  const auto maxLength = static_cast<std::size_t>(kPanelColumn - 1 - firstEcho);
  answerText = answerPrefix + InputLine(maxLength);
}

// On leaving: the panel of either language, the answer line, the correct sentence with the
// bar's first cell, and the verdict with the figures. The live clock pass that follows
// blanks the rest of row 27.
void ClearLearningScreen() {
  for (int row = kPanelFirstRow; row <= kPanelLastRow; ++row) {
    SetTextCursor(row, kPanelColumn);
    PrintText(std::string(20, ' '), NewLine::kYes);
  }
  SetTextCursor(kAnswerRow, 1);
  PrintText(std::string(kBlankedColumns, ' '), NewLine::kYes);
  SetTextCursor(kWordsRow, 1);
  PrintText(std::string(kPanelColumn, ' '), NewLine::kYes);
  Borrar(kVerdictRow);
}

}  // namespace

void Learning() {
  std::int16_t rightCount = 0;
  std::int16_t answerCount = 0;
  std::string answerPrefix;
  std::string answerText;
  std::string correctText;
  std::string key;

  for (;;) {
    ShowRandomTime();
    ShowInstructions();
    AskAnswer(answerPrefix, answerText);
    CheckAnswer(answerText, correctText, rightCount, answerCount);

    key = WaitKeys(1);
    if (key == kEscKey) {
      BlankAnswerTail(answerText);
      ClearLearningScreen();
      return;
    }
    // The correct sentence and the verdict go; the bar from column 60 and the figures
    // right of column 62 stay.
    SetTextCursor(kWordsRow, 1);
    PrintText(std::string(55, ' '));
    SetTextCursor(kVerdictRow, 1);
    PrintText(std::string(62, ' '));
  }
}
