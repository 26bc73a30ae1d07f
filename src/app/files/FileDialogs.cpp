/*
 * Builds the filter lists and the sample save's request, and passes requests to the seam in use. A
 * request's FilterIndex counts from 1, so the order of the lists matters to whoever fills it in.
 */
#include "app/files/FileDialogs.h"

#include "session/WindowTexts.h"
#include <QFileInfo>

namespace {

// Every file, with an extension or without one.
const QString kAllFiles = QStringLiteral("すべて (*)");
const QString kSheetFiles = QStringLiteral("表計算のデータ (*.csv *.tsv)");

}  // namespace

QStringList OpenFilters()
{
    return {QStringLiteral("標本 (*.txt)"), QStringLiteral("度数分布 (*.txt)"), kAllFiles, kSheetFiles};
}

QStringList SaveFilters()
{
    return {QStringLiteral("テキスト (*.txt)"), QStringLiteral("ビットマップ (*.bmp)"), kAllFiles};
}

QStringList FigureSaveFilters()
{
    QStringList filters = SaveFilters();
    // Insertion counts from 0: the list becomes text, bitmap, PNG, SVG, every file, and the bitmap
    // stays entry 2.
    filters.insert(2, QString::fromStdString(WindowText("FilterPng")));
    filters.insert(3, QString::fromStdString(WindowText("FilterSvg")));
    return filters;
}

TFileRequest SampleSaveRequest(const QString& samplePath, const QString& title, const QString& folder)
{
    TFileRequest request{QStringLiteral("標本を保存する"), SaveFilters(), 1, QStringLiteral("txt"), title, folder};
    if (samplePath.isEmpty()) return request;
    const QFileInfo file(samplePath);
    const QString suffix = file.suffix();
    request.FileName = file.fileName();
    request.Directory = file.absolutePath();
    request.DefaultSuffix = suffix;
    // Lower case serves only the choice of filter; the default suffix keeps the file's own
    // spelling, such as "CSV".
    const QString kind = suffix.toLower();
    if (kind == u"csv" || kind == u"tsv") {
        // After the text filters, so that they keep their indexes.
        request.Filters << kSheetFiles;
        // The entry just appended is the last, so its index counted from 1 is the size: 4.
        request.FilterIndex = int(request.Filters.size());
    } else if (kind != u"txt") {
        // Every file: one without an extension keeps having none.
        request.FilterIndex = int(request.Filters.indexOf(kAllFiles)) + 1;
    }
    return request;
}

std::optional<QString> AskFile(const TFileRequest& request, bool save, QString& remembered)
{
    std::optional<QString> chosen = save ? UiSeam().SaveFile(request) : UiSeam().OpenFile(request);
    // After a cancel the name proposed is remembered, replacing the earlier one.
    remembered = chosen.value_or(request.FileName);
    return chosen;
}
