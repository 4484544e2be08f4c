// The operations on which every routine of the tutor stands: the 640x480 page with its
// text and graphics, the keyboard, the clock, chance, the tone and the end of a run.
//
// This is the only runtime header that words/, display/ and shell/ include. No window,
// thread or sound device shows in it; a backend installed at start-up (the SDL window in
// the program, a headless one in tests) stands behind it.
//
// Every operation is for the program thread only, and none is re-entrant: one at a time,
// never from another thread nor from inside another operation. The one exception is the
// headless backend's hook that a test runs while an operation waits (onSleep): it may call
// the operations that neither wait nor take a key. The page is shared with
// the window's presenter under a lock that an operation holds only while it uses the page,
// never across a wait. ReadKey, WaitKeys, InputLine and EndProgram are the one consumer of
// the key queue, which the window's event loop fills.
//
// Operations that reject their arguments do nothing and raise runtime error 5
// ("Illegal function call"), reported with the source line of the calling statement.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The source line of the statement that called an operation, taken as a defaulted last
// argument so that call sites stay plain. (The builtin works with every compiler we use,
// where std::source_location does not yet.)
class SourceLine {
 public:
  static constexpr SourceLine current(unsigned line = __builtin_LINE()) { return SourceLine(line); }
  constexpr unsigned line() const { return line_; }

 private:
  constexpr explicit SourceLine(unsigned line) : line_(line) {}
  unsigned line_;
};

// A point on the page in pixels: (0, 0) top left, x to the right, y downward.
struct Point {
  int x = 0;
  int y = 0;
};

// ---------------------------------------------------------------------------------------
// Screen page

// Mode 12 starts a new 640x480 page of 16 colours: every pixel colour 0, text cursor at
// row 1, column 1, text colour 15, text scroll region rows 1 to 29, pen at (320, 240),
// macro turn 0 and drawing colour 15. Any other mode is error 5 and changes nothing.
void SetScreenMode(int mode, SourceLine where = SourceLine::current());

// ---------------------------------------------------------------------------------------
// Text output

// Row 1 to 29 or exactly 30, column 1 to 80; anything else is error 5 and leaves the
// cursor. Cancels a pending new line.
void SetTextCursor(int row, int column, SourceLine where = SourceLine::current());

// Foreground 0 to 15, else error 5. Lasts until the next SetColor or SetScreenMode; nothing
// else changes it.
void SetColor(int foreground, SourceLine where = SourceLine::current());

enum class NewLine { kNo, kYes };

// Prints the text at the cursor, each byte one 8x16 cell in the text colour on colour 0.
// Before the text, when the cursor is not at column 1, no new line is pending and the
// text would run past column 80, a new line is started. A new line below row 29 scrolls
// rows 1 to 29 (pixels included) up by one text row; row 30 never scrolls.
void PrintText(const std::string& text, NewLine newLine = NewLine::kNo);

// ---------------------------------------------------------------------------------------
// Graphics. Everything is clipped to the page. SetPixel, DrawLine, DrawCircle and
// FloodFill make their colour the page's drawing colour; none changes the text colour.
// A colour outside 0 to 15 is error 5.

// Sets one pixel; the pen goes to the point.
void SetPixel(int colour, Point point, SourceLine where = SourceLine::current());

enum class LineKind { kLine, kBox, kFilledBox };

// A line covers both ends and one pixel per step along its longer axis (8-connected).
// A box (outline or filled) spans both corners, whichever comes first. The pen goes to
// the second point.
void DrawLine(int colour, LineKind kind, Point from, Point to,
              SourceLine where = SourceLine::current());

// The closed, 8-connected outline of an ellipse about the centre; with an aspect above 1
// the vertical half-axis is the radius and the horizontal one radius / aspect, otherwise
// the horizontal half-axis is the radius and the vertical one radius * aspect. The same
// arguments always set the same pixels. The pen goes to the centre.
void DrawCircle(int colour, Point centre, double radius, double aspect,
                SourceLine where = SourceLine::current());

// Four-neighbour fill from the seed up to the border colour, over every other colour.
// A seed on the border colour paints nothing. The pen goes to the seed.
void FloodFill(int fillColour, int borderColour, Point seed,
               SourceLine where = SourceLine::current());

// Interprets a drawing macro: "TA" absolute turn (degrees counter-clockwise), "C" colour,
// "N" draw without moving, "U" a line upward in the turned frame (length 1 by default).
// A number may be "=" followed by a VariableReference. Letters in either case; blanks,
// tabs and ";" between commands are skipped. A malformed text is error 5 and draws
// nothing. The turn and colour stay on the page afterwards.
void DrawMacro(const std::string& commands, SourceLine where = SourceLine::current());

