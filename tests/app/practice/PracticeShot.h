#pragma once
// TOVARI_PRACTICE_SHOTS=DIR keeps a picture of the practice window as it
// stands, named by `what` and the screen's size, to look at (the pictures
// of the guides are taken so).
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QScreen>
#include <QString>
#include <QWidget>

inline void KeepPracticeShot(QWidget& window, const char* what)
{
    const QString dir = qEnvironmentVariable("TOVARI_PRACTICE_SHOTS");
    if (dir.isEmpty()) return;
    // As a person sees it: the widgets given up deleted, the layouts'
    // posted requests handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    const QSize screen = window.screen()->size();
    window.grab().save(QDir(dir).filePath(
        QStringLiteral("practice-%1-%2x%3.png").arg(QString::fromUtf8(what)).arg(screen.width()).arg(screen.height())));
}
