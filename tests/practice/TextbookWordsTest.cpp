// Every text the practice produces speaks the textbooks' words: the
// window's texts, the rules in words, the worksheets and their keys, the
// working of wrong answers and the marked sheet, under every method and
// fence rule, contain no 「第一四分位」, 「四分範囲」 or 「超過」; and, the
// data being values written out, none speaks of 階級 or of a table's 行目.
#include "practice/KeyWorking.h"
#include "practice/MarkedSheet.h"
#include "practice/MethodWords.h"
#include "practice/PracticeRound.h"
#include "practice/PracticeTexts.h"
#include "practice/ProblemGenerator.h"
#include "practice/QuestionSheet.h"
#include "practice/Worksheet.h"
#include "practice/WorksheetPages.h"
#include "support/TextbookWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TTexts SheetTexts(const TWorksheet& sheet)
{
    TTexts texts{sheet.Heading, sheet.KeyHeading};
    AddTexts(texts, sheet.Instructions);
    texts.insert(texts.end(), sheet.AnswerLabels.begin(), sheet.AnswerLabels.end());
    for (const TWorksheetProblem& problem : sheet.Problems) texts.push_back(ProblemHeading(problem));
    for (const TWorksheetAnswers& key : sheet.Key)
        for (const TKeyLine& line : KeyLinesOf(key, sheet)) texts.push_back(line.Text);
    return texts;
}

// A round marked with every answer wrong, so that every step's working shows.
TPracticeRound WrongRound(int number, const TPracticeSetting& setting)
{
    TPracticeRound round;
    round.Set(ProblemOf(number), setting);
    TTypedAnswers typed;
    typed.fill("0.01");
    round.Mark(typed);
    return round;
}

TTexts MarkedTexts(const TPracticeRound& round)
{
    const TMarkedSheet sheet = MarkedSheetOf(round);
    TTexts texts{sheet.Heading, sheet.Title, sheet.Setting, sheet.Score};
    texts.insert(texts.end(), sheet.Labels.begin(), sheet.Labels.end());
    return texts;
}

}  // namespace

TEST(TextbookWords, ThePracticesTextsWorksheetsAndKeys)
{
    TTexts fixed;
    for (const std::string& name : PracticeTextNames()) fixed.push_back(PracticeText(name));
    for (const TAnswerItem item : kAnswerItems) fixed.push_back(AnswerLabel(item));
    fixed.push_back(RoundingWords());
    AddTexts(fixed, RangeFormulaWords());
    fixed.push_back(QuartileDeviationWords());
    ExpectTextbookWords(fixed);

    for (const TPracticeLevel level : {TPracticeLevel::JuniorHigh, TPracticeLevel::HighSchool})
        for (std::uint8_t method = 1; method <= 6; ++method)
            for (const bool onFence : {false, true}) {
                SCOPED_TRACE(testing::Message() << (level == TPracticeLevel::JuniorHigh ? "中学" : "高校")
                                                << ", method " << int(method) << (onFence ? ", on fence" : ""));
                const TPracticeSetting setting{method, onFence, level};
                TTexts texts = MethodRuleWords(method);
                texts.push_back(WhiskerRuleWords(level));
                AddTexts(texts, FenceFormulaWords(onFence));
                texts.push_back(SettingLine(setting));
                // Problems of the three kinds and of n odd and even.
                const std::vector<int> numbers{1, 2, 3, 139, 4821, 9999};
                TTexts raw;
                for (const bool sorted : {false, true})
                    AddTexts(raw, SheetTexts(MakeWorksheet(numbers, {setting, sorted})));
                for (const int number : numbers) {
                    const TPracticeRound round = WrongRound(number, setting);
                    ASSERT_FALSE(round.WrongWorking().empty());
                    AddTexts(raw, round.WrongWorking());
                    AddTexts(raw, KeyWorkingLines(round.Solution().Table));
                    AddTexts(texts, MarkedTexts(round));
                }
                AddTexts(texts, raw);
                ExpectTextbookWords(texts);
                // A practice problem is values written out: neither its working
                // on screen nor the worksheet and its key on paper has rows or
                // classes.
                ExpectNoTableWords(raw);
            }
}

// The questions beside the computing problems: reading a box plot, matching
// histograms and comparing groups, their statements and their keys' reasons.
// A histogram has classes, so only a table's rows are out of place.
TEST(TextbookWords, TheReadingMatchingAndComparingQuestions)
{
    TTexts texts;
    AddTexts(texts, VerdictBoxLabels());
    for (const TSheetQuestion type : kSheetQuestions) {
        texts.push_back(SheetQuestionName(type));
        for (const TPracticeLevel level : {TPracticeLevel::JuniorHigh, TPracticeLevel::HighSchool})
            for (std::uint8_t method = 1; method <= 6; ++method)
                for (const bool onFence : {false, true})
                    for (const int number : {1, 2, 3, 139, 4821}) {
                        const TQuestionSheetProblem p =
                            QuestionSheetProblemOf(type, number, level, {method, onFence, level});
                        AddTexts(texts,
                                 {p.Title, p.Caption, p.Instruction, p.CountQuestion, p.CountUnit, p.KeyHeading});
                        AddTexts(texts, p.Statements);
                        for (const TQuestionKeyLine& line : p.Key) AddTexts(texts, {line.Lead, line.Reason});
                    }
    }
    ExpectTextbookWords(texts);
    for (const std::string& text : texts) EXPECT_EQ(text.find("行目"), std::string::npos) << text;
}
