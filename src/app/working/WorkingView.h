#pragma once
// The working of the summary on screen: the checkable menu item, the
// working window and the tint of the grid rows it names. While the item is
// unchecked nothing is shown or tinted. While checked, every change of the
// table, the method or the whisker mode reaches the window: every stage the
// session reaches is followed, and the window is renewed once the command
// has ended, however it ended.
#include "app/table/GridTint.h"
#include "app/working/WorkingWindow.h"
#include "session/Stage.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class TSession;
class TStringGrid;

class TWorkingView : public QObject, public TSessionListener {
    Q_OBJECT
public:
    // `mainWindow` owns the working window; `session` holds the table and
    // the report of the reading that filled it; `memo` gives, in screen
    // coordinates, the part of the main window the working window may cover
    // (the data memo).
    TWorkingView(QWidget* mainWindow, QAction* item, TStringGrid* grid, const TSession& session,
                 std::function<QRect()> memo);

    // Something the working shows may have changed.
    void StageReached(TStage stage) override;

    // The window, once the item has been checked (for tests and the end-to-end check).
    TWorkingWindow* Window() const { return window_; }

private:
    void Follow();
    void Toggled(bool on);
    void Renew();

    QWidget* mainWindow_;
    QAction* item_;
    const TSession& session_;
    std::function<QRect()> memo_;
    TGridTint tint_;
    QPointer<TWorkingWindow> window_;
    bool pending_ = false;
};
