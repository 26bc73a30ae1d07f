#pragma once
// What every fuzz target shares: the one error type the program may raise
// is let through quietly, anything else (another exception, a broken
// invariant) stops the run so that libFuzzer keeps the input.
#include "data/TableState.h"
#include "runtime/TovariError.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Aborts with a note when an invariant does not hold.
#define FUZZ_REQUIRE(cond)                                                                    \
    do {                                                                                      \
        if (!(cond)) {                                                                        \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                     \
        }                                                                                     \
    } while (0)

// Runs `step`; true when it finished, false when it raised a TovariError.
// Any other exception leaves this function and ends the run in
// std::terminate, which libFuzzer reports as a crash.
template <class Step>
bool Completes(Step&& step)
{
    try {
        step();
        return true;
    } catch (const TovariError&) {
        return false;
    }
}

// Field by field, doubles by their bits, so that "unchanged" means unchanged.
inline bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

inline bool SameRows(const TTableState& a, const TTableState& b)
{
    for (std::size_t i = 0; i < a.Rows.size(); ++i) {
        const TClassRow& x = a.Rows[i];
        const TClassRow& y = b.Rows[i];
        if (!SameBits(x.Value, y.Value) || x.Freq != y.Freq || x.RankLow != y.RankLow || x.RankHigh != y.RankHigh)
            return false;
    }
    return true;
}

inline bool SameSummary(const TTableState& a, const TTableState& b)
{
    for (std::size_t k = 0; k < a.Summary.size(); ++k)
        if (!SameBits(a.Summary[k].Pos, b.Summary[k].Pos) || !SameBits(a.Summary[k].Value, b.Summary[k].Value))
            return false;
    return SameBits(a.PlotFrom, b.PlotFrom) && SameBits(a.PlotTo, b.PlotTo);
}

// Every field but the rows and the summary.
inline bool SameSettings(const TTableState& a, const TTableState& b)
{
    return SameBits(a.ClassWidth, b.ClassWidth) && SameBits(a.ClassBase, b.ClassBase) && a.Total == b.Total &&
           SameBits(a.Mean, b.Mean) && a.Descending == b.Descending && a.ColumnCount == b.ColumnCount &&
           a.SampleColumn == b.SampleColumn && a.Horizontal == b.Horizontal && a.FenceWhiskers == b.FenceWhiskers &&
           a.Method == b.Method;
}

inline bool SameState(const TTableState& a, const TTableState& b)
{
    return a.RowCount == b.RowCount && SameRows(a, b) && SameSummary(a, b) && SameSettings(a, b);
}
