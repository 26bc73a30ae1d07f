#pragma once
// The filters of the file dialogs and a dialog run that remembers its name.
#include "app/dialogs/UiSeam.h"

#include <QString>
#include <QStringList>

#include <optional>

QStringList OpenFilters();
QStringList SaveFilters();
// The figure save offers its picture formats right after the bitmap, which
// keeps its place as the second entry.
QStringList FigureSaveFilters();

// Runs a file dialog and keeps, as the dialog does, the name it ends with:
// the path chosen, or the proposed name when the user cancelled.
std::optional<QString> AskFile(const TFileRequest& request, bool save, QString& remembered);
