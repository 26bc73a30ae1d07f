// The worksheet's content: the problems as the sheet shows them and the
// key with the answers and working of each.
#include "practice/ProblemGenerator.h"
#include "practice/MethodWords.h"
#include "practice/Worksheet.h"

#include "runtime/TovariError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Compares as numbers, because as text "100.0" would sort before "99.5". Equal neighbours count as
// ascending, which repeated values need, and so does an empty list. A text that is no number makes
// std::stod throw, which fails the test.
bool Ascending(const std::vector<std::string>& texts)
{
    std::vector<double> values;
    for (const std::string& t : texts) values.push_back(std::stod(t));
    return std::is_sorted(values.begin(), values.end());
}

}  // namespace

TEST(Worksheet, ProblemsAndKeyInTheSameOrder)
{
    // The numbers are deliberately out of order, so a sheet that sorted its problems would fail
    // the check of shown.Number below.
    const std::vector<int> numbers{17, 4821, 256, 9999};
    for (const bool sorted : {false, true}) {
        SCOPED_TRACE(sorted ? "sorted" : "as drawn");
        TWorksheetSetting setting;
        setting.Sorted = sorted;
        // Method 2, with values exactly on a fence not counted as outliers. The level keeps its
        // default, under which the instructions must carry the fence and 四分位偏差 lines expected
        // below.
        setting.Practice = {2, false};
        const TWorksheet sheet = MakeWorksheet(numbers, setting);
        ASSERT_EQ(sheet.Problems.size(), numbers.size());
        ASSERT_EQ(sheet.Key.size(), numbers.size());
        EXPECT_EQ(sheet.AnswerLabels[IndexOf(TAnswerItem::FirstQuartile)], "第1四分位数 Q1");
        EXPECT_EQ(sheet.AnswerLabels[IndexOf(TAnswerItem::Outliers)], "外れ値");
        EXPECT_EQ(sheet.Instructions[1],
                  sorted ? "データは小さい順に並べてあります。" : "データを小さい順に並べてから求めましょう。");
        // The method's rule in words, then the fences and how to round.
        EXPECT_EQ(sheet.Instructions[2], "求め方（方式２）");
        const std::vector<std::string> rule = MethodRuleWords(2);
        // The rule takes as many lines as MethodRuleWords returns, so later lines are found
        // relative to its size. With a rule of two lines, they stand at 3 and 4, 範囲 at 5, 四分位偏差 at
        // 7 and the fences at 8.
        for (std::size_t k = 0; k < rule.size(); ++k) EXPECT_EQ(sheet.Instructions[3 + k], "・" + rule[k]);
        EXPECT_EQ(sheet.Instructions[3 + rule.size()], "・範囲 = 最大値 − 最小値");
        EXPECT_EQ(sheet.Instructions[3 + rule.size() + 2], "・四分位偏差 = 四分位範囲 ÷ 2");
        EXPECT_EQ(sheet.Instructions[3 + rule.size() + 3],
                  "・下の境界 = Q1 − 1.5 ×（四分位範囲）　　上の境界 = Q3 ＋ 1.5 ×（四分位範囲）");
        EXPECT_NE(sheet.Instructions.back().find("小数第3位を四捨五入して小数第2位まで"), std::string::npos);
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            SCOPED_TRACE(numbers[i]);
            const TPracticeProblem problem = ProblemOf(numbers[i]);
            const TWorksheetProblem& shown = sheet.Problems[i];
            EXPECT_EQ(shown.Number, numbers[i]);
            EXPECT_EQ(shown.Title, "問題 " + std::to_string(numbers[i]));
            EXPECT_EQ(shown.Caption, ProblemCaption(problem));
            // The flag passed to ValueTexts is the sheet's own setting: true gives ascending
            // order, false the order as drawn.
            EXPECT_EQ(shown.Values, ValueTexts(problem, sorted));
            if (sorted) {
                EXPECT_TRUE(Ascending(shown.Values));
            }
            const TWorksheetAnswers& key = sheet.Key[i];
            EXPECT_EQ(key.Title, shown.Title);
            EXPECT_EQ(key.Caption, shown.Caption);
            // The key's data are the sheet's values, in ascending order
            // whatever order the sheet shows.
            EXPECT_TRUE(Ascending(key.Ascending));
            // A permutation also compares how often each value occurs, so a repeated mark lost or
            // doubled in the key would be caught.
            EXPECT_TRUE(std::is_permutation(key.Ascending.begin(), key.Ascending.end(), shown.Values.begin(),
                                            shown.Values.end()));
            EXPECT_EQ(key.Ascending, ValueTexts(problem, true));
            // Worked by the sheet's method.
            EXPECT_EQ(key.Answers, RightAnswerTexts(SolveProblem(problem, {2, false})));
            ASSERT_FALSE(key.Working.empty());
            EXPECT_EQ(key.Working.front(), "データの大きさ n = " + std::to_string(problem.Size()) + "（方式２）");
            // The number line reaches the data's ends; the key's box plot
            // stands on the answers.
            const TPracticeSolution solution = SolveProblem(problem, {2, false});
            // The table's rows are counted from 1: Rows[1] holds the least value and
            // Rows[RowCount], not RowCount − 1, the greatest.
            EXPECT_EQ(shown.Least, solution.Table.Rows[1].Value);
            EXPECT_EQ(shown.Greatest, solution.Table.Rows[solution.Table.RowCount].Value);
            EXPECT_EQ(key.Least, shown.Least);
            EXPECT_EQ(key.Greatest, shown.Greatest);
            // (The plot's places are doubles, read back as the shortest decimal.)
            EXPECT_EQ(DecimalOfDouble(key.Plot.FirstQuartile), solution.Number(TAnswerItem::FirstQuartile));
            EXPECT_EQ(DecimalOfDouble(key.Plot.Median), solution.Number(TAnswerItem::Median));
            EXPECT_EQ(DecimalOfDouble(key.Plot.ThirdQuartile), solution.Number(TAnswerItem::ThirdQuartile));
            EXPECT_EQ(DecimalOfDouble(key.Plot.FirstWhisker), solution.Number(TAnswerItem::LowerWhiskerEnd));
            EXPECT_EQ(DecimalOfDouble(key.Plot.LastWhisker), solution.Number(TAnswerItem::UpperWhiskerEnd));
            // The sizes must agree before the loop indexes both lists by the same k.
            ASSERT_EQ(key.Plot.Outliers.size(), solution.Outliers.size());
            for (std::size_t k = 0; k < key.Plot.Outliers.size(); ++k)
                EXPECT_EQ(DecimalOfDouble(key.Plot.Outliers[k]), solution.Outliers[k]);
        }
    }
}

