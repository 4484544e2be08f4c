// Blanking a whole text row: blanks print as cells of colour 0 whatever the text colour.
#include <string>

#include "runtime/screen_runtime.h"
#include "shell/layout.h"
#include "shell/shell.h"

void Borrar(std::int16_t row) {
  SetTextCursor(row, 1);
  PrintText(std::string(kRowWidth, ' '));
}
