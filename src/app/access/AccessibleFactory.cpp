/*
 * Gives Qt's accessibility one factory function that tries the program's own classes in turn and
 * builds the matching interface, and it is registered on the first install call.
 */
#include "app/access/AccessibleFactory.h"

#include "app/access/FigureAccessible.h"
#include "app/access/RadioItemAccessible.h"
#include "app/practice/StripFigure.h"
#include "app/widgets/RadioItem.h"
#include "plot/MyImage.h"

#include <QAccessible>

namespace {

QAccessibleInterface* ProgramAccessible(const QString&, QObject* object)
{
    if (auto* figure = qobject_cast<TMyImage*>(object)) return new TFigureAccessible(figure);
    if (auto* item = qobject_cast<TRadioItem*>(object)) return new TRadioItemAccessible(item);
    // A drawing, described by the question's round.
    if (auto* strip = qobject_cast<TStripFigure*>(object)) return new QAccessibleWidget(strip, QAccessible::Graphic);
    // Null lets Qt go on to its other factories, so ordinary widgets keep their standard
    // interfaces.
    return nullptr;
}

}  // namespace

void InstallAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(ProgramAccessible);
        return true;
    }();
    (void)installed;
}
