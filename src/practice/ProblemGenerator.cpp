#include "practice/ProblemGenerator.h"

#include "data/Reader.h"
#include "practice/PracticeRandom.h"
#include "runtime/TovariError.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The stream of every problem's numbers; the problem number is the seed.
constexpr std::uint64_t kProblemStream = 2604;

// Who a problem's values were measured on, as its mean and standard
// deviation in units of the kind's last decimal.
struct TGroup {
    std::int32_t Mean;
    std::int32_t Deviation;
};

// Boys and girls of one age, 12 (中学1年) to 17 (高校3年): means and
// standard deviations approximating the national surveys' (named in
// docs/reference/practice-problems.md). Heights in tenths of a cm, 50 m
// times in tenths of a second.
struct TAgeRow {
    TGroup Boys;
    TGroup Girls;
};
constexpr int kAges = 6;
constexpr TAgeRow kHeights[kAges] = {
    {{1528, 80}, {1519, 59}}, {{1600, 76}, {1548, 54}}, {{1654, 67}, {1565, 53}},
    {{1683, 59}, {1572, 53}}, {{1699, 58}, {1577, 53}}, {{1706, 58}, {1579, 54}},
};
constexpr TAgeRow kSprintTimes[kAges] = {
    {{83, 7}, {90, 7}}, {{78, 6}, {88, 7}}, {{75, 6}, {87, 7}},
    {{74, 5}, {89, 7}}, {{73, 5}, {88, 7}}, {{72, 5}, {88, 7}},
};
// A test's class mean and spread (points): real tests average 50 to 75
// with a standard deviation of 12 to 18.
constexpr std::int32_t kLeastMeanMark = 50, kGreatestMeanMark = 75;
constexpr std::int32_t kLeastMarkSpread = 12, kGreatestMarkSpread = 18;

// The side of the long tail: weak marks below, slow times above; heights
// have none of their own (a class of boys and girls is skewed by the mix).
int TailSide(TDataKind kind)
{
    switch (kind) {
    case TDataKind::TestMarks: return -1;
    case TDataKind::SprintTimes: return 1;
    case TDataKind::Heights: break;
    }
    return 0;
}

// A deviation of about `spread` standard deviation: the sum of three even
// draws of -spread .. spread (variance spread × (spread + 1)), near the
// normal curve and never beyond three spreads; on the tail's side a quarter
// longer.
std::int32_t Deviation(TPracticeRandom& random, std::int32_t spread, int tail)
{
    std::int32_t d = 0;
    for (int k = 0; k < 3; ++k) d += random.Between(-spread, spread);
    if (tail != 0 && (d > 0) == (tail > 0)) d = d * 5 / 4;
    return d;
}

bool InRange(const TDataKindInfo& info, std::int32_t units) { return units >= info.Least && units <= info.Greatest; }

// The groups a class is measured on: one for a test, and for heights and
// times a class of boys and girls, or (a sports lesson) of boys or of girls.
std::vector<TGroup> GroupsOf(TPracticeRandom& random, TDataKind kind)
{
    if (kind == TDataKind::TestMarks)
        return {
            {random.Between(kLeastMeanMark, kGreatestMeanMark), random.Between(kLeastMarkSpread, kGreatestMarkSpread)}};
    const TAgeRow& row = (kind == TDataKind::Heights ? kHeights : kSprintTimes)[random.Below(kAges)];
    // A class lies a little off its age's mean.
    const auto shifted = [&](TGroup g) {
        return TGroup{g.Mean + random.Between(-g.Deviation / 4, g.Deviation / 4), g.Deviation};
    };
    switch (random.Below(3)) {
    case 0: return {shifted(row.Boys)};
    case 1: return {shifted(row.Girls)};
    default: return {shifted(row.Boys), shifted(row.Girls)};
    }
}

std::int32_t DrawValue(TPracticeRandom& random, const TDataKindInfo& info, const TGroup& group, int tail)
{
    for (;;) {
        const std::int32_t units = group.Mean + Deviation(random, group.Deviation, tail);
        if (InRange(info, units)) return units;
    }
}

