/*
 * Holds the state of one matching exercise and takes it from setting a problem, through the
 * choices, to the marks. Set must come first: it sizes the choices to one per histogram, and
 * Choose raises an error without a problem. Mark compares each choice with the key and stores a
 * reason and two highlights per histogram, which the drawing methods then copy into freshly built
 * rows and strips. Withdraw drops the marks whenever they would no longer fit the choices or the
 * problem.
 */
#include "practice/MatchingRound.h"

#include "practice/MatchingReasons.h"
#include "runtime/TovariError.h"

namespace {

// MarkOf returns a reference, so the mark it gives for "none" has to outlive the call.
const TMatchingMark kNoMark;

}  // namespace

std::string PairText(int h, int box) { return HistogramName(h) + "–" + (box >= 0 ? BoxPlotName(box) : ""); }

void TMatchingRound::Set(int number, TPracticeLevel level, const TPracticeSetting& setting)
{
    // Built before any field changes, so an error raised here leaves the old round whole.
    TMatchingProblem problem = MatchingProblemOf(number, level, setting);
    level_ = level;
    setting_ = setting;
    chosen_.assign(static_cast<std::size_t>(problem.Sets()), -1);
    problem_ = std::move(problem);
    Withdraw();
}

bool TMatchingRound::Follow(TPracticeLevel level, const TPracticeSetting& setting)
{
    // Without a problem nothing is stored, not even the new level or setting; the next Set brings
    // its own.
    if (!problem_ || (level == level_ && setting == setting_)) return false;
    Set(problem_->Number, level, setting);
    return true;
}

// Leaves the choices alone, since Choose calls this just after storing one; Set resets them
// itself.
void TMatchingRound::Withdraw()
{
    marks_.clear();
    marked_ = false;
    revealed_ = false;
}

const TMatchingProblem& TMatchingRound::Problem() const
{
    if (!problem_) throw TovariError::RangeCheck();
    return *problem_;
}

int TMatchingRound::FirstWrong() const
{
    // The result -1 stands for "not marked" as well as "all right". HistogramsFor and StripFor
    // accept it and then highlight nothing.
    if (!marked_) return -1;
    for (std::size_t h = 0; h < marks_.size(); ++h)
        if (!marks_[h].Right) return static_cast<int>(h);
    return -1;
}

THistogramRow TMatchingRound::HistogramsFor(int h) const
{
    if (!problem_) return {};
    THistogramRow row = HistogramRowOf(*problem_);
    if (marked_ && h >= 0 && h < problem_->Sets())
        row.Highlight = marks_[static_cast<std::size_t>(h)].HistogramHighlight;
    return row;
}

TBoxPlotStrip TMatchingRound::StripFor(int h) const
{
    if (!problem_) return {};
    TBoxPlotStrip strip = BoxStripOf(*problem_);
    if (marked_ && h >= 0 && h < problem_->Sets()) strip.Highlight = marks_[static_cast<std::size_t>(h)].BoxHighlight;
    return strip;
}

THistogramRow TMatchingRound::Histograms() const { return HistogramsFor(FirstWrong()); }
TBoxPlotStrip TMatchingRound::Strip() const { return StripFor(FirstWrong()); }

std::string TMatchingRound::Caption() const { return problem_ ? MatchingCaption(*problem_) : ""; }

std::vector<std::string> TMatchingRound::HistogramNames() const
{
    std::vector<std::string> names;
    for (int h = 0; problem_ && h < problem_->Sets(); ++h) names.push_back(HistogramName(h));
    return names;
}

std::vector<std::string> TMatchingRound::BoxPlotNames() const
{
    std::vector<std::string> names;
    for (int k = 0; problem_ && k < problem_->Sets(); ++k) names.push_back(BoxPlotName(k));
    return names;
}

// Other histograms keep their choices, so two may hold the same box plot for a while. After
// marking, even choosing the same box plot again withdraws the marks.
void TMatchingRound::Choose(int h, int box)
{
    if (!problem_ || h < 0 || h >= problem_->Sets() || box < -1 || box >= problem_->Sets())
        throw TovariError::RangeCheck();
    chosen_[static_cast<std::size_t>(h)] = box;
    if (marked_) Withdraw();
}

std::optional<int> TMatchingRound::Chosen(int h) const
{
    // An index out of range reads as no choice instead of raising an error, as does any index
    // before the first Set, when the list is empty.
    if (h < 0 || h >= static_cast<int>(chosen_.size()) || chosen_[static_cast<std::size_t>(h)] < 0) return std::nullopt;
    return chosen_[static_cast<std::size_t>(h)];
}

std::string TMatchingRound::AnswerText() const
{
    std::string text;
    for (std::size_t h = 0; h < chosen_.size(); ++h)
        text += (h == 0 ? "" : "　") + PairText(static_cast<int>(h), chosen_[h]);
    return text;
}

void TMatchingRound::Mark()
{
    if (!problem_) return;
    // Emptied first, so that marking twice does not double the entries; mark h must belong to
    // histogram h.
    marks_.clear();
    for (int h = 0; h < problem_->Sets(); ++h) {
        const int chosen = chosen_[static_cast<std::size_t>(h)];
        TMatchingMark mark;
        // An unanswered histogram holds -1, which equals no box plot's place, so it is wrong, and
        // its reason then speaks only of the right box plot.
        mark.Right = chosen == problem_->BoxOfHistogram(h);
        const TMatchingReason reason = MatchingReasonOf(*problem_, h, chosen);
        mark.Reason = reason.Text;
        // Points at the right box plot even after a wrong choice, at the feature in which the
        // chosen one fails.
        mark.BoxHighlight = FeatureHighlight(*problem_, problem_->BoxOfHistogram(h), reason.Feature);
        const int c = HistogramClass(*problem_, h, reason.Feature);
        mark.HistogramHighlight = {h, c, c};
        marks_.push_back(std::move(mark));
    }
    marked_ = true;
}

const TMatchingMark& TMatchingRound::MarkOf(int h) const
{
    if (!marked_ || h < 0 || h >= static_cast<int>(marks_.size())) return kNoMark;
    return marks_[static_cast<std::size_t>(h)];
}

std::string TMatchingRound::ScoreText() const
{
    if (!marked_) return "";
    int right = 0;
    for (const TMatchingMark& m : marks_) right += m.Right;
    return std::to_string(marks_.size()) + " 問中 " + std::to_string(right) + " 問正解";
}

// Goes through Problem(), so it raises the range-check error without a problem, whereas KeyText
// tests first and returns an empty text.
int TMatchingRound::Answer(int h) const { return Problem().BoxOfHistogram(h); }

std::string TMatchingRound::KeyText() const
{
    std::string text;
    for (int h = 0; problem_ && h < problem_->Sets(); ++h) text += (h == 0 ? "" : "　") + PairText(h, Answer(h));
    return text;
}

std::string TMatchingRound::Description() const { return problem_ ? MatchingDescription(*problem_) : ""; }
