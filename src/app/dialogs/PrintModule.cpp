/*
 * Looks for the print library in three folders in turn and returns its entry function.
 */
#include "app/dialogs/PrintModule.h"

#include "runtime/TovariError.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

TPrintFunction PrintModule()
{
    // Only a success is remembered: after a failure the next call searches all the folders again.
    static TPrintFunction entry = nullptr;
    if (entry) return entry;
    const QString here = QCoreApplication::applicationDirPath();
    const QString folders[] = {here, here + QStringLiteral("/.."), here + QStringLiteral("/" TOVARI_MODULE_DIR)};
    for (const QString& folder : folders) {
        // Kept loaded until the program ends.
        QLibrary library(QDir(folder).filePath(QStringLiteral("libtovari_print")));
        // A library that loads but lacks the entry name does not end the search either.
        if (!library.load()) continue;
        entry = reinterpret_cast<TPrintFunction>(library.resolve(kPrintEntryName));
        if (entry) return entry;
    }
    throw TovariError::CannotPrint();
}
