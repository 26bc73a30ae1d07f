#include "app/startup/QtJapanese.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallQtJapanese(QCoreApplication& app)
{
    return InstallQtJapanese(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool InstallQtJapanese(QCoreApplication& app, const QString& folder)
{
    // Only the base catalogue: it holds every text of the widgets the program
    // uses, and each further catalogue costs start-up time.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
