#pragma once
// The string grid's heading row.
#include <QHeaderView>

// A horizontal heading whose height is fixed, so that its size hint needs no
// measuring: QHeaderView measures every section's text (in bold) for it,
// again after each change of a section, and the grid takes the fixed height
// whatever the hint says.
class TGridHeading : public QHeaderView {
public:
    explicit TGridHeading(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}
    QSize sizeHint() const override { return QSize(length(), minimumHeight()); }
};
