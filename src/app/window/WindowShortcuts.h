#pragma once
// Menu shortcuts act in the whole window before the focused control sees the
// key: a memo or an edit would otherwise claim Ctrl+X (cut) and similar keys
// through the shortcut override. This filter, on the application, refuses the
// override for the window's own shortcuts while the focus is inside it, and
// drops those keys from the controls' context menus ("切り取り(&T)\tCtrl+X"
// becomes "切り取り(&T)"), which would otherwise promise what the key no
// longer does.
#include <QObject>

class QMenu;
class QWidget;

class TWindowShortcuts : public QObject {
public:
    explicit TWindowShortcuts(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsWindowShortcut(const QKeySequence& key) const;
    void DropWindowShortcutHints(QMenu* menu) const;

    QWidget* window_;
};
