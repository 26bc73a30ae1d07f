#pragma once
// Menu shortcuts act in the whole window before the focused control sees the
// key: a memo or an edit would otherwise claim Ctrl+X (cut) and similar keys
// through the shortcut override. This filter, on the application, refuses the
// override for the window's own shortcuts while the focus is inside it.
#include <QObject>

class QWidget;

class TWindowShortcuts : public QObject {
public:
    explicit TWindowShortcuts(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsWindowShortcut(const QKeySequence& key) const;

    QWidget* window_;
};
