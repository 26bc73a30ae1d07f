/*
 * Keeps two lists, bottom first, and raises every live control in list order, painted ones before
 * window ones, so the last raised lies on top. Front reads the same lists backwards.
 */
#include "app/widgets/FigureStack.h"

#include <QWidget>

#include <algorithm>

void TFigureStack::Add(QWidget* control, TKind kind)
{
    (kind == TKind::Painted ? painted_ : windows_).push_back(control);
    Restack();
}

void TFigureStack::BringToFront(QWidget* control)
{
    // A control in neither list changes nothing in the order.
    for (auto* kind : {&painted_, &windows_}) {
        auto it = std::find(kind->begin(), kind->end(), control);
        if (it != kind->end()) {
            kind->erase(it);
            kind->push_back(control);
        }
    }
    Restack();
}

void TFigureStack::Restack()
{
    for (auto* kind : {&painted_, &windows_})
        for (const QPointer<QWidget>& control : *kind)
            if (control) control->raise();
}

QWidget* TFigureStack::Front() const
{
    for (const auto* kind : {&windows_, &painted_})
        for (auto it = kind->rbegin(); it != kind->rend(); ++it)
            if (*it && !(*it)->isHidden()) return it->data();
    return nullptr;
}
