// The main window's file commands: New, Open, the sample and table saves,
// the figure save, and the file title they show.
#include "app/FormMain.h"

#include "app/ComparisonView.h"
#include "app/Cp932Text.h"
#include "app/MemoFile.h"
#include "app/MissingReport.h"
#include "app/Panel.h"
#include "app/StringGrid.h"
#include "app/UiSeam.h"
#include "data/FileText.h"
#include "data/TableText.h"
#include "io/FileIo.h"
#include "io/TextCodec.h"
#include "plot/MyImage.h"

#include <QFileInfo>

namespace {

// Every file, with an extension or without one.
const QString kAllFiles = QStringLiteral("すべて (*)");

QStringList OpenFilters()
{
    return {QStringLiteral("標本 (*.txt)"), QStringLiteral("度数分布 (*.txt)"), kAllFiles,
            QStringLiteral("表計算のデータ (*.csv *.tsv)")};
}

QStringList SaveFilters()
{
    return {QStringLiteral("テキスト (*.txt)"), QStringLiteral("ビットマップ (*.bmp)"), kAllFiles};
}

// The figure save offers its picture formats right after the bitmap, which
// keeps its place as the second entry.
QStringList FigureSaveFilters()
{
    QStringList filters = SaveFilters();
    filters.insert(2, QStringLiteral("PNG (*.png)"));
    filters.insert(3, QStringLiteral("SVG (*.svg)"));
    return filters;
}

// Runs a file dialog and keeps, as the dialog does, the name it ends with:
// the path chosen, or the proposed name when the user cancelled.
std::optional<QString> AskFile(const TFileRequest& request, bool save, QString& remembered)
{
    std::optional<QString> chosen = save ? UiSeam().SaveFile(request) : UiSeam().OpenFile(request);
    remembered = chosen.value_or(request.FileName);
    return chosen;
}

}  // namespace

bool TFormMain::MayReplaceMemo()
{
    return MemoFile->MayDiscard([this] { return SaveSamples(); });
}

void TFormMain::MenuNewClick()
{
    if (!MayReplaceMemo())
        return;
    Comparison->SetShown(false);
    MemoFile->Clear();
    PanelColumn->show();
    PanelRetsu->hide();
    RowCount = 0;
    ColumnReport = {};
    MissingReport->Clear();
    ShowTable(3);
    ClearFigure();
}

void TFormMain::MenuOpenClick()
{
    OpenData(std::nullopt);
}

void TFormMain::OpenData(std::optional<QString> path)
{
    if (!MayReplaceMemo())
        return;
    if (!path) {
        const TFileRequest request{QStringLiteral("標本を読み込む"), OpenFilters(), 1, QStringLiteral("txt"),
                                   OpenDialogFileName, {}};
        path = AskFile(request, false, OpenDialogFileName);
    }
    if (!path)
        return;
    LeaveComparison();
    ShowFileTitle(*path);
    MemoFile->Fill(DecodeText(LoadFileBytes(*path)));
    ClassWidth = 0.0;
    PanelColumn->show();
    PanelRetsu->hide();
}

void TFormMain::MenuSaveClick()
{
    SaveSamples();
}

bool TFormMain::SaveSamples()
{
    if (!MemoHasLines())
        return false;
    const TFileRequest request{QStringLiteral("標本を保存する"), SaveFilters(), 1, QStringLiteral("txt"),
                               PanelHyouhon->Caption(), FileFolder};
    const std::optional<QString> path = AskFile(request, true, SaveDialogFileName);
    if (!path)
        return false;
    const std::optional<std::string> bytes = MemoFile->BytesToSave();
    if (!bytes)
        return false;
    SaveFileBytes(*path, *bytes);
    MemoFile->Saved();
    ShowFileTitle(*path);
    return true;
}

void TFormMain::MenuWriteClick()
{
    if (RowCount == 0)
        return;
    // No proposed name of its own: the dialog offers the name of its last use.
    const TFileRequest request{QStringLiteral("度数分布表を保存する"), SaveFilters(), 1, QStringLiteral("txt"),
                               SaveDialogFileName, {}};
    const std::optional<QString> path = AskFile(request, true, SaveDialogFileName);
    if (!path)
        return;
    SaveTable(*path);
    ShowFileTitle(*path);
}

void TFormMain::SaveTable(const QString& FileName)
{
    std::string lines;
    for (int r = 1; r <= RowCount; ++r) {
        lines += TableFileLine(ToCp932(StringGridData->Cells(0, r)), ToCp932(StringGridData->Cells(1, r)));
        lines += "\r\n";
    }
    SaveFileBytes(FileName, lines);
}

void TFormMain::ShowFileTitle(const QString& Path)
{
    PanelHyouhon->SetCaption(QString::fromStdString(FileTitleOf(Path.toStdString())));
    FileFolder = QFileInfo(Path).absolutePath();
}

void TFormMain::MenuBmpClick()
{
    if (RowCount == 0)
        return;
    const TFileRequest request{QStringLiteral("図を保存する"), FigureSaveFilters(), 2, QStringLiteral("bmp"),
                               PanelHyouhon->Caption(), FileFolder, true};
    const std::optional<QString> path = AskFile(request, true, SaveDialogFileName);
    if (!path)
        return;
    ShownFigure().ResetTransform();
    ShownFigure().SaveFigure(*path, kFigureSquare);
    FileFolder = QFileInfo(*path).absolutePath();
}
