/*
 * Marks each key press, input method event and insertion of pasted or dropped data as typing for
 * as long as the base class handles it. Copying goes through a replaceable text function.
 */
#include "app/memo/MemoEdit.h"

#include <QMimeData>
#include <QTextCursor>

QMimeData* TMemoEdit::createMimeDataFromSelection() const
{
    // With no function set, as after TMemoFile lets go of the memo, the shown text is copied.
    if (!textBetween_) return QPlainTextEdit::createMimeDataFromSelection();
    const QTextCursor selection = textCursor();
    auto* data = new QMimeData;
    data->setText(textBetween_(selection.selectionStart(), selection.selectionEnd()));
    return data;
}

void TMemoEdit::AsTyping(const std::function<void()>& change)
{
    // Counted, since a paste may run inside a key press (Ctrl+V).
    ++typing_;
    change();
    --typing_;
}

void TMemoEdit::keyPressEvent(QKeyEvent* event)
{
    AsTyping([&] { QPlainTextEdit::keyPressEvent(event); });
}

void TMemoEdit::inputMethodEvent(QInputMethodEvent* event)
{
    AsTyping([&] { QPlainTextEdit::inputMethodEvent(event); });
}

void TMemoEdit::insertFromMimeData(const QMimeData* source)
{
    AsTyping([&] { QPlainTextEdit::insertFromMimeData(source); });
}
