// The session's commands of the figure that moves with the data: choosing a
// dot, moving it by steps along a frozen axis, letting go into the memo or
// taking it back, and counting a part of the box plot.
#include "session/Session.h"

#include "data/EntrySpan.h"
#include "data/MemoHeading.h"
#include "data/Reader.h"
#include "session/LiveTexts.h"

#include <algorithm>
#include <cmath>

namespace {

double StepsPerUnit(int decimals) { return std::pow(10.0, decimals); }

// The text of each observation's entry, in memo order, and where the row of
// each stands (`rows` of ReadColumn).
struct TEntryText {
    std::size_t Line = 0;
    std::optional<TEntrySpan> Span;
    std::string Text;
};

std::vector<TEntryText> EntryTexts(const std::vector<std::string>& lines, const TColumnReport& report,
                                   const TMemoLayout& layout, std::size_t cell)
{
    std::vector<TEntryText> entries;
    for (std::size_t line : report.RowLines) {
        TEntryText entry;
        entry.Line = line;
        entry.Span = EntrySpanOf(lines[line], layout, cell);
        if (entry.Span) entry.Text = lines[line].substr(entry.Span->Begin, entry.Span->End - entry.Span->Begin);
        entries.push_back(entry);
    }
    return entries;
}

}  // namespace

void TSession::SetMemoWriter(std::function<void(std::size_t, const std::string&)> writer)
{
    writeLine_ = std::move(writer);
}

void TSession::ForgetLive()
{
    move_.reset();
    chosen_ = 0;
    counted_.reset();
}

void TSession::SetLiveMode(bool on)
{
    if (liveMode_ == on) return;
    const bool moving = move_.has_value();
    ForgetLive();
    liveMode_ = on;
    // A move under way is taken back; otherwise only the dots come or go.
    if (moving)
        LoadData();
    else if (HasFigureClasses(table_) && !comparisonShown_)
        DrawFigure();
}

void TSession::ChooseDot(std::int32_t rank)
{
    if (!LiveMode() || rank < 1 || rank > table_.Total || move_) return;
    chosen_ = rank;
    DrawFigure();
}

bool TSession::StartMove()
{
    if (!DotsMovable() || chosen_ == 0 || move_) return false;
    const std::vector<std::string>& lines = memo_.Lines();
    const TColumnReading reading = ReadColumn(lines, table_.SampleColumn, heading_);
    const TMemoLayout layout = LayoutOf(lines, heading_);
    const std::size_t cell = table_.SampleColumn > 0 ? table_.SampleColumn - 1u : 0u;
    const std::vector<TEntryText> entries = EntryTexts(lines, reading.Report, layout, cell);

    // The row of the chosen rank, and the memo's observation of that value:
    // the k-th of equal samples, a distribution table's first line of it.
    int row = 0;
    for (int i = 1; i <= table_.RowCount && row == 0; ++i)
        if (table_.Rows[i].Freq > 0 && table_.Rows[i].RankLow <= chosen_ && chosen_ <= table_.Rows[i].RankHigh) row = i;
    if (row == 0) return false;
    std::int32_t k = table_.SampleColumn > 0 ? chosen_ - table_.Rows[row].RankLow : 0;
    std::optional<std::size_t> found;
    for (std::size_t j = 0; j < reading.Rows.size() && !found; ++j)
        if (reading.Rows[j].Value == table_.Rows[row].Value && k-- == 0) found = j;
    if (!found || !entries[*found].Span || !PlainDecimals(entries[*found].Text)) return false;

    TMove move;
    for (const TEntryText& entry : entries)
        if (const std::optional<int> d = PlainDecimals(entry.Text)) move.Decimals = std::max(move.Decimals, *d);
    const TEntryText& entry = entries[*found];
    move.Lines = lines;
    move.Line = entry.Line;
    move.Before = lines[entry.Line].substr(0, entry.Span->Begin);
    move.After = lines[entry.Line].substr(entry.Span->End);
    move.Units = move.StartUnits = PlainUnits(entry.Text, move.Decimals);

    // Both fences and the drawn range, and a twentieth of that on each side.
    const double low = std::min({table_.PlotFrom, table_.PlotTo, table_.Steps.FirstFence, table_.Steps.LastFence});
    const double high = std::max({table_.PlotFrom, table_.PlotTo, table_.Steps.FirstFence, table_.Steps.LastFence});
    const double margin = (high - low) / 20;
    const double scale = StepsPerUnit(move.Decimals);
    move.LowUnits = static_cast<std::int64_t>(std::ceil((low - margin) * scale));
    move.HighUnits = static_cast<std::int64_t>(std::floor((high + margin) * scale));
    const double from = static_cast<double>(move.LowUnits) / scale, to = static_cast<double>(move.HighUnits) / scale;
    move.PlotFrom = table_.Descending ? to : from;
    move.PlotTo = table_.Descending ? from : to;
    move.StartRank = chosen_;
    counted_.reset();
    move_ = std::move(move);
    ApplyMove();
    return true;
}

