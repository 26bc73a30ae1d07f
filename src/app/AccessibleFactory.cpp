/*
 * Gives Qt's accessibility layer custom interfaces for the figure and for grouped radio buttons,
 * through a factory function registered once.
 */
#include "app/AccessibleFactory.h"

#include "app/FigureAccessible.h"
#include "app/RadioGroup.h"
#include "app/RadioItemAccessible.h"
#include "plot/MyImage.h"

#include <QAccessible>
#include <QRadioButton>

namespace {

QAccessibleInterface* ProgramAccessible(const QString&, QObject* object)
{
    if (auto* figure = qobject_cast<TMyImage*>(object))
        return new TFigureAccessible(figure);
    auto* item = qobject_cast<QRadioButton*>(object);
    // Only a button whose direct parent is the group matches.
    if (item && qobject_cast<TRadioGroup*>(item->parent()))
        return new TRadioItemAccessible(item);
    // Null makes Qt try its other factories.
    return nullptr;
}

}  // namespace

void InstallAccessibleFactory()
{
    // The initialiser runs on the first call only.
    static const bool installed = [] {
        QAccessible::installFactory(ProgramAccessible);
        return true;
    }();
    (void)installed;
}
