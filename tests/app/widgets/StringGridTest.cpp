#include "app/widgets/StringGrid.h"

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The union of the regions the grid's cells were repainted in.
class TPaintedRegion : public QObject {
public:
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

struct TCell {
    int col;
    int row;  // grid row, 1 = first row below the heading
};

}  // namespace

// Cells changed in a batch reach the screen when the batch ends: each one
// is repainted, and the grid announces changes cell by cell again afterwards.
TEST(StringGrid, CellsChangedInABatchAreRepaintedWhenItEnds)
{
    const std::vector<std::vector<TCell>> cases = {
        {{0, 1}},
        {{2, 3}, {0, 5}},
        {{1, 7}, {1, 2}, {2, 4}},
        {{2, 20}},
    };
    for (const auto& changed : cases) {
        SCOPED_TRACE(changed.size());
        TStringGrid grid(nullptr, 3, 100);
        grid.resize(258, 433);
        grid.show();
        QApplication::processEvents();
        TPaintedRegion watch;
        grid.viewport()->installEventFilter(&watch);
        {
            const TStringGrid::TBatch batch(grid);
            for (const TCell& c : changed) grid.SetCells(c.col, c.row, QStringLiteral("12.5"));
            QApplication::processEvents();
            EXPECT_TRUE(watch.painted.isEmpty()) << "repainted before the batch ended";
        }
        QApplication::processEvents();
        for (const TCell& c : changed) {
            EXPECT_EQ(grid.Cells(c.col, c.row), QStringLiteral("12.5"));
            const QRect cell = grid.visualItemRect(grid.item(c.row - 1, c.col));
            EXPECT_TRUE(watch.painted.contains(cell)) << c.col << "," << c.row;
        }

        int announced = 0;
        QObject::connect(&grid, &QTableWidget::cellChanged, [&announced] { ++announced; });
        grid.SetCells(1, 1, QStringLiteral("3"));
        EXPECT_EQ(announced, 1);
    }
}
