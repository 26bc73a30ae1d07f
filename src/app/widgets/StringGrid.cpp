/*
 * A table widget addressed as a grid of strings whose row 0 is the heading, so grid row r is the
 * widget's row r - 1. Cells and SetCells choose between heading items, table items and the map
 * beyond_, which holds texts past the shown size. While ownChanges_ is above zero, item changes
 * are not passed on as CellEdited. TBatch holds back the model's signals and announces the range
 * of changed rows once at its end. One event filter reports mouse presses from both the heading
 * and the cells.
 */
#include "app/widgets/StringGrid.h"

#include "app/widgets/GridCellDelegate.h"
#include "app/widgets/GridHeading.h"
#include "app/widgets/LayoutScale.h"
#include "runtime/TovariError.h"

#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>

namespace {
constexpr int kRowHeight = 18;

// Counts a change of cells as the program's own while it lives.
class TOwnChange {
public:
    // A count rather than a flag, so that nested changes end only with the outermost one.
    explicit TOwnChange(int& count) : count_(count) { ++count_; }
    ~TOwnChange() { --count_; }
    TOwnChange(const TOwnChange&) = delete;
    TOwnChange& operator=(const TOwnChange&) = delete;

private:
    int& count_;
};

constexpr int kDefaultColWidth = 80;
}  // namespace

TStringGrid::TStringGrid(QWidget* parent, int colCount, int rowCount) : QTableWidget(parent)
{
    // Rows and columns come last, once the heading has its fixed height and
    // the row numbers are hidden: each of those measures every section's
    // text while it is shown.
    auto* heading = new TGridHeading(this);
    heading->setFixedHeight(Scaled(kRowHeight));
    setHorizontalHeader(heading);
    heading->setMinimumSectionSize(1);
    heading->setDefaultSectionSize(Scaled(kDefaultColWidth));
    heading->setSectionResizeMode(QHeaderView::Fixed);
    heading->setSectionsMovable(false);
    heading->setSectionsClickable(false);  // a heading click selects nothing
    heading->setHighlightSections(false);
    heading->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    verticalHeader()->hide();
    // The style's own minimum could be taller than the row height asked for, above all at a small
    // layout scale.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(Scaled(kRowHeight));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    setColumnCount(colCount);
    // rowCount includes the heading: 100 gives 99 widget rows, addressed as 1 to 99.
    setRowCount(rowCount - 1);
    // SetCells uses the heading items without a null test, so each column needs one from the
    // start.
    for (int c = 0; c < colCount; ++c) setHorizontalHeaderItem(c, new QTableWidgetItem());

    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setShowGrid(true);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // Tab leaves the grid for the next control rather than moving between cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    // A text wider than its cell is cut at the cell's edge, never shortened
    // with an ellipsis: the rank column must show its digits.
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new TGridCellDelegate(this));

    heading->viewport()->installEventFilter(this);
    viewport()->installEventFilter(this);
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* cell) {
        if (ownChanges_ == 0) emit CellEdited(cell->column(), cell->row() + 1);
    });
}

// Row 0 counts as shown, and so does row rowCount(), the last data row. Callers rule out negative
// indexes first.
bool TStringGrid::Shown(int col, int row) const { return col < columnCount() && row <= rowCount(); }

QString TStringGrid::Cells(int col, int row) const
{
    if (col < 0 || row < 0) throw TovariError::RangeCheck();
    if (!Shown(col, row)) {
        auto it = beyond_.find({row, col});
        return it == beyond_.end() ? QString() : it->second;
    }
    const QTableWidgetItem* cell = row == 0 ? horizontalHeaderItem(col) : item(row - 1, col);
    // A cell never written has no item and reads as empty.
    return cell ? cell->text() : QString();
}

void TStringGrid::SetCells(int col, int row, const QString& text)
{
    if (col < 0 || row < 0) throw TovariError::RangeCheck();
    if (!Shown(col, row)) {
        // A missing entry reads as empty too, so empty texts are not stored.
        if (text.isEmpty())
            beyond_.erase({row, col});
        else
            beyond_[{row, col}] = text;
        return;
    }
    if (row == 0) {
        horizontalHeaderItem(col)->setText(text);
        return;
    }
    // Must be alive before setText or setItem, since both can emit itemChanged at once.
    const TOwnChange own(ownChanges_);
    if (QTableWidgetItem* cell = item(row - 1, col)) {
        // An unchanged text leaves before NoteChanged and so does not widen the batch's range.
        if (cell->text() == text) return;
        cell->setText(text);
    } else
        setItem(row - 1, col, new QTableWidgetItem(text));
    NoteChanged(row - 1);
}

