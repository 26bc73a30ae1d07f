/*
 * Copies a marked round into plain texts ready for layout: problem, setting, data, answers, marks,
 * reasons and score.
 */
#include "practice/MarkedSheet.h"

#include "practice/PracticeTexts.h"
#include "runtime/TovariError.h"

TMarkedSheet MarkedSheetOf(const TPracticeRound& round)
{
    // Checked first, since the marking is dereferenced next.
    if (!round.Marking()) throw TovariError::RangeCheck();
    const TMarking& marking = *round.Marking();
    TMarkedSheet sheet;
    sheet.Heading = "箱ひげ図の練習　答案";
    sheet.Title = ProblemTitle(round.Problem()) + "　" + ProblemCaption(round.Problem());
    sheet.Setting = SettingLine(round.Setting());
    sheet.Values = ValueTexts(round.Problem(), false);
    const std::span<const TAnswerItem> asked = AnswerItemsOf(round.Level());
    sheet.Items.assign(asked.begin(), asked.end());
    // Goes through all the answers, not just those asked for, so that the arrays are filled at
    // each IndexOf place; Items tells which ones to show. The reasons come out in this same order.
    for (const TAnswerItem item : kAnswerItems) {
        const std::size_t i = IndexOf(item);
        sheet.Labels[i] = AnswerLabel(item);
        sheet.Typed[i] = round.MarkedAnswers()[i];
        sheet.Marks[i] = MarkText(marking.Marks[i].Mark);
        if (marking.Marks[i].Mark == TMark::RightFromOwnAnswers)
            sheet.Reasons.push_back(sheet.Marks[i] + " " + sheet.Labels[i] + "：" + marking.Marks[i].Reason);
    }
    sheet.Score = ScoreText(marking);
    return sheet;
}
