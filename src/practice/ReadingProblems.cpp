/*
 * Builds a whole reading problem from its number. Data are drawn, sorted and turned into box
 * plots, candidate statements are made about the plots, every candidate is judged against them,
 * and a few are kept with their verdicts and reasons before the count question is drawn. One
 * generator is handed by reference through all the helpers, so each draw depends on those before
 * it. Adding, dropping or reordering a draw therefore changes the problems that existing numbers
 * stand for. Thresholds supplies the values that the count statements and the count question ask
 * about, so both stay within the span of the drawn data.
 */
#include "practice/ReadingProblems.h"

#include "practice/PracticeRandom.h"
#include "practice/ProblemGenerator.h"
#include "runtime/TovariError.h"

#include <algorithm>
#include <set>

namespace {

// The streams of the two types' numbers; the problem number is the seed.
constexpr std::uint64_t kReadStream = 3401;
constexpr std::uint64_t kCompareStream = 3402;

using TBoxes = std::vector<TReadingBox>;

// Works from the back: position i - 1 is swapped with one drawn from the first i positions, itself
// included, and then stays put. A list of n items uses n - 1 draws and an empty or one-item list
// none, so the length of a list also shifts what later draws give.
template <typename T>
void Shuffle(TPracticeRandom& random, std::vector<T>& items)
{
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[random.Below(static_cast<std::uint32_t>(i))]);
}

// The result refers into `items`, so it lasts only as long as the list does. The list must hold at
// least one item, because the index is drawn below its size.
template <typename T>
const T& OneOf(TPracticeRandom& random, const std::vector<T>& items)
{
    return items[random.Below(static_cast<std::uint32_t>(items.size()))];
}

// The values a statement's threshold is taken from: the ticks within the
// data's span and the quartiles that are values of the grid.
std::vector<std::int32_t> Thresholds(const TReadingBox& b)
{
    const std::int32_t step = TickStep(b.Kind);
    std::set<std::int32_t> values;
    // Rounds the minimum up to a tick: with step 10, a minimum of 43 gives (43 + 9) / 10 * 10 =
    // 50, while 40 stays 40.
    const std::int32_t first = (b.Minimum() + step - 1) / step * step;
    for (std::int32_t t = first; t <= b.Maximum(); t += step) values.insert(t);
    // Only a quartile that is a whole number of units can be a threshold: 280 quarters gives 70,
    // but 210 quarters (52.5) is passed over. The set drops a quartile that is also a tick and
    // keeps the values ascending.
    for (const std::int64_t q : {b.FirstQuartile4, b.Median4, b.ThirdQuartile4})
        if (q % 4 == 0) values.insert(static_cast<std::int32_t>(q / 4));
    // At the minimum itself 以上 covers everyone and 未満 no one, so the value goes unless it is the
    // only threshold there is. Erasing a minimum that is not in the set does nothing.
    if (values.size() > 1) values.erase(b.Minimum());
    return {values.begin(), values.end()};
}

// The callers need real counts to draw a number between, so an empty result from ExtremesOf is
// raised as the range-check error here instead of being passed on.
TExtremes Extremes(const TReadingBox& b, TQuantity what, std::int32_t t)
{
    const auto e = ExtremesOf(b, what, t);
    if (!e) throw TovariError::RangeCheck();
    return *e;
}

constexpr TQuantity kCounted[] = {TQuantity::AtLeast, TQuantity::Below, TQuantity::AtMost, TQuantity::Above};

TQuantity CountedOf(TPracticeRandom& random) { return kCounted[random.Below(4)]; }

// A number stated right, or as a student mistakes it: another of the drawn
// numbers, or one tick off.
std::int64_t StatedNumber(TPracticeRandom& random, const TReadingBox& b, TBoxNumber number)
{
    const std::int64_t right = BoxNumber8(b, number);
    switch (random.Below(3)) {
    case 0: return right;
    case 1: {
        const TBoxNumber others[] = {TBoxNumber::FirstQuartile, TBoxNumber::Median, TBoxNumber::ThirdQuartile,
                                     TBoxNumber::Range, TBoxNumber::InterquartileRange};
        // The other number can equal the right one, for example the range and the maximum when the
        // minimum is 0. The case then falls through to the shifted number below, which is sure to
        // differ.
        const std::int64_t other = BoxNumber8(b, others[random.Below(5)]);
        if (other != right) return other;
        break;
    }
    default: break;
    }
    // The shift is half a tick step, in eighths of a unit: a step of 10 gives 8 * 10 / 2 = 40
    // eighths, or 5 units up or down. A step of 5 gives 20 eighths, or 2.5 units.
    return right + (random.Below(2) == 0 ? -1 : 1) * 8 * std::int64_t{TickStep(b.Kind)} / 2;
}

