#pragma once
// Marking a student's answers to a practice problem. An answer is right when
// it equals the exact value, or the value as the program shows it (rounded
// half up at the second decimal); an outlier list is right when it names
// the same values, in any order, each as exact or as shown. An answer that
// cannot be read is wrong; an empty one is not tried, and nothing about it
// is shown. A wrong answer brings the step of the working that gives the
// right one: its lines and the table rows it rests on.
//
// A wrong answer that the same rule finds right when it is worked from the
// student's own answers it rests on (practice/FollowThrough), at least one
// of them wrong, is right from those answers (△): it brings the reason
// 「あなたの 第1四分位数（152.3）からは正しい」 instead of the working, whose
// step the wrong answer before it shows.
#include "practice/AnswerItems.h"
#include "practice/PracticeSolution.h"

#include <array>
#include <string>
#include <vector>

// The typed texts (UTF-8) by IndexOf.
using TTypedAnswers = std::array<std::string, kAnswerCount>;

enum class TMark : std::uint8_t { NotTried, Right, Wrong, RightFromOwnAnswers };

struct TAnswerMark {
    TMark Mark = TMark::NotTried;
    // Only for an answer right from the student's own answers: which ones,
    // as typed: 「あなたの 第1四分位数（152.3）と 四分位範囲（20）からは正しい」.
    std::string Reason;
    // Only for a wrong answer: the lines of the working's step for it and
    // the rows of the practice table to tint (ascending, without repeats).
    std::vector<std::string> Working;
    std::vector<int> Rows;
};

struct TMarking {
    std::array<TAnswerMark, kAnswerCount> Marks;  // by IndexOf; those the level does not ask for NotTried
    int RightCount = 0;
    int RightFromOwnCount = 0;
    int Asked = 0;  // how many answers the level asks for

    const TAnswerMark& Of(TAnswerItem item) const { return Marks[IndexOf(item)]; }
};

// Marks the answers the solution's level asks for; the others' texts are
// not read.
TMarking MarkAnswers(const TPracticeSolution& solution, const TTypedAnswers& typed);

// The score out of all the answers the level asks for, tried or not:
// "13 問中 5 問正解", and when some are right from the student's own
// answers "9 問中 5 問正解、2 問は前の答えからは正しい".
std::string ScoreText(const TMarking& marking);
