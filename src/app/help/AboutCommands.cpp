/*
 * Builds the guide's path from the program's own folder, not the working directory, and opens that
 * file or, when it isn't there, shows a message made from the path.
 */
#include "app/help/AboutCommands.h"

#include "app/dialogs/UiSeam.h"
#include "session/ProgramInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString InstalledGuidePath()
{
    const QDir here(QCoreApplication::applicationDirPath());
    // cleanPath folds any ".." steps, so the message shows a plain path.
    return QDir::cleanPath(here.filePath(QStringLiteral(TOVARI_DOC_DIR "/") + QString::fromUtf8(kGuideFile)));
}

void OpenGuide()
{
    const QString guide = InstalledGuidePath();
    if (QFileInfo(guide).isFile()) {
        UiSeam().Browse(guide);
        return;
    }
    UiSeam().Message(QString::fromStdString(GuideWhereMessage(guide.toStdString())));
}

void ShowVersion() { UiSeam().Message(QString::fromStdString(VersionMessage(TView::Desktop))); }
