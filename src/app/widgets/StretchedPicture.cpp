/*
 * Paints an image over the whole widget and emits Click for a left button released inside it.
 */
#include "app/widgets/StretchedPicture.h"

#include <QMouseEvent>
#include <QPainter>

TStretchedPicture::TStretchedPicture(QWidget* parent, const QImage& picture) : QWidget(parent), picture_(picture) {}

void TStretchedPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture_);
}

void TStretchedPicture::mouseReleaseEvent(QMouseEvent* event)
{
    // The release arrives even when the mouse has left the widget, so dragging off cancels the
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click();
    QWidget::mouseReleaseEvent(event);
}
