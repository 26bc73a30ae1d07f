/*
 * Runs one generated input through the core and reports each value it yields to an observer. The
 * observer either folds the values into a hash, to compare many inputs cheaply, or lists them by
 * name, to show where two builds part. Both see the same calls in the same order, so that order is
 * part of the result: moving, adding or dropping an observation changes the digest. Errors of the
 * core are observed as texts and do not end the run.
 */
#include "DifferentialDigest.h"

#include "CaseTable.h"
#include "HexFloat.h"

#include "data/Classes.h"
#include "data/Reader.h"
#include "data/SortTable.h"
#include "data/Summary.h"
#include "data/TableText.h"
#include "runtime/Format.h"
#include "runtime/TovariError.h"

#include <cstring>

// The xor comes before the multiplication, so the order of the bytes counts as well as their
// values. The unsigned product wraps on overflow by design of the type.
void TDigest::Bytes(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash_ ^= bytes[i];
        hash_ *= 0x100000001b3ull;
    }
}

// Hashes the bit pattern, not the numeric value: 0.0 and -0.0 compare equal but give different
// digests. The name is left out of the hash.
void TDigest::Number(const char*, double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Bytes(&bits, sizeof bits);
}

void TDigest::Integer(const char*, std::int64_t value) { Bytes(&value, sizeof value); }

void TDigest::Text(const char*, const std::string& text)
{
    // The length goes in first, so "ab", "c" and "a", "bc" differ. It is widened to 64 bits
    // because size_t has only 32 in a 32-bit WebAssembly build, which would hash fewer bytes.
    const std::uint64_t size = text.size();
    Bytes(&size, sizeof size);
    Bytes(text.data(), text.size());
}

void TListing::Number(const char* what, double value) { lines_ += std::string(what) + " " + HexFloat(value) + "\n"; }
void TListing::Integer(const char* what, std::int64_t value)
{
    lines_ += std::string(what) + " " + std::to_string(value) + "\n";
}
void TListing::Text(const char* what, const std::string& text)
{
    lines_ += std::string(what) + " \"" + EscapeText(text) + "\"\n";
}

// The swap leaves the listing empty, so the next input starts without the lines of this one.
std::string TListing::Take()
{
    std::string lines;
    lines.swap(lines_);
    return lines;
}