void AddCountStatements(TPracticeRandom& random, const TStatementWords& w, const TBoxes& boxes, int g,
                        std::vector<TStatement>& out)
{
    const TReadingBox& b = boxes[static_cast<std::size_t>(g)];
    const std::vector<std::int32_t> ts = Thresholds(b);
    out.push_back(ShareHalf(w, boxes, g, TQuantity::AtLeast, OneOf(random, ts)));
    {
        // One draw after the other: the order of a call's arguments differs
        // between compilers, and the page's core must draw what the desktop's does.
        const std::int32_t t = OneOf(random, ts);
        const TQuantity what = random.Below(2) == 0 ? TQuantity::Below : TQuantity::AtMost;
        out.push_back(ShareHalf(w, boxes, g, what, t));
    }
    {
        const TQuantity what = CountedOf(random);
        const std::int32_t t = OneOf(random, ts);
        const TExtremes e = Extremes(b, what, t);
        // The range reaches all three verdicts. With a least count of 3 and a greatest of 9, k
        // runs from 3 to 10: 3 is right, 10 is wrong and 4 to 9 cannot be told. The floor of 1
        // avoids the empty claim of at least 0 people.
        const std::int64_t k = random.Between(static_cast<std::int32_t>(std::max<std::int64_t>(1, e.Least)),
                                              static_cast<std::int32_t>(e.Greatest + 1));
        out.push_back(CountAtLeast(w, boxes, g, what, t, k));
    }
    {
        const TQuantity what = CountedOf(random);
        const std::int32_t t = OneOf(random, ts);
        const TExtremes e = Extremes(b, what, t);
        // Mirror image of the range above, since a large k now makes the statement right. With
        // counts from 3 to 9, k runs from 2 to 9: 2 is wrong, 9 is right and the rest cannot be
        // told. Both ends are held at 1 or more, so the range stays valid when the greatest count
        // is 0.
        const std::int64_t k = random.Between(static_cast<std::int32_t>(std::max<std::int64_t>(1, e.Least - 1)),
                                              static_cast<std::int32_t>(std::max<std::int64_t>(1, e.Greatest)));
        out.push_back(CountAtMost(w, boxes, g, what, t, k));
    }
}

std::vector<TStatement> ReadCandidates(TPracticeRandom& random, const TReadingProblem& p)
{
    const TStatementWords& w = p.Words;
    const TReadingBox& b = p.Boxes[0];
    std::vector<TStatement> out;
    AddCountStatements(random, w, p.Boxes, 0, out);
    // The temporary threshold list lives until the end of this statement, and the value is copied
    // into the parameter `t`, so the reference from OneOf is not left dangling.
    out.push_back(Occurs(w, p.Boxes, 0, OneOf(random, Thresholds(b))));
    std::vector<TBoxNumber> numbers = {TBoxNumber::Minimum,           TBoxNumber::FirstQuartile, TBoxNumber::Median,
                                       TBoxNumber::ThirdQuartile,     TBoxNumber::Maximum,       TBoxNumber::Range,
                                       TBoxNumber::InterquartileRange};
    if (p.Level == TPracticeLevel::HighSchool) numbers.push_back(TBoxNumber::QuartileDeviation);
    for (int k = 0; k < 2; ++k) {
        const TBoxNumber number = OneOf(random, numbers);
        out.push_back(NumberIs(w, p.Boxes, 0, number, StatedNumber(random, b, number)));
    }
    const std::int32_t step = TickStep(b.Kind);
    // Rounds the median to the nearest tick after cutting off its quarters: 244 quarters is 61,
    // and (61 + 5) / 10 * 10 gives 60. A mean claimed close to the median is harder to dismiss at
    // sight.
    const std::int32_t nearMedian = static_cast<std::int32_t>((b.Median4 / 4 + step / 2) / step * step);
    switch (random.Below(3)) {
    case 0: out.push_back(MeanAtLeast(w, p.Boxes, 0, nearMedian)); break;
    case 1: out.push_back(MeanBelow(w, p.Boxes, 0, nearMedian)); break;
    default: out.push_back(MeanIs(w, p.Boxes, 0, nearMedian)); break;
    }
    if (p.Level == TPracticeLevel::HighSchool && !(b.LowOutliers.empty() && b.HighOutliers.empty()))
        out.push_back(OutliersAtLeast(w, p.Boxes, 0, random.Between(1, 2)));
    return out;
}

