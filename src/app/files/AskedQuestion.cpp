/*
 * Converts the strings and keeps the button order, because DefaultButton and EscapeButton are
 * indexes into it.
 */
#include "app/files/AskedQuestion.h"

TQuestion AskedQuestion(const TQuestionText& question)
{
    TQuestion asked{QString::fromStdString(question.Text), {}, question.DefaultButton, question.EscapeButton};
    for (const std::string& button : question.Buttons) asked.Buttons << QString::fromStdString(button);
    return asked;
}
