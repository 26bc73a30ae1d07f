/*
 * Draws a raised frame with a caption and hands the children's placing to a TAlignLayout. The
 * caption is painted after the frame, and moved right when a child stands in its leading blanks.
 */
#include "app/widgets/Panel.h"

#include <QPainter>

#include <algorithm>

TPanel::TPanel(QWidget* parent, const QString& name, const QFont& font, const QRect& bounds, Qt::Alignment captionAlign)
    : QFrame(parent), captionAlign_(captionAlign), aligned_(this)
{
    setObjectName(name);
    setFont(font);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    // Opaque: a panel floating over the figure must hide it.
    setAutoFillBackground(true);
    setGeometry(bounds);
}

void TPanel::SetCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void TPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (caption_.isEmpty()) return;
    QPainter painter(this);
    painter.setFont(font());
    QRect area = contentsRect();
    QString text = caption_;
    if (roomFor_ && (captionAlign_ & Qt::AlignLeft)) {
        qsizetype blanks = 0;
        while (blanks < text.size() && text.at(blanks) == u' ') ++blanks;
        constexpr int kGap = 2;
        const int afterBlanks = area.left() + painter.fontMetrics().horizontalAdvance(text.left(blanks));
        // The further right of the two wins: blanks ending at 13 and a child whose right edge is
        // 19 start the text at 19 + 1 + 2 = 22.
        area.setLeft(std::max(afterBlanks, roomFor_->geometry().right() + 1 + kGap));
        // The blanks are already counted in the left edge and would shift the text twice.
        text.remove(0, blanks);
    }
    painter.drawText(area, int(captionAlign_ | Qt::AlignVCenter), text);
}