TEST(Worksheet, TheFenceRuleIsStatedAndFollowed)
{
    TWorksheetSetting setting;
    setting.Practice = {6, true};
    const TWorksheet sheet = MakeWorksheet({4821}, setting);
    // Looks for a whole line, not a part of one, and takes the sheet as a parameter so that it
    // serves both sheets of this test.
    auto says = [](const TWorksheet& s, const std::string& line) {
        return std::find(s.Instructions.begin(), s.Instructions.end(), line) != s.Instructions.end();
    };
    EXPECT_TRUE(says(
        sheet, "・下の境界以下の値と上の境界以上の値を外れ値とし，ひげは外れ値を除いた最小値・最大値まで引きます。"));
    EXPECT_NE(std::find(sheet.Key[0].Working.begin(), sheet.Key[0].Working.end(),
                        "ひげの端 = 外れ値を除いた最小値と最大値（境界ちょうどの値は外れ値とします）"),
              sheet.Key[0].Working.end());
    // Only the fence flag changes, so the different wording on the new sheet can come from nothing
    // else. The first sheet has already been made and checked.
    setting.Practice.OutliersOnFence = false;
    EXPECT_TRUE(says(
        MakeWorksheet({4821}, setting),
        "・下の境界より小さい値と上の境界より大きい値を外れ値とし，ひげは外れ値を除いた最小値・最大値まで引きます。"));
}

