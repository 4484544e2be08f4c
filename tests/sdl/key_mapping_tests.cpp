// Window events in, the keys the program's queue receives out.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "runtime/sdl/key_mapping.h"

namespace {

using runtime::sdl::KeyMapping;

SDL_Event Press(SDL_Keycode sym, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN, Uint16 mod = 0,
                Uint32 type = SDL_KEYDOWN) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = sym;
  event.key.keysym.scancode = scancode;
  event.key.keysym.mod = mod;
  return event;
}

// A press that the system repeats while the key is held.
SDL_Event Repeated(SDL_Event event) {
  event.key.repeat = 1;
  return event;
}

SDL_Event Text(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
  return event;
}

// The queued keys as the program would read them, one after the other, for events that
// came in this order.
std::string Queued(std::initializer_list<SDL_Event> events, bool rightAltIsAltGr = false) {
  KeyMapping mapping;
  mapping.SetRightAltIsAltGr(rightAltIsAltGr);
  std::string bytes;
  for (const SDL_Event& event : events) {
    for (const runtime::Key& key : mapping.KeysFor(event)) bytes += key.Text();
  }
  return bytes;
}

SDL_Event UserEvent() {
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  return event;
}

std::string Scan(std::uint8_t code) {
  return std::string{'\0', static_cast<char>(code)};
}

struct MappingCase {
  const char* name;
  SDL_Event event;
  std::string bytes;
};

// Test names already tell the cases apart.
void PrintTo(const MappingCase& c, std::ostream* os) {
  *os << c.name;
}

const MappingCase kCases[] = {
    {"LowerCaseLetter", Text("a"), "a"},
    {"UpperCaseLetter", Text("A"), "A"},
    {"Blank", Text(" "), " "},
    {"Digit", Text("7"), "7"},
    {"EAcute", Text("\xC3\xA9"), "\x82"},
    {"NTilde", Text("\xC3\xB1"), "\xA4"},
    {"InvertedQuestion", Text("\xC2\xBF"), "\xA8"},
    {"EuroSignLacksByte", Text("\xE2\x82\xAC"), ""},
    {"EmojiLacksByte", Text("\xF0\x9F\x98\x80"), ""},
    {"MalformedUtf8Dropped", Text("\xC3x"), "x"},
    {"SeveralCharactersInOrder", Text("s\xC3\xAD!"), "s\xA1!"},
    {"ControlCharacterTextDropped", Text("\r"), ""},
    {"Escape", Press(SDLK_ESCAPE), "\x1b"},
    {"Enter", Press(SDLK_RETURN), "\r"},
    {"KeypadEnter", Press(SDLK_KP_ENTER), "\r"},
    {"Backspace", Press(SDLK_BACKSPACE), "\b"},
    {"Tab", Press(SDLK_TAB), "\t"},
    {"Up", Press(SDLK_UP), Scan(72)},
    {"Down", Press(SDLK_DOWN), Scan(80)},
    {"Left", Press(SDLK_LEFT), Scan(75)},
    {"Right", Press(SDLK_RIGHT), Scan(77)},
    {"Home", Press(SDLK_HOME), Scan(71)},
    {"End", Press(SDLK_END), Scan(79)},
    {"PageUp", Press(SDLK_PAGEUP), Scan(73)},
    {"PageDown", Press(SDLK_PAGEDOWN), Scan(81)},
    {"Insert", Press(SDLK_INSERT), Scan(82)},
    {"Delete", Press(SDLK_DELETE), Scan(83)},
    {"F1", Press(SDLK_F1), Scan(59)},
    {"F10", Press(SDLK_F10), Scan(68)},
    {"F11", Press(SDLK_F11), Scan(133)},
    {"F12", Press(SDLK_F12), Scan(134)},
    {"KeypadUpWithoutNumLock", Press(SDLK_KP_8, SDL_SCANCODE_KP_8), Scan(72)},
    {"KeypadDigitWithNumLockComesAsText", Press(SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM), ""},
    {"ControlLetter", Press(SDLK_j, SDL_SCANCODE_J, KMOD_LCTRL), "\n"},
    // Alt with a letter types no character, as on the PC keyboard: NUL and the scan code.
    {"AltLetter", Press(SDLK_s, SDL_SCANCODE_S, KMOD_LALT), Scan(31)},
    {"RightAltLetter", Press(SDLK_p, SDL_SCANCODE_P, KMOD_RALT), Scan(25)},
    {"ShiftAltLetter", Press(SDLK_l, SDL_SCANCODE_L, KMOD_LALT | KMOD_LSHIFT), Scan(38)},
    {"ControlAltLetter", Press(SDLK_q, SDL_SCANCODE_Q, KMOD_RCTRL | KMOD_RALT), Scan(16)},
    {"AltFirstAndLastLetters", Press(SDLK_a, SDL_SCANCODE_A, KMOD_LALT), Scan(30)},
    {"AltZ", Press(SDLK_z, SDL_SCANCODE_Z, KMOD_LALT), Scan(44)},
    {"AltDigitIsLeftToText", Press(SDLK_1, SDL_SCANCODE_1, KMOD_LALT), ""},
    {"HeldArrowRepeats", Repeated(Press(SDLK_UP)), Scan(72)},
    {"HeldBackspaceRepeats", Repeated(Press(SDLK_BACKSPACE)), "\b"},
    // A letter's press gives nothing: its character comes with the text input.
    {"LetterPressAlone", Press(SDLK_a, SDL_SCANCODE_A), ""},
    {"ShiftedLetterPressAlone", Press(SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT), ""},
    {"ShiftAlone", Press(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT), ""},
    {"ControlAlone", Press(SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_LCTRL), ""},
    {"Release", Press(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0, SDL_KEYUP), ""},
    {"ReleaseOfArrow", Press(SDLK_UP, SDL_SCANCODE_UP, 0, SDL_KEYUP), ""},
};

class KeyMappingTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(KeyMappingTest, QueuesBytes) {
  EXPECT_EQ(Queued({GetParam().event}), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Events, KeyMappingTest, ::testing::ValuesIn(kCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The window sends a press and then its text: the text of a press that gave a key is the
// same press and goes, whatever non-keyboard event comes between; other text stays.
TEST(KeyMappingTest, APressThatGaveAKeyGivesNoTextToo) {
  const SDL_Event altS = Press(SDLK_s, SDL_SCANCODE_S, KMOD_LALT);
  const SDL_Event releaseS = Press(SDLK_s, SDL_SCANCODE_S, KMOD_LALT, SDL_KEYUP);
  EXPECT_EQ(Queued({altS, Text("s")}), Scan(31));
  EXPECT_EQ(Queued({altS, UserEvent(), Text("s")}), Scan(31));
  EXPECT_EQ(Queued({altS, Text("s"), releaseS, Text("s")}), Scan(31) + "s");
  EXPECT_EQ(Queued({altS, releaseS, Text("s")}), Scan(31) + "s");
  EXPECT_EQ(Queued({Press(SDLK_s, SDL_SCANCODE_S), Text("s")}), "s");
}

// A press and the text that came with it, under a layout whose Right Alt is AltGr or Alt.
struct LayoutCase {
  const char* name;
  bool rightAltIsAltGr;
  SDL_Event press;
  const char* text;  // none when null
  std::string bytes;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.name;
}

constexpr bool kAltGr = true;
constexpr bool kPlainAlt = false;

const LayoutCase kLayoutCases[] = {
    // AltGr picks the key's further character, which is typed as any other.
    {"AltGrE", kAltGr, Press(SDLK_e, SDL_SCANCODE_E, KMOD_RALT), "\xC3\xA9", "\x82"},
    {"AltGrU", kAltGr, Press(SDLK_u, SDL_SCANCODE_U, KMOD_RALT), "\xC3\xBA", "\xA3"},
    {"AltGrN", kAltGr, Press(SDLK_n, SDL_SCANCODE_N, KMOD_RALT), "\xC3\xB1", "\xA4"},
    {"ShiftAltGrE", kAltGr, Press(SDLK_e, SDL_SCANCODE_E, KMOD_RALT | KMOD_LSHIFT), "\xC3\x89",
     "\x90"},
    {"AltGrLetterWithoutText", kAltGr, Press(SDLK_h, SDL_SCANCODE_H, KMOD_RALT), nullptr, ""},
    {"AltGrTextLackingByte", kAltGr, Press(SDLK_e, SDL_SCANCODE_E, KMOD_RALT), "\xE2\x82\xAC", ""},
    // Keys without text, Control with a letter and Left Alt keep their meaning under AltGr.
    {"AltGrKeyWithoutText", kAltGr, Press(SDLK_F5, SDL_SCANCODE_F5, KMOD_RALT), nullptr, Scan(63)},
    {"AltGrArrow", kAltGr, Press(SDLK_UP, SDL_SCANCODE_UP, KMOD_RALT), nullptr, Scan(72)},
    {"ControlAltGrLetter", kAltGr, Press(SDLK_q, SDL_SCANCODE_Q, KMOD_LCTRL | KMOD_RALT),
     "\xC3\xA4", "\x11"},
    {"LeftAltLetterUnderAltGr", kAltGr, Press(SDLK_s, SDL_SCANCODE_S, KMOD_LALT), "s", Scan(31)},
    {"LeftAltWithAltGrLetter", kAltGr, Press(SDLK_s, SDL_SCANCODE_S, KMOD_LALT | KMOD_RALT),
     "\xC3\x9F", Scan(31)},
    // Where Right Alt is a plain Alt, it is Alt's rule: no character.
    {"PlainRightAltLetter", kPlainAlt, Press(SDLK_s, SDL_SCANCODE_S, KMOD_RALT), "s", Scan(31)},
    {"PlainRightAltE", kPlainAlt, Press(SDLK_e, SDL_SCANCODE_E, KMOD_RALT), "e", Scan(18)},
};

class KeyMappingLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(KeyMappingLayoutTest, QueuesBytes) {
  const LayoutCase& c = GetParam();
  const std::string bytes = c.text == nullptr ? Queued({c.press}, c.rightAltIsAltGr)
                                              : Queued({c.press, Text(c.text)}, c.rightAltIsAltGr);
  EXPECT_EQ(bytes, c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Layouts, KeyMappingLayoutTest, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(KeyMappingTest, KeysWithoutCharacterAreTwoBytesEach) {
  const std::vector<runtime::Key> keys = KeyMapping().KeysFor(Press(SDLK_F5));
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].length, 2);
  EXPECT_EQ(keys[0].bytes[1], 63);
}

}  // namespace
