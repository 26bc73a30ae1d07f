#include "app/startup/StartUp.h"

#include "app/startup/AppIcon.h"
#include "app/startup/DeferredIconStyle.h"
#include "app/startup/QtJapanese.h"

#include <QApplication>

void PrepareApplication(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("Tovari"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tovari"));
    // The desktop entry's name, so that task bars group the window under it.
    QGuiApplication::setDesktopFileName(QStringLiteral("tovari"));
    QApplication::setWindowIcon(AppIcon());
    // Before any widget exists, so that every widget is made with it.
    QApplication::setStyle(new TDeferredIconStyle);
    // Without the translation the program runs with Qt's English texts.
    InstallQtJapanese(app);
}
