#pragma once
// A string grid: a fixed heading row (row 0, shown as the table header) over
// editable text cells. Cells(col, row) reads and writes any cell, also rows
// past the last grid row, whose texts are kept in a side store: the table file
// is written from the grid's texts, and a table may have more rows than the
// grid shows.
#include <QTableWidget>

#include <map>
#include <utility>

class TStringGrid : public QTableWidget {
    Q_OBJECT
public:
    // rowCount counts the heading row.
    TStringGrid(QWidget* parent, int colCount, int rowCount);

    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);
    void SetColWidth(int col, int width);
    // Paints the cells of one shown data row on `brush`; Qt::NoBrush takes
    // the background back to the grid's own. Rows past the grid are ignored.
    void SetRowBackground(int row, const QBrush& brush);

    // While a batch lives, changed cells are only noted; when it ends, the
    // grid's views learn of them as one change of the rows between the first
    // and last changed cell. Filling hundreds of cells that way costs a
    // fraction of announcing each cell on its own.
    class TBatch {
    public:
        explicit TBatch(TStringGrid& grid);
        ~TBatch();
        TBatch(const TBatch&) = delete;
        TBatch& operator=(const TBatch&) = delete;

    private:
        TStringGrid& grid_;
        bool wasBlocked_;
    };

    // A cell being edited takes the editor's text at once, as leaving the cell
    // would, so that nothing typed is lost when the window goes.
    void CommitEdit();

    // The cell under a position in the grid's own coordinates: row 0 on the
    // heading, -1 for both outside the cells.
    void MouseToCell(int X, int Y, int& col, int& row) const;

signals:
    // Any mouse button pressed on the heading or on a cell, position in the
    // grid's own coordinates.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    // The user changed the text of a data cell (row 1 on); the program's own
    // changes (SetCells, SetRowBackground) are none.
    void CellEdited(int col, int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Shown(int col, int row) const;

    void NoteChanged(int row);

    std::map<std::pair<int, int>, QString> beyond_;  // (row, col) past the grid
    int ownChanges_ = 0;                             // > 0 while the program itself changes cells
    bool batching_ = false;
    int firstChanged_ = 0;  // grid rows (0-based) changed in the batch; none when last < first
    int lastChanged_ = -1;
};
