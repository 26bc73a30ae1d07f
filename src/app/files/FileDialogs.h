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

// The sample save's dialog. With `samplePath` (the file last opened or
// saved as samples) it proposes that file, name and extension, in its
// folder, with a filter that holds its extension and that extension as the
// default, so that Enter writes back to it (a CSV stays a CSV). Without one
// it proposes the bare `title` in `folder`, with the text filter.
TFileRequest SampleSaveRequest(const QString& samplePath, const QString& title, const QString& folder);

// Runs a file dialog and keeps, as the dialog does, the name it ends with:
// the path chosen, or the proposed name when the user cancelled.
std::optional<QString> AskFile(const TFileRequest& request, bool save, QString& remembered);