void TStringGrid::NoteChanged(int row)
{
    if (!batching_) return;
    // A last row below the first means that nothing is noted yet, so the first change sets the
    // start instead of being compared with 0. Changes in rows 7 and then 4 give 7 to 7, then 4 to
    // 7.
    firstChanged_ = lastChanged_ < firstChanged_ ? row : std::min(firstChanged_, row);
    lastChanged_ = std::max(lastChanged_, row);
}

TStringGrid::TBatch::TBatch(TStringGrid& grid) : grid_(grid), wasBlocked_(grid.model()->blockSignals(true))
{
    grid_.batching_ = true;
    // The empty range, 0 to -1. Opening a batch inside another would forget the rows noted so far,
    // so batches must not be nested.
    grid_.firstChanged_ = 0;
    grid_.lastChanged_ = -1;
}

TStringGrid::TBatch::~TBatch()
{
    grid_.batching_ = false;
    QAbstractItemModel* model = grid_.model();
    // Restored before the emit below, which would otherwise be blocked as well.
    model->blockSignals(wasBlocked_);
    if (grid_.lastChanged_ >= grid_.firstChanged_)
        emit model->dataChanged(model->index(grid_.firstChanged_, 0),
                                model->index(grid_.lastChanged_, grid_.columnCount() - 1));
}

void TStringGrid::SetRowBackground(int row, const QBrush& brush)
{
    // The heading and rows past the widget's are passed over without an error.
    if (row < 1 || row > rowCount()) return;
    const TOwnChange own(ownChanges_);
    for (int col = 0; col < columnCount(); ++col) {
        QTableWidgetItem* cell = item(row - 1, col);
        if (!cell) {
            // A cell without an item has no background to clear, so none is made for it.
            if (brush.style() == Qt::NoBrush) continue;
            cell = new QTableWidgetItem();
            setItem(row - 1, col, cell);
        }
        // An invalid QVariant takes the background away; the cell delegate fills only when it
        // finds a valid one.
        cell->setData(Qt::BackgroundRole, brush.style() == Qt::NoBrush ? QVariant() : QVariant(brush));
    }
}

void TStringGrid::SetColWidth(int col, int width) { horizontalHeader()->resizeSection(col, Scaled(width)); }

// Ends an open edit as if the user had finished it, and does nothing when no cell is being edited.
void TStringGrid::CommitEdit()
{
    if (state() != QAbstractItemView::EditingState) return;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor) return;
    // The text is written before the editor closes. ownChanges_ is not raised here, so a changed
    // text is reported as a user's edit.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// Takes a point in the grid's own coordinates, as MouseDown reports it, and gives either a valid
// cell or -1 for both indexes.
void TStringGrid::MouseToCell(int X, int Y, int& col, int& row) const
{
    col = -1;
    row = -1;
    const QPoint at(X, Y);
    const QHeaderView* heading = horizontalHeader();
    const QWidget* cells = viewport();
    if (heading->isVisible() && heading->geometry().contains(at)) {
        col = heading->logicalIndexAt(heading->viewport()->mapFrom(this, at));
        if (col >= 0) row = 0;
    } else if (cells->geometry().contains(at)) {
        const QPoint inCells = cells->mapFrom(this, at);
        col = columnAt(inCells.x());
        const int r = rowAt(inCells.y());
        // rowAt gives -1 below the last row; otherwise 1 is added for the heading.
        row = r < 0 ? -1 : r + 1;
    }
    // A point right of the last column can still have a row, so one missing index clears both.
    if (col < 0 || row < 0) col = row = -1;
}

bool TStringGrid::eventFilter(QObject* watched, QEvent* event)
{
    // The second press of a double click arrives as a double-click event; it
    // is a press all the same.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        auto* press = static_cast<QMouseEvent*>(event);
        // The filter sits on two viewports, each with its own origin; mapping to the grid gives
        // both the same coordinates.
        const QPoint at = static_cast<QWidget*>(watched)->mapTo(this, press->position().toPoint());
        emit MouseDown(press->button(), press->modifiers(), at.x(), at.y());
    }
    // The press is passed on, so selecting and editing work as usual.
    return QTableWidget::eventFilter(watched, event);
}
