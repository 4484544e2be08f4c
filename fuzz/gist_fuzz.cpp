// The answer normaliser on arbitrary texts.
//
// Properties: the result is the text with exactly the blanks and punctuation of the
// judged answers removed (16 byte values, the Spanish inverted marks among them) and
// every other byte kept in order; reducing twice changes nothing more; the reduction of
// two texts joined is the two reductions joined.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "words/words.h"

namespace {

const std::string kDropped = std::string(" .;,'?!)]}([{\"") + "\xA8\xAD";

// The text without the dropped bytes, as a person would strike them out.
std::string StruckOut(const std::string& text) {
  std::string kept;
  for (const char c : text) {
    if (kDropped.find(c) == std::string::npos) kept += c;
  }
  return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FUZZ_CHECK(kDropped.size() == 16, "the list of dropped bytes has %zu", kDropped.size());
  FuzzedDataProvider input(data, size);
  const std::string first = input.ConsumeRandomLengthString(size);
  const std::string second = input.ConsumeRemainingBytesAsString();

  const std::string reduced = Gist(first);
  FUZZ_CHECK(reduced == StruckOut(first), "%zu bytes reduced to %zu, not %zu", first.size(),
             reduced.size(), StruckOut(first).size());
  FUZZ_CHECK(Gist(reduced) == reduced, "a second reduction changed the text");
  FUZZ_CHECK(Gist(first + second) == reduced + Gist(second),
             "the reduction of joined texts is not the joined reductions");
  return 0;
}