// A 16-bit signed integer that drawing macros can name. It is registered for as long as
// it lives, so a reference to it can never reach memory that is gone: once the variable
// has ended, its reference is an unknown locator (error 5).
class MacroVariable {
 public:
  MacroVariable();
  ~MacroVariable();
  MacroVariable(const MacroVariable&) = delete;
  MacroVariable& operator=(const MacroVariable&) = delete;

  MacroVariable& operator=(std::int16_t value) {
    value_ = value;
    return *this;
  }
  operator std::int16_t() const { return value_; }

  std::uint16_t locator() const { return locator_; }

 private:
  std::int16_t value_ = 0;
  std::uint16_t locator_ = 0;
};

// The type code of a 16-bit signed integer, the only kind of variable a reference names.
inline constexpr int kInteger16TypeCode = 2;

// Three bytes: the type code (kInteger16TypeCode, the only one supported) and the
// variable's locator, low byte first. Another type code is error 5 and gives "".
std::string VariableReference(int typeCode, const MacroVariable& variable,
                              SourceLine where = SourceLine::current());

// ---------------------------------------------------------------------------------------
// Keyboard. All keys come from one queue of at most 15 waiting keys; a key pressed while
// 15 wait is lost. A key with a character is its code-page-437 byte; a key without one
// (arrows, function keys) is a NUL byte and its PC scan code.

// Never waits: the oldest waiting key, or "" when none waits. Nothing is echoed.
std::string ReadKey();

// Waits for one key (woken as it comes) and returns its first byte as a one-byte text:
// the character, or NUL for a key without one. Nothing is echoed. Count must be 1.
std::string WaitKeys(int count = 1, SourceLine where = SourceLine::current());

inline constexpr std::size_t kUnlimitedLine = static_cast<std::size_t>(-1);

// Reads one line typed at the text cursor, echoed in the text colour, up to the Enter that
// ends it (not part of the line), then starts a new line. While it waits for a key, the
// cell at the text cursor shows a block cursor (inverted with the text colour); keys typed
// ahead are taken at once. Backspace takes back the last character, putting the page back
// as it was when the entry began and printing the shorter line again, so nothing from
// before the entry is erased. Tab adds blanks up to the next multiple of 8 characters of
// the line. Codes 7, 10 to 12 and 28 to 31 and keys without a character are ignored; any
// other byte, Esc included, is kept and echoed as its glyph. At most maxLength characters
// are kept: further ones, and a Tab's blanks past it, are left out.
std::string InputLine(std::size_t maxLength = kUnlimitedLine);

// ---------------------------------------------------------------------------------------
// Clock and chance

// The clock's tick: the step of SecondsSinceMidnight and the unit of PlayTone's durations.
inline constexpr double kTicksPerSecond = 18.2;

// The local time of day as "HH:MM:SS" (24-hour), read afresh at every call.
std::string TimeOfDayString();

// Seconds since local midnight in steps of 1/18.2 second.
float SecondsSinceMidnight();

// For a routine polling TimeOfDayString for the change of its seconds: sleeps until about
// a millisecond before the seconds next change, or a fraction of a millisecond when the
// change is nearer, and not at all when the seconds changed after the caller's last
// reading (it has not seen the change yet), so that polling neither spins nor sees the
// change late.
void PauseForClock();

// Sets the generator's state from the seed; the values drawn next depend on it.
void SeedRandom(float seed);

// The next value r of the generator, 0 <= r < 1. Every run starts from the same state
// until the first SeedRandom.
float RandomUnit();

// ---------------------------------------------------------------------------------------
// Sound and end

// Queues a tone (a triangle wave) after any sound still playing and returns at once; a tone
// queued while 16 are playing or waiting is dropped. Silent when there is no audio device,
// or before it has opened.
void PlayTone(int frequency_hz, double duration_ticks);

// Shows "Press any key to continue" on row 30 in the text colour, discards waiting keys,
// waits (woken as it comes) for a new key and ends the process with status 0.
[[noreturn]] void EndProgram();

// ---------------------------------------------------------------------------------------
// Values of texts, as the tutor reads numbers in its texts.

// The decimal number at the start of a text: blanks are skipped, leading zeros change
// nothing, reading stops at the first character that cannot continue the number; an
// empty text or one that does not start with a number is 0.
double NumericValue(const std::string& text);

// Rounds to the nearest integer, a half going to the even neighbour.
double RoundHalfEven(double value);

// Converts to a 16-bit integer as an assignment does: rounded halves to even; a value
// outside -32768 to 32767 is error 6 ("Overflow") and gives 0.
std::int16_t ToInteger16(double value, SourceLine where = SourceLine::current());
