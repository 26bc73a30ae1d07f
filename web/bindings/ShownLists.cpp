/*
 * Splits the shown questions into lists of one field each, in the order given, so that one index
 * means the same question in all three; an empty input gives empty lists.
 */
#include "ShownLists.h"

std::vector<std::string> MarksOf(const std::vector<TQuestionShown>& shown)
{
    std::vector<std::string> marks;
    for (const TQuestionShown& question : shown) marks.push_back(question.Mark);
    return marks;
}

std::vector<bool> WrongOf(const std::vector<TQuestionShown>& shown)
{
    std::vector<bool> wrong;
    for (const TQuestionShown& question : shown) wrong.push_back(question.Wrong);
    return wrong;
}

std::vector<std::string> NotesOf(const std::vector<TQuestionShown>& shown)
{
    std::vector<std::string> notes;
    for (const TQuestionShown& question : shown) notes.push_back(question.Note);
    return notes;
}
