/*
 * Places a container's children by cutting strips from one rectangle. Arrange starts with the
 * contents rectangle, each shown edge control takes its strip, and client controls get the rest.
 * Add and the event filter both end in Arrange. A control that changes its own height is not
 * noticed, so whoever resizes it must call Arrange.
 */
#include "app/widgets/AlignLayout.h"

#include <QEvent>
#include <QWidget>

TAlignLayout::TAlignLayout(QWidget* container) : QObject(container), container_(container)
{
    container_->installEventFilter(this);
}

void TAlignLayout::Add(QWidget* control, TAlign align)
{
    items_.push_back({control, align});
    control->installEventFilter(this);
    Arrange();
}

void TAlignLayout::Arrange()
{
    QRect rest = container_->contentsRect();
    // Edge controls in the order top, bottom, left; client controls last.
    for (TAlign edge : {TAlign::Top, TAlign::Bottom, TAlign::Left}) {
        for (const TItem& item : items_) {
            // isHidden tests the control's own state, so controls in a window not yet shown still
            // get their room.
            if (item.Align != edge || !item.Control || item.Control->isHidden()) continue;
            QWidget* c = item.Control;
            switch (edge) {
            case TAlign::Top:
                c->setGeometry(rest.left(), rest.top(), rest.width(), c->height());
                rest.setTop(rest.top() + c->height());
                break;
            case TAlign::Bottom:
                // QRect::bottom() is the last row inside, hence the + 1. With bottom 99 and a
                // height of 20 the control covers 80 to 99, and the new bottom is 79.
                c->setGeometry(rest.left(), rest.bottom() + 1 - c->height(), rest.width(), c->height());
                rest.setBottom(rest.bottom() - c->height());
                break;
            case TAlign::Left:
                c->setGeometry(rest.left(), rest.top(), c->width(), rest.height());
                rest.setLeft(rest.left() + c->width());
                break;
            case TAlign::Client: break;
            }
        }
    }
    // Hidden client controls are placed too, so they fit when shown.
    for (const TItem& item : items_)
        if (item.Align == TAlign::Client && item.Control) item.Control->setGeometry(rest);
}

bool TAlignLayout::eventFilter(QObject* watched, QEvent* event)
{
    const bool container = watched == container_;
    switch (event->type()) {
    case QEvent::Resize:
        // Arrange itself resizes the controls, so only the container's own resize may lead back to
        // it.
        if (container) Arrange();
        break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        if (!container) Arrange();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
