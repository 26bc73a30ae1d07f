#pragma once
// The distribution table's grid as a view shows it: its rows' texts (the
// class value, the frequency, the ranks), a count of the times they were
// written anew, and whether the user has edited the table by hand since
// then. A view writes its grid again only when the count moved, so that
// hand edits of the cells last until the table changes, and the table
// save writes them. Hand edits are typed data: the question before they are
// thrown away names them.
#include "data/TableState.h"
#include "session/Stage.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TSession;

// A grid of the table's columns, value, frequency, ranks, and one row per
// class row of the table; rows past the table are empty.
inline constexpr int kGridColumns = 3;

// The rows as read show their values and frequencies in the memo's order;
// sorted and summarised rows show their ranks too.
enum class TGridRows : std::uint8_t { AsRead, Sorted };

// Row `row` (1 to RowCount) of `table` as a grid shows it (UTF-8): the class
// value, the frequency, the ranks; nothing past the table.
std::vector<std::string> GridRowTexts(const TTableState& table, int row, TGridRows rows);

class TGridModel : public TSessionListener {
public:
    explicit TGridModel(const TSession& session);

    // Told after the rows were written anew (a reading, a sorted table, no data).
    void SetFollower(std::function<void()> follow) { follow_ = std::move(follow); }

    void StageReached(TStage stage) override;

    // Counts the times the rows were written anew.
    int Version() const { return version_; }
    int RowCount() const;
    TGridRows Rows() const { return rows_; }
    // Row `row` (1 to RowCount): its texts (UTF-8); empty past the table.
    std::vector<std::string> Row(int row) const;

    // The user typed into the cell of column `col` (0-based) and row `row`
    // (1-based). The class values and frequencies of the table's rows are
    // what the table save writes; the ranks and the rows past the table are not.
    void CellEdited(int col, int row);
    bool Edited() const { return edited_; }
    // The table save wrote the grid as it stands.
    void Saved() { edited_ = false; }

private:
    const TSession& session_;
    TGridRows rows_ = TGridRows::Sorted;
    int version_ = 0;
    bool edited_ = false;
    std::function<void()> follow_;
};
