// Reading the page back as a person would: the characters and colours of text cells.
#pragma once

#include <string>

#include "runtime/page.h"

// Colour of a cell with no lit pixel, and of one whose lit pixels differ in colour.
inline constexpr int kNoColour = -1;
inline constexpr int kMixedColours = -2;

// The characters of count cells of a row from the column on, each cell matched against
// the font's glyphs in whatever single colour it is lit on colour 0: a blank cell reads
// as ' ' (never as the blank-looking 0x00 or 0xFF), a cell that is no glyph as '?'.
std::string CellText(const runtime::Page& page, int row, int column, int count);

// All 80 cells of a row.
std::string RowText(const runtime::Page& page, int row);

// The colour of the lit pixels of a cell, kNoColour or kMixedColours.
int CellColour(const runtime::Page& page, int row, int column);

// True when every pixel of the text row has colour 0.
bool RowIsBlank(const runtime::Page& page, int row);
