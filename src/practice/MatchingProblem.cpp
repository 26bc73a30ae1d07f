/*
 * Builds a matching problem from its number and answers questions about its features.
 * MatchingProblemOf draws data sets until each pair is told apart by DifferingFeature, then fixes
 * the classes, counts the frequencies, makes the box plots and shuffles their order.
 * HistogramClass finds a feature's class from ranks in the sorted data, while BoxClass finds it
 * from the box plot's value; both go through TMatchClasses, which works in quarters of a unit so
 * that quartiles stay whole numbers.
 */
#include "practice/MatchingProblem.h"

#include "practice/PracticeRandom.h"
#include "practice/ProblemGenerator.h"
#include "practice/ReadingProblems.h"
#include "runtime/TovariError.h"

#include <algorithm>
#include <numeric>

namespace {

// The stream of the matching problems' numbers; the problem number is the seed.
constexpr std::uint64_t kMatchStream = 3403;
// Draws of one set before the problem starts again from its first set.
constexpr int kDrawsPerSet = 200;

// The ranks (1-based, ascending) between which every quartile method takes
// `feature` of n observations: the quartiles' positions by the methods lie
// from n/4 to n/4 + 1 (and from the other end alike), the median's at
// (n + 1) / 2.
void RanksOf(TMatchFeature feature, int n, int& low, int& high)
{
    // For n = 23 the median has rank 12 alone, and for n = 24 ranks 12 and 13.
    switch (feature) {
    case TMatchFeature::Minimum: low = high = 1; return;
    case TMatchFeature::Maximum: low = high = n; return;
    case TMatchFeature::Median:
        low = n / 2 + n % 2;
        high = n / 2 + 1;
        return;
    case TMatchFeature::FirstQuartile:
    case TMatchFeature::ThirdQuartile: break;
    }
    // For n = 23 the first quartile lies within ranks 5 to 7; counting from the other end turns
    // that into 17 to 19 for the third.
    low = std::max(1, n / 4);
    high = std::min(n, (n + 3) / 4 + 1);
    if (feature == TMatchFeature::ThirdQuartile) {
        const int l = low;
        low = n + 1 - high;
        high = n + 1 - l;
    }
}

// Swaps each place, from the last down to the second, with a drawn place at or before it. The
// order depends on the draws alone, so the same stream gives the same shuffle.
template <typename T>
void Shuffle(TPracticeRandom& random, std::vector<T>& items)
{
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[random.Below(static_cast<std::uint32_t>(i))]);
}

bool Distinguishable(const TMatchingProblem& p, int a, int b)
{
    TMatchFeature feature{};
    return DifferingFeature(p, a, b, feature);
}

}  // namespace

int TMatchClasses::ClassOfQuarters(std::int64_t quarters) const
{
    // With a width of 10 and a closed top of 100, the value 100 is 400 quarters; taken as 399 it
    // falls in class 9, not in a class 10 of its own.
    if (ClosedTop >= 0 && quarters == std::int64_t{ClosedTop} * 4) --quarters;
    const std::int64_t width4 = std::int64_t{Width} * 4;
    const std::int64_t from = quarters - std::int64_t{FirstLow} * 4;
    // Division rounds toward zero, so values below FirstLow are shifted first to round down: with
    // a width of 10, from = -1 gives -40 / 40 = -1 instead of 0.
    return static_cast<int>((from >= 0 ? from : from - width4 + 1) / width4);
}

int TMatchingProblem::BoxOfHistogram(int h) const
{
    const auto at = std::find(BoxOrder.begin(), BoxOrder.end(), h);
    if (at == BoxOrder.end()) throw TovariError::RangeCheck();
    return static_cast<int>(at - BoxOrder.begin());
}

// The data must be sorted: when the observations at both end ranks share a class, those between
// them do too, and the feature's class is certain.
int HistogramClass(const TMatchingProblem& p, int h, TMatchFeature feature)
{
    const std::vector<std::int32_t>& data = p.Data[static_cast<std::size_t>(h)];
    int low = 0, high = 0;
    RanksOf(feature, static_cast<int>(data.size()), low, high);
    const int first = p.Classes.ClassOf(data[static_cast<std::size_t>(low - 1)]);
    return first == p.Classes.ClassOf(data[static_cast<std::size_t>(high - 1)]) ? first : -1;
}

std::int64_t FeatureQuarters(const TMatchingProblem& p, int s, TMatchFeature feature)
{
    // The ends are observations in whole units and are multiplied by 4; the quartiles and the
    // median are already held in quarters.
    const TReadingBox& b = p.Boxes[static_cast<std::size_t>(s)];
    switch (feature) {
    case TMatchFeature::Minimum: return std::int64_t{b.Minimum()} * 4;
    case TMatchFeature::FirstQuartile: return b.FirstQuartile4;
    case TMatchFeature::Median: return b.Median4;
    case TMatchFeature::ThirdQuartile: return b.ThirdQuartile4;
    case TMatchFeature::Maximum: break;
    }
    return std::int64_t{b.Maximum()} * 4;
}

