/*
 * Gives a question type its display name and turns a list position into a type; a value outside
 * the enumeration gets an empty name.
 */
#include "practice/QuestionTypes.h"

std::string QuestionTypeName(TQuestionType type)
{
    switch (type) {
    case TQuestionType::Compute: return "計算";
    case TQuestionType::Read: return "箱ひげ図を読む";
    case TQuestionType::Match: return "ヒストグラムと箱ひげ図";
    case TQuestionType::Compare: return "比べる";
    }
    return {};
}

TQuestionType QuestionTypeAt(int index)
{
    // The sign is checked before the cast, since a negative index would become a huge size_t.
    if (index < 0 || index >= static_cast<int>(kQuestionTypes.size())) return TQuestionType::Compute;
    return kQuestionTypes[static_cast<std::size_t>(index)];
}
