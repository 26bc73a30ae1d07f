#pragma once
// Paints the grid's cells: the text at the cell's left, vertically centred,
// on the selection colour when selected. The style's own item painting would
// lay out every cell's text anew on each repaint, milliseconds for a table
// change; the cell texts repeat (numbers of a few widths), so their
// laid-out forms are kept and reused.
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

class TGridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const QStaticText& Laid(const QString& text, const QFont& font) const;

    mutable QHash<QString, QStaticText> laid_;
    mutable QFont laidFont_;
};