TEST(Worksheet, TheKeysWorkingNamesNoRowsNorClasses)
{
    // Paper has no table: over many problems and every method, no 階級 and
    // no 行目.
    for (std::uint8_t method = 1; method <= 6; ++method) {
        // The starts 1, 7, …, 55 with six problems each cover problems 1 to 60 without overlap,
        // six being the most a sheet takes.
        for (int first = 1; first <= 60; first += 6) {
            TWorksheetSetting setting;
            // Even methods count values on a fence as outliers and odd methods do not, so both
            // wordings of the working are searched.
            setting.Practice = {method, method % 2 == 0};
            const TWorksheet sheet =
                MakeWorksheet({first, first + 1, first + 2, first + 3, first + 4, first + 5}, setting);
            for (const TWorksheetAnswers& key : sheet.Key)
                for (const std::string& line : key.Working) {
                    // ASSERT leaves the whole test at the first bad line, which keeps one fault
                    // from being reported for hundreds of keys.
                    ASSERT_EQ(line.find("階級"), std::string::npos) << line;
                    ASSERT_EQ(line.find("行目"), std::string::npos) << line;
                    ASSERT_FALSE(line.empty());
                }
        }
    }
}

TEST(Worksheet, TheNameLineHasLinesToWriteOn)
{
    const std::vector<TNameBlank> blanks = NameBlanks();
    // The size is asserted first because the loop also indexes words, which has four entries.
    ASSERT_EQ(blanks.size(), 4u);
    const char* const words[] = {"年", "組", "番", "名前"};
    for (std::size_t i = 0; i < blanks.size(); ++i) {
        EXPECT_EQ(blanks[i].Word, words[i]);
        EXPECT_GE(blanks[i].LineMm, 10) << words[i];
        // For 年, 組 and 番 the writing line comes before the word; for 名前 it follows.
        EXPECT_EQ(blanks[i].LineBefore, i < 3) << words[i];
    }
    EXPECT_GE(blanks.back().LineMm, 50);
}

TEST(Worksheet, OneToSixProblems)
{
    EXPECT_EQ(MakeWorksheet({1, 2, 3, 4, 5, 6}, {}).Problems.size(), 6u);
    // With computing problems alone an empty list is refused. The overload that also takes
    // question picks accepts one, as the last test here shows.
    EXPECT_THROW(MakeWorksheet({}, {}), TovariError);
    EXPECT_THROW(MakeWorksheet({1, 2, 3, 4, 5, 6, 7}, {}), TovariError);
    // One bad number refuses the whole sheet, even beside a valid one.
    EXPECT_THROW(MakeWorksheet({1, 0}, {}), TovariError);
}

