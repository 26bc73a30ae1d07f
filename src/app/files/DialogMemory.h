#pragma once
// What the file dialogs remember between uses, shared by every file command.
#include <QString>

struct TDialogMemory {
    // The file name each dialog holds since its last use: the path chosen,
    // or the name proposed when the user cancelled.
    QString OpenName;
    QString SaveName;
    // The folder of the file last opened or saved: the sample and figure
    // saves start there.
    QString Folder;
    // The file last opened or saved as samples, while no table save came
    // after it: the sample save proposes it, name and extension.
    QString SamplePath;
};
