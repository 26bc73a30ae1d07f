#include "practice/PracticeRound.h"

#include "data/WorkingText.h"
#include "practice/Worksheet.h"

#include <algorithm>
#include <string_view>

TPracticeLevel StartLevel(const TTableState& table)
{
    return table.FenceWhiskers ? TPracticeLevel::HighSchool : TPracticeLevel::JuniorHigh;
}

TPracticeSetting SettingOf(const TTableState& table, TPracticeLevel level)
{
    return {table.Method, table.OutliersOnFence, level};
}

std::string SettingText(const TPracticeSetting& setting)
{
    // 中学 has no fences, so the fence rule is not its business.
    if (setting.Level == TPracticeLevel::JuniorHigh) return MethodName(setting.Method) + "。";
    return MethodName(setting.Method) + "，" + FenceRuleSentence(setting.OutliersOnFence);
}

void TPracticeRound::Set(const TPracticeProblem& problem, const TPracticeSetting& setting)
{
    TPracticeSolution solution = SolveProblem(problem, setting);
    problem_ = problem;
    setting_ = setting;
    solution_ = std::move(solution);
    marking_.reset();
    revealed_ = false;
}

namespace {

// Whether the two settings work a problem out alike: at 中学 the fence rule
// decides nothing, since there are no fences.
bool WorkAlike(const TPracticeSetting& a, const TPracticeSetting& b)
{
    if (a.Level != b.Level || a.Method != b.Method) return false;
    return a.Level == TPracticeLevel::JuniorHigh || a.OutliersOnFence == b.OutliersOnFence;
}

}  // namespace

bool TPracticeRound::Follow(const TPracticeSetting& setting)
{
    // The setting is kept in any case, so that 高校 later has the fence rule
    // of the main table.
    if (!HasProblem() || WorkAlike(setting, setting_)) {
        setting_ = setting;
        return false;
    }
    // The same values give four classes under every method, so the setting
    // followed works them out too.
    Set(problem_, setting);
    return true;
}

bool TPracticeRound::ChooseLevel(TPracticeLevel level)
{
    TPracticeSetting setting = setting_;
    setting.Level = level;
    return Follow(setting);
}

void TPracticeRound::Mark(const TTypedAnswers& typed)
{
    marking_ = MarkAnswers(*solution_, typed);
    markedAnswers_ = typed;
}

bool TPracticeRound::SortedTableShown() const { return HasProblem() && (sortedTableWanted_ || marking_ || revealed_); }

bool TPracticeRound::FigureShown() const
{
    if (!HasProblem()) return false;
    if (revealed_) return true;
    const std::span<const TAnswerItem> asked = AnswerItemsOf(setting_.Level);
    return marking_ && std::none_of(asked.begin(), asked.end(),
                                    [&](TAnswerItem item) { return marking_->Of(item).Mark == TMark::NotTried; });
}

std::vector<std::string> TPracticeRound::WrongWorking() const
{
    std::vector<std::string> lines;
    if (!marking_) return lines;
    const TAnswerMark* last = nullptr;
    std::size_t heading = 0;  // the line naming the answers of the last step shown
    for (const TAnswerItem item : AnswerItemsOf(setting_.Level)) {
        const TAnswerMark& mark = marking_->Of(item);
        if (mark.Mark == TMark::RightFromOwnAnswers) {
            if (!lines.empty()) lines.emplace_back();
            lines.push_back(std::string(AnswerLabel(item)) + "：");
            lines.push_back(mark.Reason);
            last = nullptr;
            continue;
        }
        if (mark.Mark != TMark::Wrong) continue;
        // The two whisker ends come from one step: its lines are shown once,
        // under both names.
        if (last && last->Working == mark.Working) {
            lines[heading].insert(lines[heading].size() - std::string_view("：").size(),
                                  std::string("，") + AnswerLabel(item));
            continue;
        }
        if (!lines.empty()) lines.emplace_back();
        heading = lines.size();
        lines.push_back(std::string(AnswerLabel(item)) + "：");
        lines.insert(lines.end(), mark.Working.begin(), mark.Working.end());
        last = &mark;
    }
    return lines;
}

std::vector<int> TPracticeRound::WrongRows() const
{
    std::vector<int> rows;
    if (!marking_) return rows;
    for (const TAnswerMark& mark : marking_->Marks)
        if (mark.Mark == TMark::Wrong) rows.insert(rows.end(), mark.Rows.begin(), mark.Rows.end());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}
