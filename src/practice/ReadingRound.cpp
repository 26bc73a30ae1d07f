/*
 * Holds one problem together with the student's answers and the marks given to them. Set and
 * Follow replace the problem and empty the answers; Choose and TypeCount change an answer and drop
 * the marks; Mark then compares the answers with the stored verdicts and count. Statements are
 * addressed by position, and the count question takes the position just after the last statement
 * in the marks and the highlights. Before a problem is set, the text and list getters return empty
 * results.
 */
#include "practice/ReadingRound.h"

#include "practice/AnswerReading.h"
#include "runtime/TovariError.h"

namespace {

// Static storage lets MarkOf return a reference even when there is no mark to show. Its Right is
// false, so a caller that must tell "not marked" from "wrong" has to ask Marked().
const TReadingMark kNoMark;

}  // namespace

void TReadingRound::Set(TReadingType type, int number, TPracticeLevel level, const TPracticeSetting& setting)
{
    // Built in a local first: a bad number throws here, before any member has changed.
    TReadingProblem problem = ReadingProblemOf(type, number, level, setting);
    type_ = type;
    number_ = number;
    level_ = level;
    setting_ = setting;
    // Must run before the move below, which leaves the local's statements unspecified. One empty
    // choice per statement keeps `chosen_` in step with the problem.
    chosen_.assign(problem.Statements.size(), std::nullopt);
    typedCount_.clear();
    problem_ = std::move(problem);
    Withdraw();
}

bool TReadingRound::Follow(TPracticeLevel level, const TPracticeSetting& setting)
{
    // With no problem set, the new level and setting are not remembered either; the next Set
    // brings its own.
    if (!problem_ || (level == level_ && setting == setting_)) return false;
    problem_ = ReadingProblemOf(type_, number_, level, setting);
    level_ = level;
    setting_ = setting;
    chosen_.assign(problem_->Statements.size(), std::nullopt);
    typedCount_.clear();
    Withdraw();
    return true;
}

// Leaves the choices and the typed count alone, so Set and Follow clear those themselves. Only
// here is `revealed_` taken back: changing an answer drops the marks but keeps revealed answers on
// show.
void TReadingRound::Withdraw()
{
    marks_.clear();
    marked_ = false;
    revealed_ = false;
}

TBoxPlotStrip TReadingRound::StripFor(int index) const
{
    TBoxPlotStrip strip;
    if (!problem_) return strip;
    strip.Unit = DataKindInfo(problem_->Words.Kind).Unit;
    for (std::size_t g = 0; g < problem_->Boxes.size(); ++g)
        strip.Boxes.push_back(StripBoxOf(problem_->Boxes[g], problem_->Words.GroupName(static_cast<int>(g))));
    const int statements = static_cast<int>(problem_->Statements.size());
    // An index outside 0 to the number of statements, such as the -1 that Strip passes, leaves the
    // strip without a highlight.
    if (index >= 0 && index < statements)
        strip.Highlight = problem_->Statements[static_cast<std::size_t>(index)].Highlight;
    else if (index == statements)
        strip.Highlight = problem_->Count.Highlight;
    return strip;
}

TBoxPlotStrip TReadingRound::Strip() const
{
    // Marks are stored in the order StripFor counts in, with the count question last, so the index
    // of a mark can be passed on as it is.
    if (marked_)
        for (std::size_t i = 0; i < marks_.size(); ++i)
            if (!marks_[i].Right) return StripFor(static_cast<int>(i));
    return StripFor(-1);
}

std::vector<int> TReadingRound::GroupSizes() const
{
    std::vector<int> sizes;
    if (problem_)
        for (const TReadingBox& b : problem_->Boxes) sizes.push_back(b.N);
    return sizes;
}

std::string TReadingRound::Caption() const
{
    if (!problem_) return "";
    const TDataKindInfo& info = DataKindInfo(problem_->Words.Kind);
    const std::string what = std::string(info.Name) + "（" + info.Unit + "）";
    // One box means the names list is empty, so this must return before the loop below indexes it.
    // Several groups read like "1組 20 人、2組 25 人の…".
    if (problem_->Boxes.size() == 1) return std::to_string(problem_->Boxes[0].N) + " 人の" + what;
    std::string groups;
    for (std::size_t g = 0; g < problem_->Boxes.size(); ++g)
        groups += (g == 0 ? "" : "、") + problem_->Words.Names[g] + " " + std::to_string(problem_->Boxes[g].N) + " 人";
    return groups + "の" + what;
}

