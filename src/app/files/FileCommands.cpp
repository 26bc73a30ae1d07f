#include "app/files/FileCommands.h"

#include "app/dialogs/UiSeam.h"
#include "app/files/FileDialogs.h"
#include "app/files/AskedQuestion.h"
#include "app/memo/Cp932Text.h"
#include "app/memo/DataKindPanel.h"
#include "app/memo/MemoFile.h"
#include "app/widgets/StringGrid.h"
#include "data/FileText.h"
#include "files/FileIo.h"
#include "io/MemoText.h"
#include "present/GridModel.h"
#include "runtime/TovariError.h"
#include "session/Session.h"

#include <QFileInfo>

TFileCommands::TFileCommands(TSession& session, TMemoFile& memo, TDataKindPanel& kindPanel, TStringGrid& grid,
                             TGridModel& gridModel, TDialogMemory& dialogs)
    : session_(session), memo_(memo), kindPanel_(kindPanel), grid_(grid), gridModel_(gridModel), dialogs_(dialogs)
{
}

bool TFileCommands::MayDiscard(bool tableToo)
{
    if (tableToo) grid_.CommitEdit();
    const bool memo = memo_.Edited();
    const bool table = tableToo && gridModel_.Edited();
    if (!memo && !table) return true;
    switch (UiSeam().Ask(AskedQuestion(UnsavedQuestion(memo, table)))) {
    case 0: return (!memo || SaveSamples()) && (!table || SaveTable());
    case 1: return true;
    default: return false;
    }
}

bool TFileCommands::MayReplaceMemo() { return MayDiscard(false); }

bool TFileCommands::MayLeave() { return MayDiscard(true); }

void TFileCommands::New()
{
    // New empties the table too.
    if (!MayLeave()) return;
    memo_.Clear();
    // The memo holds other data from here on: the file last opened must not
    // be proposed to be written over with them.
    dialogs_.SamplePath.clear();
    kindPanel_.Ask();
    session_.New();
}

void TFileCommands::Open(std::optional<QString> path)
{
    if (!MayReplaceMemo()) return;
    if (!path) {
        const TFileRequest request{
            QStringLiteral("標本を読み込む"), OpenFilters(), 1, QStringLiteral("txt"), dialogs_.OpenName, {}};
        path = AskFile(request, false, dialogs_.OpenName);
    }
    if (!path) return;
    // A file that cannot be read or is too large leaves all but the file
    // title as it was; one that is no text, which is read, changes nothing.
    std::string bytes;
    try {
        bytes = LoadFileBytes(*path);
    } catch (const TovariError&) {
        ShowFileTitle(*path);
        throw;
    }
    const TDecodedText decoded = DecodeMemoFile(bytes, path->toStdString());
    ShowFileTitle(*path);
    session_.LeaveComparison();
    memo_.Fill(decoded);
    // Only a file that filled the memo is proposed to the sample save: one
    // that could not be read would be written over with other data.
    dialogs_.SamplePath = *path;
    session_.Opened();
    kindPanel_.Ask();
}

bool TFileCommands::SaveSamples()
{
    if (!session_.MemoHasLines()) return false;
    const TFileRequest request =
        SampleSaveRequest(dialogs_.SamplePath, QString::fromStdString(session_.FileTitle()), dialogs_.Folder);
    const std::optional<QString> path = AskFile(request, true, dialogs_.SaveName);
    if (!path) return false;
    const std::optional<std::string> bytes = memo_.BytesToSave();
    if (!bytes) return false;
    SaveFileBytes(*path, *bytes);
    memo_.Saved();
    ShowFileTitle(*path);
    dialogs_.SamplePath = *path;
    return true;
}

bool TFileCommands::SaveTable()
{
    if (session_.Table().RowCount == 0) return false;
    // No proposed name of its own: the dialog offers the name of its last use.
    const TFileRequest request{
        QStringLiteral("度数分布表を保存する"), SaveFilters(), 1, QStringLiteral("txt"), dialogs_.SaveName, {}};
    const std::optional<QString> path = AskFile(request, true, dialogs_.SaveName);
    if (!path) return false;
    SaveTableTo(*path);
    gridModel_.Saved();
    ShowFileTitle(*path);
    // The title names the table file from here on; the sample save must not propose it.
    dialogs_.SamplePath.clear();
    return true;
}

void TFileCommands::SaveTableTo(const QString& path)
{
    std::string lines;
    // Grid row 0 is skipped: a RowCount of 3 writes rows 1 to 3, and the last line ends in CR LF
    // too.
    for (int r = 1; r <= session_.Table().RowCount; ++r) {
        lines += TableFileLine(ToCp932(grid_.Cells(0, r)), ToCp932(grid_.Cells(1, r)));
        lines += "\r\n";
    }
    SaveFileBytes(path, lines);
}

void TFileCommands::ShowFileTitle(const QString& path)
{
    session_.SetFileTitle(FileTitleOf(path.toStdString()));
    dialogs_.Folder = QFileInfo(path).absolutePath();
}
