#pragma once
// Every message box, file dialog and browser the program opens goes through
// one seam, so that the commands can run without a person clicking (tests
// install a fake).
#include "print/PrintJob.h"

#include <QString>
#include <QStringList>

#include <optional>

// What a file dialog is asked for.
struct TFileRequest {
    QString Title;
    QStringList Filters;    // "name (*.ext)" entries
    int FilterIndex = 1;    // 1-based entry selected when the dialog opens
    QString DefaultSuffix;  // added to a typed name without an extension
    QString FileName;       // the name proposed in the dialog
    QString Directory;      // the folder it opens in; empty: where it was last
    // The default suffix becomes the extension of the filter the user
    // picks ("*.png" gives "png"); a filter of every file keeps DefaultSuffix.
    bool SuffixFollowsFilter = false;
};

// The extension a filter names, "png" for "PNG (*.png)"; empty for a filter
// of several patterns or of every file.
QString SuffixOfFilter(const QString& filter);

// A question box: its text and its buttons, left to right.
struct TQuestion {
    QString Text;
    QStringList Buttons;
    int DefaultButton = 0;  // pressed by Enter
    int EscapeButton = 0;   // pressed by Escape or by closing the box
};

class TUiSeam {
public:
    virtual ~TUiSeam() = default;
    // The one-line box of expected conditions: no icon, one "OK".
    virtual void Message(const QString& text) = 0;
    // The default error box: critical icon, one "OK"; text as ErrorBoxText gives it.
    virtual void Error(const QString& text) = 0;
    // The question box (question icon); the index of the button pressed.
    virtual int Ask(const TQuestion& question) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> OpenFile(const TFileRequest& request) = 0;
    virtual std::optional<QString> SaveFile(const TFileRequest& request) = 0;
    // Prints one page through the print module: the system print dialog
    // chooses the printer.
    virtual TPrintResult Print(const TPrintJob& job) = 0;
    // Opens a local file in the system's browser (the guide).
    virtual void Browse(const QString& path) = 0;
};

// The seam in use: the Qt one unless a replacement is installed.
TUiSeam& UiSeam();
// Installs a replacement; nullptr goes back to the Qt seam.
void InstallUiSeam(TUiSeam* seam);
