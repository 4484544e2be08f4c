// The bare characters of a sentence, for comparing a typed answer with the expected one.
#include <string>

#include "words/words.h"

namespace {

// Blanks and punctuation, the Spanish inverted marks among them. Hyphens, colons, letters
// with their case and every other byte stay.
bool IsDropped(unsigned char byte) {
  switch (byte) {
    case 0x20:  // blank
    case 0x2E:  // .
    case 0x3B:  // ;
    case 0x2C:  // ,
    case 0x27:  // '
    case 0x3F:  // ?
    case 0x21:  // !
    case 0x29:  // )
    case 0x5D:  // ]
    case 0x7D:  // }
    case 0xA8:  // inverted question mark
    case 0xAD:  // inverted exclamation mark
    case 0x28:  // (
    case 0x5B:  // [
    case 0x7B:  // {
    case 0x22:  // double quotation mark
      return true;
    default:
      return false;
  }
}

}  // namespace

// Texts of any length are reduced whole; the ones the tutor compares are one typed line
// and one sentence.
std::string Gist(const std::string& text) {
  std::string result;
  const std::size_t n = text.size();
  for (std::size_t position = 0; position < n; ++position) {
    const auto byte = static_cast<unsigned char>(text[position]);
    if (!IsDropped(byte)) result += static_cast<char>(byte);
  }
  return result;
}
