/*
 * Shows help widgets by making them visible and raising them in the shared stack; hiding is left
 * to the widgets themselves.
 */
#include "app/help/HelpView.h"

#include "app/widgets/FigureStack.h"

#include <QWidget>

THelpView::THelpView(QWidget& usage, QWidget& methods, QWidget& picture, TFigureStack& stack)
    : usage_(usage), methods_(methods), picture_(picture), stack_(stack)
{
}

void THelpView::ShowUsage()
{
    usage_.show();
    stack_.BringToFront(&usage_);
}

void THelpView::ShowMethods()
{
    methods_.show();
    stack_.BringToFront(&methods_);
    // Raised after the page, so the picture ends up in front and HideFront takes it first.
    picture_.show();
    stack_.BringToFront(&picture_);
}

bool THelpView::HideFront()
{
    QWidget* front = stack_.Front();
    // A null front matches none of the three, so it is never dereferenced.
    if (front != &usage_ && front != &methods_ && front != &picture_) return false;
    front->hide();
    return true;
}

void THelpView::PutAway()
{
    usage_.hide();
    methods_.hide();
    picture_.hide();
}
