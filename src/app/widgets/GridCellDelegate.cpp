#include "app/widgets/GridCellDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {
// Enough for every distinct text of a full table many times over; past it
// the cache starts again rather than growing with edited texts.
constexpr qsizetype kMaxLaidTexts = 4096;
}  // namespace

const QStaticText& TGridCellDelegate::Laid(const QString& text, const QFont& font) const
{
    if (font != laidFont_ || laid_.size() > kMaxLaidTexts) {
        laid_.clear();
        laidFont_ = font;
    }
    auto it = laid_.find(text);
    if (it == laid_.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        laid.prepare(QTransform(), font);
        it = laid_.insert(text, laid);
    }
    return *it;
}

void TGridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    const bool selected = option.state & QStyle::State_Selected;
    if (selected)
        painter->fillRect(option.rect, option.palette.brush(QPalette::Highlight));
    else if (const QVariant background = index.data(Qt::BackgroundRole); background.isValid())
        painter->fillRect(option.rect, background.value<QBrush>());
    if (text.isEmpty()) return;
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // The same inner margin as the style's item text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect inner = option.rect.adjusted(margin, 0, -margin, 0);
    const QStaticText& laid = Laid(text, option.font);
    const QSizeF size = laid.size();
    const QPointF topLeft(inner.left(), inner.top() + (inner.height() - size.height()) / 2.0);
    painter->save();
    painter->setClipRect(option.rect);  // a text wider than its cell is cut at the cell edge
    painter->setFont(option.font);
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawStaticText(topLeft, laid);
    painter->restore();
}
