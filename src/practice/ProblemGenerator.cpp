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

// How the values of a kind spread, in units of its last decimal: a class
// centre and a spread drawn first, then each value the centre plus two
// draws of -spread .. spread (most values near the centre, none beyond
// twice the spread), again while outside the kind's range. In two problems
// of five one value is set far out, 3 to 5 spreads from the centre, where
// it is most often an outlier.
struct TSpread {
    std::int32_t CentreLeast, CentreGreatest;
    std::int32_t SpreadLeast, SpreadGreatest;
    int FarSide;  // -1: below the centre (a weak mark), 1: above (a slow time), 0: either
};

const TSpread& SpreadOf(TDataKind kind)
{
    static const TSpread kSpreads[] = {
        {50, 80, 6, 14, -1},      // marks: class averages 50 .. 80
        {1500, 1700, 25, 50, 0},  // heights: 150.0 .. 170.0 cm on average
        {75, 95, 3, 6, 1},        // times: 7.5 .. 9.5 s on average
    };
    return kSpreads[static_cast<int>(kind)];
}

bool InRange(const TDataKindInfo& info, std::int32_t units) { return units >= info.Least && units <= info.Greatest; }

std::int32_t NearCentre(TPracticeRandom& random, const TDataKindInfo& info, std::int32_t centre, std::int32_t spread)
{
    for (;;) {
        const std::int32_t units = centre + random.Between(-spread, spread) + random.Between(-spread, spread);
        if (InRange(info, units)) return units;
    }
}

// One value set far out, on the kind's side or, when that leaves the
// range, on the other; none when both do.
void SetFarValue(TPracticeRandom& random, const TDataKindInfo& info, const TSpread& shape, std::int32_t centre,
                 std::int32_t spread, std::vector<std::int32_t>& units)
{
    const auto index = random.Below(static_cast<std::uint32_t>(units.size()));
    const std::int32_t distance = 3 * spread + random.Between(0, 2 * spread);
    const int side = shape.FarSide != 0 ? shape.FarSide : (random.Below(2) == 0 ? -1 : 1);
    for (const int s : {side, -side}) {
        const std::int32_t far = centre + s * distance;
        if (InRange(info, far)) {
            units[index] = far;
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
    const TDataKindInfo& info = DataKindInfo(shape.Kind);
    const TSpread& spread = SpreadOf(shape.Kind);

    // Drawn again until at least four values differ, so that every quartile
    // method can be worked (the summary needs four classes).
    std::vector<std::int32_t> units(static_cast<std::size_t>(shape.Size));
    do {
        const std::int32_t centre = random.Between(spread.CentreLeast, spread.CentreGreatest);
        const std::int32_t width = random.Between(spread.SpreadLeast, spread.SpreadGreatest);
        for (std::int32_t& u : units) u = NearCentre(random, info, centre, width);
        if (random.Below(5) < 2) SetFarValue(random, info, spread, centre, width, units);
    } while (DistinctCount(units) < 4);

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