std::vector<TStatement> CompareCandidates(TPracticeRandom& random, const TReadingProblem& p)
{
    const TStatementWords& w = p.Words;
    const int groups = static_cast<int>(p.Boxes.size());
    const auto pair = [&] {
        const int a = random.Below(static_cast<std::uint32_t>(groups));
        // Steps on from `a` by 1 to groups - 1 places and wraps round, so `b` differs from `a`.
        // With three groups and a = 2, the draws 0 and 1 give groups 0 and 1. Needs at least two
        // groups.
        const int b = (a + 1 + static_cast<int>(random.Below(static_cast<std::uint32_t>(groups - 1)))) % groups;
        return std::pair{a, b};
    };
    std::vector<TStatement> out;
    for (const TBoxNumber number : {TBoxNumber::Median, TBoxNumber::InterquartileRange, TBoxNumber::Range}) {
        const auto [a, b] = pair();
        out.push_back(NumberGreater(w, p.Boxes, a, b, number));
    }
    for (int k = 0; k < 2; ++k) {
        const auto [a, b] = pair();
        // The threshold comes from the first group's box alone, so it may lie outside the second
        // group's span.
        std::vector<std::int32_t> ts = Thresholds(p.Boxes[static_cast<std::size_t>(a)]);
        out.push_back(MoreInFirst(w, p.Boxes, a, b, TQuantity::AtLeast, OneOf(random, ts)));
    }
    std::vector<TStatement> counts;
    // The group is drawn while the arguments are evaluated, before the function makes its own
    // draws. It is the only draw in the argument list, so the order is fixed.
    AddCountStatements(random, w, p.Boxes, static_cast<int>(random.Below(static_cast<std::uint32_t>(groups))), counts);
    out.insert(out.end(), counts.begin(), counts.end());
    return out;
}

// Four or five statements, with one of each verdict that the candidates
// offer, in a drawn order.
std::vector<std::size_t> Choose(TPracticeRandom& random, const std::vector<TStatement>& candidates,
                                const std::vector<TJudgement>& judgements)
{
    const std::size_t wanted = random.Between(4, 5);
    std::vector<std::size_t> order(candidates.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    Shuffle(random, order);
    std::vector<std::size_t> chosen;
    std::set<std::string> texts;
    const auto take = [&](std::size_t i) {
        // The size test comes first so that a full list does not record texts it has not taken. A
        // text already in the set is refused, which also keeps the same index from being taken
        // twice.
        if (chosen.size() >= wanted || !texts.insert(candidates[i].Text).second) return false;
        chosen.push_back(i);
        return true;
    };
    // If the first candidate of a verdict repeats a chosen text, the search goes on to the next
    // one with that verdict. A verdict no candidate has is passed over.
    for (const TVerdict v : {TVerdict::Unknown, TVerdict::Right, TVerdict::Wrong})
        for (const std::size_t i : order)
            if (judgements[i].Verdict == v && take(i)) break;
    // Fills the remaining places whatever the verdict. Fewer than `wanted` come back when the
    // distinct texts run out.
    for (const std::size_t i : order) take(i);
    // Without this second shuffle the first three places would show the verdicts in the order of
    // the loop above.
    Shuffle(random, chosen);
    return chosen;
}

TCountQuestion CountQuestionOf(TPracticeRandom& random, const TReadingProblem& p)
{
    const int g = static_cast<int>(random.Below(static_cast<std::uint32_t>(p.Boxes.size())));
    const TReadingBox& b = p.Boxes[static_cast<std::size_t>(g)];
    std::vector<std::int32_t> ts = Thresholds(b);
    Shuffle(random, ts);
    TCountQuestion q;
    for (const std::int32_t t : ts) {
        const TQuantity what = random.Below(2) == 0 ? TQuantity::AtLeast : TQuantity::AtMost;
        q.Term = {g, what, t, 1};
        q.Extremes = Extremes(b, what, t);
        // Stops at the first threshold whose least count is neither 0 nor the whole group. If none
        // qualifies, the last one tried stays in `q`, and its term and extremes still belong
        // together.
        if (q.Extremes.Least > 0 && q.Extremes.Least < b.N) break;
    }
    const std::string subject = SubjectWords(p.Words, q.Term.What, q.Term.Threshold);
    q.Text = p.Words.GroupPrefix(g) + subject + "は少なくとも何人いますか。";
    q.Answer = q.Extremes.Least;
    q.Highlight = PartOf(b, g, q.Term.Threshold);
    q.Reason = LeadOf(p.Words, b, g, q.Term.Threshold) + subject + "は少なくとも " + std::to_string(q.Answer) +
               " 人です（" + std::to_string(q.Answer) + " 人のデータもあります）。";
    return q;
}

}  // namespace