std::vector<std::string> TReadingRound::Statements() const
{
    std::vector<std::string> texts;
    if (problem_)
        for (const TStatement& s : problem_->Statements) texts.push_back(s.Text);
    return texts;
}

void TReadingRound::Choose(int index, TVerdict verdict)
{
    if (index < 0 || index >= static_cast<int>(chosen_.size())) throw TovariError::RangeCheck();
    chosen_[static_cast<std::size_t>(index)] = verdict;
    marks_.clear();
    marked_ = false;
}

std::optional<TVerdict> TReadingRound::Chosen(int index) const
{
    // An index out of range and a statement not yet judged both give an empty result, whereas
    // Choose raises an error for a bad index.
    if (index < 0 || index >= static_cast<int>(chosen_.size())) return std::nullopt;
    return chosen_[static_cast<std::size_t>(index)];
}

std::string TReadingRound::CountQuestion() const { return problem_ ? problem_->Count.Text : ""; }

std::string TReadingRound::CountUnit() const { return "人"; }

void TReadingRound::TypeCount(const std::string& text)
{
    typedCount_ = text;
    marks_.clear();
    marked_ = false;
}

void TReadingRound::Mark()
{
    if (!problem_) return;
    // Marking twice in a row would otherwise append a second set of marks.
    marks_.clear();
    for (std::size_t i = 0; i < problem_->Statements.size(); ++i) {
        TReadingMark mark;
        // An empty choice compares unequal to every verdict, so an unanswered statement is wrong
        // without a test of its own.
        mark.Right = chosen_[i] == problem_->Judgements[i].Verdict;
        if (!mark.Right) {
            mark.Reason = problem_->Reasons[i];
            mark.Highlight = problem_->Statements[i].Highlight;
        }
        marks_.push_back(mark);
    }
    TReadingMark count;
    // Read as the practice reads a typed answer (full-width digits and
    // fractions too).
    const std::optional<TFraction> typed = ReadTypedNumber(typedCount_);
    // Text that could not be read leaves `typed` empty, and the test stops before looking inside
    // it. The comparison is between fractions, so no rounding enters.
    count.Right = typed && *typed == FractionOf(DecimalOf(problem_->Count.Answer, 0));
    if (!count.Right) {
        count.Reason = problem_->Count.Reason;
        count.Highlight = problem_->Count.Highlight;
    }
    marks_.push_back(count);
    marked_ = true;
}

const TReadingMark& TReadingRound::MarkOf(int index) const
{
    // The reference points into `marks_`, so it goes stale at the next Mark, Choose, TypeCount,
    // Set or Follow that takes effect.
    if (!marked_ || index < 0 || index >= static_cast<int>(marks_.size())) return kNoMark;
    return marks_[static_cast<std::size_t>(index)];
}

std::string TReadingRound::ScoreText() const
{
    if (!marked_) return "";
    int right = 0;
    // Each mark adds 1 or 0. The total includes the count question: five statements with one wrong
    // and the count right give "6 問中 5 問正解".
    for (const TReadingMark& m : marks_) right += m.Right;
    return std::to_string(marks_.size()) + " 問中 " + std::to_string(right) + " 問正解";
}

TVerdict TReadingRound::Answer(int index) const
{
    // The count question's index is refused here, unlike in MarkOf, because its answer is a number
    // and comes from CountAnswerText. Whether the answer may be shown yet is left to the caller.
    if (!problem_ || index < 0 || index >= static_cast<int>(problem_->Judgements.size()))
        throw TovariError::RangeCheck();
    return problem_->Judgements[static_cast<std::size_t>(index)].Verdict;
}

std::string TReadingRound::CountAnswerText() const
{
    return problem_ ? std::to_string(problem_->Count.Answer) + " 人" : "";
}

std::string TReadingRound::Description() const
{
    if (!problem_) return "";
    std::string text = "箱ひげ図：" + Caption() + "。";
    for (std::size_t g = 0; g < problem_->Boxes.size(); ++g) {
        const TReadingBox& b = problem_->Boxes[g];
        // Names and sizes are spoken per group only when there are several; for one box the
        // caption has already given the size.
        if (problem_->Boxes.size() > 1) text += problem_->Words.Names[g] + "（" + std::to_string(b.N) + " 人）：";
        text += BoxWords(b, level_) + "。";
    }
    return text;
}
