/*
 * Builds the copied or dragged data through textBetween_ when it is set, otherwise as
 * QPlainTextEdit does; the caller owns the result.
 */
#include "app/memo/MemoEdit.h"

#include <QMimeData>
#include <QTextCursor>

QMimeData* TMemoEdit::createMimeDataFromSelection() const
{
    if (!textBetween_)
        return QPlainTextEdit::createMimeDataFromSelection();
    const QTextCursor selection = textCursor();
    auto* data = new QMimeData;
    data->setText(textBetween_(selection.selectionStart(), selection.selectionEnd()));
    return data;
}
