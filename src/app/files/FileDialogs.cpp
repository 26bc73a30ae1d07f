#include "app/files/FileDialogs.h"

#include "session/WindowTexts.h"

namespace {

// Every file, with an extension or without one.
const QString kAllFiles = QStringLiteral("すべて (*)");

}  // namespace

QStringList OpenFilters()
{
    return {QStringLiteral("標本 (*.txt)"), QStringLiteral("度数分布 (*.txt)"), kAllFiles,
            QStringLiteral("表計算のデータ (*.csv *.tsv)")};
}

QStringList SaveFilters()
{
    return {QStringLiteral("テキスト (*.txt)"), QStringLiteral("ビットマップ (*.bmp)"), kAllFiles};
}

QStringList FigureSaveFilters()
{
    QStringList filters = SaveFilters();
    filters.insert(2, QString::fromStdString(WindowText("FilterPng")));
    filters.insert(3, QString::fromStdString(WindowText("FilterSvg")));
    return filters;
}

std::optional<QString> AskFile(const TFileRequest& request, bool save, QString& remembered)
{
    std::optional<QString> chosen = save ? UiSeam().SaveFile(request) : UiSeam().OpenFile(request);
    remembered = chosen.value_or(request.FileName);
    return chosen;
}