std::int32_t TickStep(TDataKind kind)
{
    switch (kind) {
    case TDataKind::TestMarks: return 10;
    case TDataKind::Heights: return 50;
    case TDataKind::SprintTimes: break;
    }
    // Sprint times leave the switch for this return, as would a value outside the enum.
    return 5;
}

TReadingProblem ReadingProblemOf(TReadingType type, int number, TPracticeLevel level, const TPracticeSetting& setting)
{
    if (!IsProblemNumber(number)) throw TovariError::RangeCheck();
    // The type picks the stream, so one number gives unrelated draws for the two types.
    TPracticeRandom random(static_cast<std::uint64_t>(number),
                           type == TReadingType::Read ? kReadStream : kCompareStream);
    TReadingProblem p;
    p.Type = type;
    p.Number = number;
    p.Level = level;
    p.Setting = setting;
    p.Words.Kind = kDataKinds[random.Below(static_cast<std::uint32_t>(kDataKinds.size()))];
    const int groups = type == TReadingType::Read ? 1 : random.Between(2, 4);
    const bool sameSize = random.Below(2) == 0;
    // Drawn even when the groups get sizes of their own; making it conditional would shift every
    // later draw.
    const int size = random.Between(kLeastReadingSize, kGreatestReadingSize);
    // No draw up to the end of this loop looks at the level or the setting, so a problem keeps its
    // data when either changes. The boxes, and with them the statements, may differ.
    for (int g = 0; g < groups; ++g) {
        const int n = sameSize ? size : random.Between(kLeastReadingSize, kGreatestReadingSize);
        p.Data.push_back(DrawUnits(random, p.Words.Kind, n));
        std::sort(p.Data.back().begin(), p.Data.back().end());
        p.Boxes.push_back(BoxOfUnits(p.Data.back(), p.Words.Kind, level, setting));
        // A single box has no name, and the wording helpers leave out group words when there are
        // not at least two names.
        if (type == TReadingType::Compare) p.Words.Names.push_back(std::to_string(g + 1) + "組");
    }
    const std::vector<TStatement> candidates =
        type == TReadingType::Read ? ReadCandidates(random, p) : CompareCandidates(random, p);
    std::vector<TJudgement> judgements;
    for (const TStatement& s : candidates) judgements.push_back(Judge(s, p.Boxes, p.Data));
    // The three lists are filled in step, so one index finds a statement, its verdict and its
    // reason.
    for (const std::size_t i : Choose(random, candidates, judgements)) {
        p.Statements.push_back(candidates[i]);
        p.Judgements.push_back(judgements[i]);
        p.Reasons.push_back(ReasonOf(candidates[i], judgements[i], p.Boxes, p.Words));
    }
    p.Count = CountQuestionOf(random, p);
    return p;
}
