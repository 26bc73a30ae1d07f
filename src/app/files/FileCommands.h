#pragma once
// The File menu's commands on the data: New, Open, the sample save and the
// table save, with the file title they show and the question before typed
// data are thrown away.
#include "app/files/DialogMemory.h"

#include <QString>

#include <optional>

class TDataKindPanel;
class TMemoFile;
class TSession;
class TStringGrid;
class TGridModel;

class TFileCommands {
public:
    TFileCommands(TSession& session, TMemoFile& memo, TDataKindPanel& kindPanel, TStringGrid& grid,
                  TGridModel& gridModel, TDialogMemory& dialogs);

    void New();
    // Every way of opening a data file comes here: the menu (no path: the
    // open dialog asks), the command line and a file dropped on the window.
    void Open(std::optional<QString> path);
    // The sample save; false when nothing was written.
    bool SaveSamples();
    // The table save through its dialog; false when nothing was written.
    bool SaveTable();
    // Writes the grid's class values and frequencies as the table file.
    void SaveTableTo(const QString& path);
    // Asks before the memo's edited text is thrown away (Open); false to keep it.
    bool MayReplaceMemo();
    // Asks before the memo's edited text and the table's hand edits are
    // thrown away (closing, Ctrl+X, New); 保存する runs the save of each
    // that was edited. False to keep them.
    bool MayLeave();
    // The file title (FileTitleOf) and folder of the file at `path`.
    void ShowFileTitle(const QString& path);

private:
    // Asks about what was edited of the memo and, with `tableToo`, of the table.
    bool MayDiscard(bool tableToo);

    TSession& session_;
    TMemoFile& memo_;
    TDataKindPanel& kindPanel_;
    TStringGrid& grid_;
    TGridModel& gridModel_;  // the table's hand edits, typed data too
    TDialogMemory& dialogs_;
};