namespace {

// What f observed before the error stays, followed by the error's text, so the point of failure
// shows too. Other exception types pass through.
template <class F>
void Guarded(TObserver& o, F f)
{
    try {
        f();
    } catch (const TovariError& e) {
        o.Text("error", e.Message());
    }
}

// The state of a table; with `texts` also the grid's texts of its rows (only
// for the table as it ends: the number formats have inputs of their own).
void ObserveTable(const TTableState& s, bool texts, TObserver& o)
{
    o.Integer("rows", s.RowCount);
    for (int r = 1; r <= s.RowCount; ++r) {
        const TClassRow& row = s.Rows[r];
        o.Number("value", row.Value);
        o.Integer("freq", row.Freq);
        o.Integer("rank low", row.RankLow);
        o.Integer("rank high", row.RankHigh);
        if (!texts) continue;
        // Guarded row by row, so an error in one row's texts does not keep the later rows from
        // being observed.
        Guarded(o, [&] {
            const TRowTexts t = RowTexts(row, s.Total, 3);
            o.Text("row text", t.Value + t.Freq + t.Ranks);
        });
    }
    o.Integer("total", s.Total);
    o.Number("mean", s.Mean);
    for (const TSummaryPoint& p : s.Summary) {
        o.Number("pos", p.Pos);
        o.Number("summary", p.Value);
    }
    o.Number("plot from", s.PlotFrom);
    o.Number("plot to", s.PlotTo);
    o.Number("class width", SignedClassWidth(s));
    o.Integer("descending", s.Descending);
    // The steps are observed whatever the result, so intermediate values count even when no
    // summary was reached.
    const TSummarySteps& steps = s.Steps;
    o.Integer("result", static_cast<int>(steps.Result));
    o.Integer("m1 term", steps.M1Term);
    for (const TQuartileStep& q : steps.Quartiles) {
        o.Number("step pos", q.Pos);
        o.Integer("floor rank", q.FloorRank);
        o.Integer("ceil rank", q.CeilRank);
        o.Integer("floor row", q.FloorRow);
        o.Integer("ceil row", q.CeilRow);
        o.Number("floor value", q.FloorValue);
        o.Number("ceil value", q.CeilValue);
        o.Number("floor weight", q.FloorWeight);
        o.Number("ceil weight", q.CeilWeight);
    }
    o.Number("iqr", steps.Iqr);
    o.Number("first fence", steps.FirstFence);
    o.Number("last fence", steps.LastFence);
    for (const TDecimal& v : s.ExactSummary) o.Text("exact summary", ExactText(v));
    o.Text("exact iqr", ExactText(steps.ExactIqr));
    o.Text("exact first fence", ExactText(steps.ExactFirstFence));
    o.Text("exact last fence", ExactText(steps.ExactLastFence));
}

void RunText(const std::string& text, TObserver& o)
{
    // An error skips the rest of this block only; the two conversions below have guards of their
    // own and are still tried.
    Guarded(o, [&] {
        std::string rest = text;
        const double value = TakeNumber(rest);
        o.Number("take", value);
        // The length of what is left tells how far the reader went.
        o.Integer("rest", static_cast<std::int64_t>(rest.size()));
        o.Number("at front", NumberAtFront(text));
        o.Text("exact at front", ExactText(ReadingAtFront(text).Exact()));
        o.Text("fixed", FormatFixed2(value, 8));
        o.Text("text", FloatToStr(value));
        o.Text("shortest", ShortestText(value));
    });
    Guarded(o, [&] { o.Number("float", StrToFloat(text)); });
    Guarded(o, [&] { o.Text("decimal", ExactText(StrToDecimal(text))); });
}

// The window's chain on rows as read: sort and summarise; then the class
// change: a width derived from the rows, or the rows regrouped, sorted and
// summarised again.
void RunTable(const TDifferentialInput& input, TObserver& o)
{
    // A copy, since the chain reorders and regroups the rows while the input stays as it was for
    // DescribeInput.
    TTableState s = input.Table;
    Guarded(o, [&] {
        SortRows(s);
        ComputeSummaryOf(s);
    });
    // The state before regrouping is observed as well, so a difference can be placed before or
    // after the class change. This goes on even if the first step raised an error.
    ObserveTable(s, !input.Regroup, o);
    if (!input.Regroup) return;
    Guarded(o, [&] {
        if (s.ClassWidth == 0) {
            DeriveClassWidth(s);
        } else {
            // Regrouping changes the rows, so the order and the summary have to be made again, in
            // this sequence.
            MoveToClasses(s);
            SortRows(s);
            ComputeSummaryOf(s);
        }
    });
    ObserveTable(s, true, o);
}

}  // namespace

void RunInput(const TDifferentialInput& input, TObserver& observer)
{
    if (IsTableFamily(input.Family))
        RunTable(input, observer);
    else
        RunText(input.Text, observer);
}

// Describes the input as given, before any sorting. Width, base and values go through HexFloat and
// the text is escaped, so unprintable bytes remain visible.
std::string DescribeInput(const TDifferentialInput& input)
{
    std::string text = std::string(FamilyName(input.Family)) + ": ";
    if (!IsTableFamily(input.Family)) return text + "\"" + EscapeText(input.Text) + "\"";
    const TTableState& s = input.Table;
    text += "method " + std::to_string(s.Method) + (s.Descending ? ", descending" : ", ascending") + ", width " +
            HexFloat(s.ClassWidth) + ", base " + HexFloat(s.ClassBase) + (input.Regroup ? ", regrouped" : "") +
            ", rows";
    for (int r = 1; r <= s.RowCount; ++r)
        text += " " + HexFloat(s.Rows[r].Value) + "x" + std::to_string(s.Rows[r].Freq);
    return text;
}
