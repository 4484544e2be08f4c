// The menu of key commands in the upper left corner: the one word shown at start-up, or
// the full menu in the current language.
#include <array>
#include <string>

#include "runtime/screen_runtime.h"
#include "shell/shell.h"
#include "texts/shared_texts.h"

namespace {

constexpr int kFirstRow = 3;
constexpr int kColumn = 3;
constexpr int kKeyColour = 2;
constexpr int kWordColour = 7;

struct MenuRow {
  const char* key;
  const char* rest;
};

// Each row is as wide in both languages, so switching leaves nothing of the other behind;
// the stop row's difference is made up by the blank after the English "ESC".
constexpr std::array<MenuRow, 6> kEnglishRows{{
    {"E", "nglish / Spanish / both  "},
    {"C", "lock only"},
    {"T", "ime & clock"},
    {"L", "earning"},
    {"P", "ractice"},
    {"S", "top / "},
}};
constexpr std::array<MenuRow, 6> kSpanishRows{{
    {"E", "spa\xA4ol / ingl\x82s / los dos"},
    {"R", "eloj solo"},
    {"H", "ora y reloj"},
    {"A", "prender"},
    {"P",
     "r\xA0"
     "ctica"},
    {"S", "alir / "},
}};

}  // namespace

void ShowMenu(const std::string& menuKind) {
  if (menuKind == "Initial") {
    SetTextCursor(kFirstRow, kColumn);
    SetColor(kKeyColour);
    PrintText("M");
    SetColor(kWordColour);
    PrintText("enu", NewLine::kYes);
    return;
  }
  const bool english = language == "English";
  const std::array<MenuRow, 6>& rows = english ? kEnglishRows : kSpanishRows;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const bool last = i + 1 == rows.size();
    SetTextCursor(kFirstRow + static_cast<int>(i), kColumn);
    SetColor(kKeyColour);
    PrintText(rows[i].key);
    SetColor(kWordColour);
    PrintText(rows[i].rest, last ? NewLine::kNo : NewLine::kYes);
  }
  // "ESC" continues the stop row where its word ended.
  SetColor(kKeyColour);
  PrintText(english ? "ESC " : "ESC", NewLine::kYes);
}
