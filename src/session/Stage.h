#pragma once
// What a step of the session changed, told to every view that listens. A
// stage names data, never a widget: each view decides what it shows for it.
#include <cstdint>
#include <functional>

enum class TStage : std::uint8_t {
    Read,           // the rows as read, in memo order, and the reading's report; the figure is void
    Summary,        // a summary was computed (or stopped part way): the working may have changed
    Table,          // the rows are sorted and summarised
    Figure,         // the figure (or the comparison of columns) is to be drawn from the state
    FigureCleared,  // the figure area is emptied (the comparison was left, or the table has no figure)
    Emptied,        // no data: no rows, no report, no figure
    Comparison,     // the comparison of columns was shown or hidden
    Memo,           // the memo's text was replaced by a file or emptied
    Heading,        // whether the memo's first line is a heading changed
    FileTitle,      // the file title changed
    RowLimit,       // a reading stopped at the 255-row limit: the table stays as it was
};

class TSessionListener {
public:
    virtual ~TSessionListener() = default;
    virtual void StageReached(TStage stage) = 0;
};

// A listener made of one function, for the small followers of a view.
class TStageFunction : public TSessionListener {
public:
    explicit TStageFunction(std::function<void(TStage)> follow) : follow_(std::move(follow)) {}
    void StageReached(TStage stage) override { follow_(stage); }

private:
    std::function<void(TStage)> follow_;
};
