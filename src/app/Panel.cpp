/*
 * Draws a raised frame with an optional caption, centred vertically and aligned across as the
 * constructor was told.
 */
#include "app/Panel.h"

#include <QPainter>

TPanel::TPanel(QWidget* parent, const QString& name, const QFont& font,
               const QRect& bounds, Qt::Alignment captionAlign)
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
    // Only schedules the repaint; paintEvent draws the new text later.
    update();
}

void TPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (caption_.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(font());
    // contentsRect leaves out the frame, so the caption stays inside the border.
    painter.drawText(contentsRect(), int(captionAlign_ | Qt::AlignVCenter), caption_);
}
