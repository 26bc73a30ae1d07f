#include "app/working/WorkingWindow.h"

#include "app/widgets/Fonts.h"
#include "session/WindowTexts.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
// Room for the longest lines of the working, where the screen has it.
constexpr int kWidth = 480;
constexpr int kHeight = 400;
}  // namespace

TWorkingWindow::TWorkingWindow(QWidget* owner) : QWidget(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("WorkingWindow"));
    setWindowTitle(QString::fromStdString(WindowText("WorkingWindow")));
    // The keyboard stays with the main window and its shortcuts; a click
    // into the text is enough to select from it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("MemoKatei"));
    text_->setAccessibleName(QString::fromStdString(WindowText("NameMemoKatei")));
    text_->setReadOnly(true);
    // Read-only still lets the mouse and the keyboard select and copy.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Over the data memo the window is narrower than the longest lines:
    // they wrap there instead of hiding their ends.
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The panes' Gothic, two pixels smaller: the longest lines of the
    // working then fit the width.
    QFont font = PaneFont();
    font.setPixelSize(14);
    text_->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    resize(kWidth, kHeight);
}

void TWorkingWindow::SetText(const QString& text)
{
    if (text_->toPlainText() != text) text_->setPlainText(text);
}

QString TWorkingWindow::Text() const { return text_->toPlainText(); }

void TWorkingWindow::ShowAt(const QRect& firstPlace)
{
    if (placed_) {
        move(place_.topLeft());
        resize(place_.size());
        show();
    } else {
        // move() takes the frame's corner, resize() the size inside the
        // frame, which is known once the window is shown.
        move(firstPlace.topLeft());
        resize(firstPlace.size());
        show();
        resize(firstPlace.size() - (frameGeometry().size() - size()));
    }
    placed_ = true;
    raise();
}

void TWorkingWindow::hideEvent(QHideEvent* event)
{
    // The place is kept for the session: the next showing puts it back there.
    place_ = QRect(pos(), size());
    QWidget::hideEvent(event);
}

void TWorkingWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit Closed();
}
