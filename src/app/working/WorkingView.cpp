/*
 * Turns the menu item's check mark and the session's stages into one refresh, which writes the
 * window's text and the grid's tint from the same table. Checking the item refreshes at once,
 * while a stage only queues a refresh for the event loop. The window is created at the first
 * check, and refreshing relies on it being there.
 */
#include "app/working/WorkingView.h"

#include "app/working/WorkingPlace.h"
#include "app/working/WorkingWindow.h"
#include "data/WorkingText.h"
#include "session/Session.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

TWorkingView::TWorkingView(QWidget* mainWindow, QAction* item, TStringGrid* grid, const TSession& session,
                           std::function<QRect()> memo)
    : QObject(mainWindow), mainWindow_(mainWindow), item_(item), session_(session), memo_(std::move(memo)), tint_(grid)
{
    item_->setCheckable(true);
    connect(item_, &QAction::toggled, this, &TWorkingView::Toggled);
}

void TWorkingView::StageReached(TStage) { Follow(); }

void TWorkingView::Follow()
{
    // Further stages of one command share the refresh already queued.
    if (!item_->isChecked() || pending_) return;
    // After the command: it may still change the table, or end with an error.
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
        pending_ = false;
        // The item may have been unchecked meanwhile; renewing then would bring the tint back.
        if (item_->isChecked()) Renew();
    });
}

void TWorkingView::Toggled(bool on)
{
    if (!on) {
        tint_.Clear();
        if (window_) window_->hide();
        return;
    }
    if (!window_) {
        window_ = new TWorkingWindow(mainWindow_);
        // Unchecking the item leads back into Toggled(false), which clears the tint.
        connect(window_, &TWorkingWindow::Closed, item_, [this] { item_->setChecked(false); });
    }
    Renew();
    const QScreen* screen = mainWindow_->screen() ? mainWindow_->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), window_->size());
    window_->ShowAt(
        WorkingWindowPlace(available, mainWindow_->frameGeometry(), memo_(), window_->frameGeometry().size()));
}

void TWorkingView::Renew()
{
    QString text;
    for (const std::string& line : WorkingLines(session_.Table(), session_.Report()))
        text += QString::fromStdString(line) + u'\n';
    window_->SetText(text);
    tint_.Show(WorkingRowsOf(session_.Table()));
}