void TSession::MoveDot(std::int64_t steps)
{
    if (!move_) return;
    const std::int64_t units = std::clamp(move_->Units + steps, move_->LowUnits, move_->HighUnits);
    if (units == move_->Units) return;
    move_->Units = units;
    ApplyMove();
}

void TSession::MoveDotTo(double value)
{
    if (!move_) return;
    const auto units = static_cast<std::int64_t>(std::llround(value * StepsPerUnit(move_->Decimals)));
    MoveDot(std::clamp(units, move_->LowUnits, move_->HighUnits) - move_->Units);
}

std::string TSession::MovedValueText() const
{
    return move_ ? DecimalText(move_->Units, move_->Decimals) : std::string();
}

void TSession::ApplyMove()
{
    move_->Lines[move_->Line] = move_->Before + MovedValueText() + move_->After;
    RunTableChain({TChainStep::Read});
}

void TSession::FollowMovedDot()
{
    // The chosen dot goes with the value: the first of its stack.
    const double value = NumberAtFront(MovedValueText());
    for (int i = 1; i <= table_.RowCount; ++i)
        if (table_.Rows[i].Value == value && table_.Rows[i].Freq > 0) {
            chosen_ = table_.Rows[i].RankLow;
            return;
        }
}

void TSession::ReleaseDot()
{
    if (!move_) return;
    const TMove move = std::move(*move_);
    move_.reset();
    if (move.Units != move.StartUnits) {
        // The lines of a moved entry are ASCII (EntrySpanOf), so UTF-8 too.
        if (writeLine_) writeLine_(move.Line, move.Lines[move.Line]);
        memo_.Changed();
    }
    LoadData();
}

void TSession::CancelMove()
{
    if (!move_) return;
    chosen_ = move_->StartRank;
    move_.reset();
    LoadData();
}

std::optional<TPartCount> TSession::CountPartAt(double value)
{
    if (!LiveMode() || !HasFigureClasses(table_)) return std::nullopt;
    const TBoxPart part = PartAt(table_, value);
    if (part == TBoxPart::None) {
        counted_.reset();
    } else {
        counted_ = {part, value};
    }
    DrawFigure();
    return CountedPart();
}

std::optional<TPartCount> TSession::CountedPart() const
{
    if (!counted_ || !LiveMode()) return std::nullopt;
    return CountPart(table_, counted_->first, counted_->second);
}

TLiveMarks TSession::LiveMarks() const
{
    TLiveMarks marks;
    marks.Dots = LiveMode();
    if (!marks.Dots) return marks;
    marks.Chosen = chosen_;
    marks.Moving = move_.has_value();
    if (const std::optional<TPartCount> part = CountedPart()) {
        marks.Tinted = true;
        marks.TintLow = part->Low;
        marks.TintHigh = part->High;
        marks.Words = PartCountText(*part);
    }
    if (marks.Moving) marks.Words = MovedText(table_, MovedValueText());
    return marks;
}
