#include "app/help/HelpPage.h"

#include "app/widgets/Fonts.h"

#include <QPalette>
#include <QTextBlockFormat>
#include <QTextCursor>

// Lines are one font height apart (16 pixels), as the page was laid out, so
// all 40 lines fit the figure area; the face's own line spacing would push
// the last ones out of sight.
//
// The text is not laid out until the page is first shown: laying it out
// loads the Mincho face and shapes 80 lines, work that a start-up which
// never opens a help page need not wait for. Text, font and formats are all
// in place from the start.
THelpPage::THelpPage(QWidget* parent, const QString& name, const QStringList& lines, bool readOnly) : QTextEdit(parent)
{
    setObjectName(name);
    document()->setLayoutEnabled(false);
    setFont(HelpFont());
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, QColor(191, 255, 255));
    setPalette(colours);
    setPlainText(lines.join(u'\n'));
    document()->setDocumentMargin(2);
    QTextBlockFormat spacing;
    spacing.setLineHeight(HelpFont().pixelSize(), QTextBlockFormat::FixedHeight);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(spacing);
    setReadOnly(readOnly);
    hide();
}

void THelpPage::showEvent(QShowEvent* event)
{
    document()->setLayoutEnabled(true);
    QTextEdit::showEvent(event);
}