TEST(Worksheet, EachLevelStatesItsRuleAndWorksItsKey)
{
    // Problem 115 by method 6: 33 50 … 83, Q1 60, Q3 74, 四分位範囲 14;
    // 33 lies below the lower fence 39.
    for (const TPracticeLevel level : {TPracticeLevel::JuniorHigh, TPracticeLevel::HighSchool}) {
        const bool junior = level == TPracticeLevel::JuniorHigh;
        SCOPED_TRACE(junior ? "中学" : "高校");
        TWorksheetSetting setting;
        setting.Practice = {6, false, level};
        const TWorksheet sheet = MakeWorksheet({115}, setting);
        std::string instructions;
        for (const std::string& line : sheet.Instructions) instructions += line + "\n";
        EXPECT_NE(instructions.find("・範囲 = 最大値 − 最小値\n"), std::string::npos) << instructions;
        // Comparing the search result with junior checks both ways in one line: the sentence must
        // be there at 中学 and must be missing at 高校.
        EXPECT_EQ(instructions.find("・ひげは最小値から最大値まで引きます。\n") != std::string::npos, junior);
        EXPECT_EQ(instructions.find("境界") == std::string::npos, junior) << instructions;
        EXPECT_EQ(instructions.find("外れ値") == std::string::npos, junior) << instructions;
        EXPECT_EQ(instructions.find("・四分位偏差 = 四分位範囲 ÷ 2\n") != std::string::npos, !junior);

        const TWorksheetAnswers& key = sheet.Key[0];
        // The box plot on the key: at 中学 the whiskers reach 33 and 83.
        EXPECT_EQ(key.Plot.FirstWhisker, junior ? 33 : 50);
        EXPECT_EQ(key.Plot.LastWhisker, 83);
        EXPECT_EQ(key.Plot.Outliers, junior ? std::vector<double>{} : std::vector<double>{33});
        // 範囲 right after the ranking, 四分位偏差 (高校) right after the 四分位範囲.
        const auto at = [&](const std::string& start) {
            return std::find_if(key.Working.begin(), key.Working.end(),
                                [&](const std::string& line) { return line.rfind(start, 0) == 0; }) -
                   key.Working.begin();
        };
        EXPECT_EQ(key.Working[static_cast<std::size_t>(at("データを小さい順に並べ")) + 1],
                  "範囲 = 最大値 − 最小値 = 83 − 33 = 50");
        const auto deviation = at("四分位偏差");
        if (junior) {
            // An index equal to the size means no line begins with 四分位偏差, as 中学 requires.
            EXPECT_EQ(deviation, static_cast<std::ptrdiff_t>(key.Working.size()));
        } else {
            EXPECT_EQ(key.Working[static_cast<std::size_t>(deviation)], "四分位偏差 = 四分位範囲 ÷ 2 = 14 ÷ 2 = 7");
            // The line just before must end its sum in 14, the number that the deviation then
            // halves.
            EXPECT_NE(key.Working[static_cast<std::size_t>(deviation) - 1].find(" = 74 − 60 = 14"), std::string::npos)
                << key.Working[static_cast<std::size_t>(deviation) - 1];
        }
    }
}

TEST(Worksheet, QuestionsOfEachTypeChosenNumberedOnFromTheFirst)
{
    // Each type gets three questions counted from 9998. After 9999 the numbers go on at 1, since 0
    // is no problem number, and the second type starts again at 9998 instead of continuing from
    // the first.
    const std::vector<TSheetQuestionPick> picks =
        SheetQuestionPicks({TSheetQuestion::Match, TSheetQuestion::Read}, 9998, 3);
    const std::vector<std::pair<TSheetQuestion, int>> expected{
        {TSheetQuestion::Match, 9998}, {TSheetQuestion::Match, 9999}, {TSheetQuestion::Match, 1},
        {TSheetQuestion::Read, 9998},  {TSheetQuestion::Read, 9999},  {TSheetQuestion::Read, 1}};
    ASSERT_EQ(picks.size(), expected.size());
    for (std::size_t i = 0; i < picks.size(); ++i) {
        EXPECT_EQ(picks[i].Type, expected[i].first) << i;
        EXPECT_EQ(picks[i].Number, expected[i].second) << i;
    }
    // The questions alone: no computing problem, no computing rule; with
    // problems, those first with their instructions.
    const TWorksheet questions = MakeWorksheet({}, picks, TPracticeLevel::JuniorHigh, {});
    EXPECT_TRUE(questions.Problems.empty());
    EXPECT_TRUE(questions.Instructions.empty());
    ASSERT_EQ(questions.Questions.size(), 6u);
    // The third pick is the Match question whose number wrapped round, so its title must say 1,
    // not 10000.
    EXPECT_EQ(questions.Questions[2].Title, "ヒストグラムと箱ひげ図　問題 1");
    const TWorksheet mixed = MakeWorksheet({115}, picks, TPracticeLevel::JuniorHigh, {});
    EXPECT_EQ(mixed.Problems.size(), 1u);
    // One computing problem is enough to bring the instructions back, and the six questions stay
    // as they were.
    EXPECT_FALSE(mixed.Instructions.empty());
    EXPECT_EQ(mixed.Questions.size(), 6u);
}
