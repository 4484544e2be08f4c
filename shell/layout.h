// Where the shell's texts stand on the page's text rows. What one routine prints another
// often blanks (the live clock blanks what a lesson leaves, a question blanks the time of
// day), so each place is named once here.
#pragma once

inline constexpr int kRowWidth = 80;  // the columns of a text row

// The time of day, printed by the live clock and blanked by every question.
inline constexpr int kTimeRow = 3;
inline constexpr int kTimeColumn = 36;

// The lessons' lines begin at column 4: the question, the typed answer, the time in words
// and the verdict.
inline constexpr int kLessonColumn = 4;
inline constexpr int kQuestionRow = 24;
inline constexpr int kAnswerRow = 26;
// The time in words: the live clock's sentence, the practice reading, the correct answer.
inline constexpr int kWordsRow = 27;
inline constexpr int kVerdictRow = 28;

// Practice's two-line hint to press Esc, right of the reading.
inline constexpr int kHintRow = 26;
inline constexpr int kHintColumn = 50;

// Learning's rules panel, and under it the score: the bar from the panel's column, the
// figures further right on the row below.
inline constexpr int kPanelColumn = 60;
inline constexpr int kPanelFirstRow = 12;
inline constexpr int kPanelLastRow = 26;
inline constexpr int kBarRow = 27;
inline constexpr int kFiguresRow = 28;
inline constexpr int kFiguresColumn = 67;
