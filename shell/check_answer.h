// The learning mode's judgement of one typed answer, with the verdict, the tone when it is
// wrong and the score of the visit.
#pragma once

#include <cstdint>
#include <string>

// Shows the correct sentence and the verdict, and counts the answer (and, when right, the
// right answer) in the visit's counts, which stop at the largest 16-bit value.
void CheckAnswer(const std::string& answerText, std::string& correctText, std::int16_t& rightCount,
                 std::int16_t& answerCount);
