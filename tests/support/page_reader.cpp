#include "tests/support/page_reader.h"

#include <array>
#include <cstdint>
#include <map>

#include <gtest/gtest.h>

#include "runtime/font.h"

namespace {

using Shape = std::array<std::uint8_t, runtime::kCellHeight>;

// Which byte a shape reads as. Several bytes share the blank shape; the printable ones
// are entered first so that the first of equal shapes, ' ', is the one that is kept.
const std::map<Shape, char>& ShapeBytes() {
  static const std::map<Shape, char> shapes = [] {
    std::map<Shape, char> result;
    for (int offset = 0; offset < 256; ++offset) {
      const auto byte = static_cast<std::uint8_t>(0x20 + offset);
      Shape shape{};
      for (int y = 0; y < runtime::kCellHeight; ++y) shape[y] = runtime::Glyph(byte)[y];
      result.emplace(shape, static_cast<char>(byte));
    }
    return result;
  }();
  return shapes;
}

// A test that reads past the page has a fault of its own; say so rather than read memory
// that is not the page.
bool IsCell(int row, int column) {
  const bool inside =
      row >= 1 && row <= runtime::kTextRows && column >= 1 && column <= runtime::kTextColumns;
  if (!inside) ADD_FAILURE() << "no text cell at row " << row << ", column " << column;
  return inside;
}

int CellY(int row) {
  return (row - 1) * runtime::kCellHeight;
}

int CellX(int column) {
  return (column - 1) * runtime::kCellWidth;
}

char CellCharacter(const runtime::Page& page, int row, int column) {
  if (!IsCell(row, column)) return '?';
  if (CellColour(page, row, column) == kMixedColours) return '?';
  Shape shape{};
  for (int y = 0; y < runtime::kCellHeight; ++y) {
    for (int x = 0; x < runtime::kCellWidth; ++x) {
      if (page.Pixel(CellX(column) + x, CellY(row) + y) != 0) {
        shape[y] |= static_cast<std::uint8_t>(0x80U >> x);
      }
    }
  }
  const auto found = ShapeBytes().find(shape);
  return found == ShapeBytes().end() ? '?' : found->second;
}

}  // namespace

std::string CellText(const runtime::Page& page, int row, int column, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += CellCharacter(page, row, column + i);
  return text;
}

std::string RowText(const runtime::Page& page, int row) {
  return CellText(page, row, 1, runtime::kTextColumns);
}

int CellColour(const runtime::Page& page, int row, int column) {
  if (!IsCell(row, column)) return kNoColour;
  int colour = kNoColour;
  for (int y = 0; y < runtime::kCellHeight; ++y) {
    for (int x = 0; x < runtime::kCellWidth; ++x) {
      const int pixel = page.Pixel(CellX(column) + x, CellY(row) + y);
      if (pixel == 0) continue;
      if (colour != kNoColour && colour != pixel) return kMixedColours;
      colour = pixel;
    }
  }
  return colour;
}

bool RowIsBlank(const runtime::Page& page, int row) {
  if (!IsCell(row, 1)) return false;
  for (int y = CellY(row); y < CellY(row) + runtime::kCellHeight; ++y) {
    for (int x = 0; x < runtime::kPageWidth; ++x) {
      if (page.Pixel(x, y) != 0) return false;
    }
  }
  return true;
}