// One value in four problems set far out, 3 to 4.5 deviations from its
// group's mean on the tail's side (either side for heights), or on the
// other side when that leaves the kind's range.
void SetFarValue(TPracticeRandom& random, const TDataKindInfo& info, const TGroup& group, int tail, std::int32_t& value)
{
    const std::int32_t distance = 3 * group.Deviation + random.Between(0, 3 * group.Deviation / 2);
    const int side = tail != 0 ? tail : (random.Below(2) == 0 ? -1 : 1);
    for (const int s : {side, -side}) {
        const std::int32_t far = group.Mean + s * distance;
        if (InRange(info, far)) {
            value = far;
            return;
        }
    }
}

int DistinctCount(std::vector<std::int32_t> units)
{
    std::sort(units.begin(), units.end());
    return static_cast<int>(std::unique(units.begin(), units.end()) - units.begin());
}

TProblemShape DrawShape(TPracticeRandom& random)
{
    TProblemShape shape;
    shape.Size = random.Between(kLeastProblemSize, kGreatestProblemSize);
    shape.Kind = kDataKinds[random.Below(static_cast<std::uint32_t>(kDataKinds.size()))];
    return shape;
}

TPracticeRandom RandomOf(int number)
{
    if (!IsProblemNumber(number)) throw TovariError::RangeCheck();
    return TPracticeRandom(static_cast<std::uint64_t>(number), kProblemStream);
}

}  // namespace

std::vector<std::int32_t> DrawUnits(TPracticeRandom& random, TDataKind kind, int size)
{
    const TDataKindInfo& info = DataKindInfo(kind);
    const int tail = TailSide(kind);
    // Drawn again until at least four values differ, so that every quartile
    // method can be worked (the summary needs four classes).
    std::vector<std::int32_t> units(static_cast<std::size_t>(size));
    do {
        const std::vector<TGroup> groups = GroupsOf(random, kind);
        std::vector<std::size_t> groupOf(units.size());
        for (std::size_t i = 0; i < units.size(); ++i) {
            groupOf[i] = random.Below(static_cast<std::uint32_t>(groups.size()));
            units[i] = DrawValue(random, info, groups[groupOf[i]], tail);
        }
        if (random.Below(4) == 0) {
            const std::size_t i = random.Below(static_cast<std::uint32_t>(units.size()));
            SetFarValue(random, info, groups[groupOf[i]], tail, units[i]);
        }
    } while (DistinctCount(units) < 4);
    return units;
}

bool IsProblemNumber(int number) { return number >= kFirstProblemNumber && number <= kLastProblemNumber; }

TProblemShape ProblemShapeOf(int number)
{
    TPracticeRandom random = RandomOf(number);
    return DrawShape(random);
}

TPracticeProblem ProblemOf(int number)
{
    TPracticeRandom random = RandomOf(number);
    const TProblemShape shape = DrawShape(random);
    const std::vector<std::int32_t> units = DrawUnits(random, shape.Kind, shape.Size);

    TPracticeProblem problem;
    problem.Number = number;
    problem.Kind = shape.Kind;
    for (const std::int32_t u : units) {
        std::string text = DataValueText(shape.Kind, u);
        const double value = NumberAtFront(text);
        problem.Values.push_back({std::move(text), value});
    }
    return problem;
}

int NextProblemNumber(int after, const TProblemChoice& choice)
{
    if (choice.Size != 0 && (choice.Size < kLeastProblemSize || choice.Size > kGreatestProblemSize))
        throw TovariError::RangeCheck();
    const int count = kLastProblemNumber - kFirstProblemNumber + 1;
    const int start = std::clamp(after, kFirstProblemNumber - 1, kLastProblemNumber);
    for (int step = 1; step <= count; ++step) {
        const int number = kFirstProblemNumber + (start - kFirstProblemNumber + step) % count;
        const TProblemShape shape = ProblemShapeOf(number);
        if ((choice.Size == 0 || shape.Size == choice.Size) && (!choice.Kind || shape.Kind == *choice.Kind))
            return number;
    }
    throw TovariError::RangeCheck();
}

std::vector<int> NextProblemNumbers(int after, int count, const TProblemChoice& choice)
{
    std::vector<int> numbers;
    for (int k = 0; k < count; ++k) numbers.push_back(after = NextProblemNumber(after, choice));
    return numbers;
}