int BoxClass(const TMatchingProblem& p, int s, TMatchFeature feature)
{
    return p.Classes.ClassOfQuarters(FeatureQuarters(p, s, feature));
}

// A feature that either histogram leaves open (-1) is passed over. `feature` is set only when the
// result is true.
bool DifferingFeature(const TMatchingProblem& p, int a, int b, TMatchFeature& feature)
{
    for (const TMatchFeature f : kMatchFeatures) {
        const int ca = HistogramClass(p, a, f), cb = HistogramClass(p, b, f);
        if (ca >= 0 && cb >= 0 && ca != cb) {
            feature = f;
            return true;
        }
    }
    return false;
}

std::string HistogramName(int h) { return std::string(1, static_cast<char>('A' + h)); }

std::string BoxPlotName(int k)
{
    static const char* const kNames[] = {"ア", "イ", "ウ", "エ", "オ", "カ"};
    if (k < 0 || k >= 6) throw TovariError::RangeCheck();
    return kNames[k];
}

TMatchingProblem MatchingProblemOf(int number, TPracticeLevel level, const TPracticeSetting& setting)
{
    if (!IsProblemNumber(number)) throw TovariError::RangeCheck();
    // The number seeds the stream, so the order and count of the draws below decide the problem;
    // adding or moving one changes what a number gives.
    TPracticeRandom random(static_cast<std::uint64_t>(number), kMatchStream);
    TMatchingProblem p;
    p.Number = number;
    p.Level = level;
    p.Setting = setting;
    p.Kind = kDataKinds[random.Below(static_cast<std::uint32_t>(kDataKinds.size()))];
    p.N = random.Between(kLeastMatchingSize, kGreatestMatchingSize);
    const int sets = random.Between(3, 4);
    const TDataKindInfo& info = DataKindInfo(p.Kind);
    p.Classes.Width = TickStep(p.Kind);
    p.Classes.ClosedTop = info.Greatest % p.Classes.Width == 0 ? info.Greatest : -1;

    // Each set drawn again until it differs from every set before it in a
    // feature both drawings show; the classes stand at whole widths from 0
    // while drawing, so a set's classes do not move with the next one.
    for (int draws = 0; static_cast<int>(p.Data.size()) < sets;) {
        std::vector<std::int32_t> units = DrawUnits(random, p.Kind, p.N);
        std::sort(units.begin(), units.end());
        p.Data.push_back(std::move(units));
        const int s = static_cast<int>(p.Data.size()) - 1;
        bool apart = true;
        // The new set is compared with each set before it, so the sets kept so far always differ
        // pair by pair. The first has nothing to differ from and is kept.
        for (int t = 0; t < s && apart; ++t) apart = Distinguishable(p, s, t);
        if (apart) continue;
        p.Data.pop_back();
        // Counts rejected draws over all the sets together: 600 for three sets, 800 for four. Then
        // the sets are dropped and drawing goes on from the same stream, so the new ones are not a
        // repeat.
        if (++draws == kDrawsPerSet * sets) {
            p.Data.clear();
            draws = 0;
        }
    }

    std::int32_t least = p.Data[0].front(), greatest = p.Data[0].back();
    for (const auto& data : p.Data) {
        least = std::min(least, data.front());
        greatest = std::max(greatest, data.back());
    }
    // ClassOf depends on FirstLow, so a copy that still counts from 0 is kept while FirstLow
    // changes. With a width of 10, a least value of 34 and a greatest of 87 lie in classes 3 and
    // 8, giving FirstLow 30 and Count 6.
    const TMatchClasses absolute = p.Classes;
    p.Classes.FirstLow = absolute.ClassOf(least) * p.Classes.Width;
    p.Classes.Count = absolute.ClassOf(greatest) - absolute.ClassOf(least) + 1;
    for (const auto& data : p.Data) {
        std::vector<std::int32_t> counts(static_cast<std::size_t>(p.Classes.Count), 0);
        // Classes now count from FirstLow, so each observation falls within 0 .. Count - 1.
        for (const std::int32_t u : data) ++counts[static_cast<std::size_t>(p.Classes.ClassOf(u))];
        p.Frequencies.push_back(std::move(counts));
        p.Boxes.push_back(BoxOfUnits(data, p.Kind, level, setting));
    }
    p.BoxOrder.resize(static_cast<std::size_t>(sets));
    // Shuffled again while the order is still A, B, C …, so at least one box plot stands away from
    // its histogram's place. This ends only because there are at least three sets; a single one
    // would always be sorted.
    do {
        std::iota(p.BoxOrder.begin(), p.BoxOrder.end(), 0);
        Shuffle(random, p.BoxOrder);
    } while (std::is_sorted(p.BoxOrder.begin(), p.BoxOrder.end()));
    return p;
}
