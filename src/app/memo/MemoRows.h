#pragma once
// The rows the data memo shows a text in. A line longer than a row is shown
// as several rows, because the memo lays out and paints a line as a whole and
// a line of megabytes would hold the window for seconds. The breaks between
// those rows are no characters of the text: the text read back from the memo
// leaves them out, wherever the user has typed since.
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

class TMemoRows {
public:
    // Longest row; a longer line is cut after its last blank, comma or
    // semicolon in the row's second half, or else at the row's end.
    static constexpr qsizetype kRowChars = 2048;

    // The text as shown, with a break between the rows of each long line.
    QString Show(const QString& text);
    // No line is shown in rows.
    bool None() const { return rowBreaks_.empty(); }

    // The text of shown[from, to): every line break as LF, row breaks left out.
    // `shown` is the memo's text with its breaks as the document has them.
    QString TextOf(QStringView shown, qsizetype from, qsizetype to) const;

    // The shown text changed at `position`: `removed` characters went, `added`
    // came (typed or pasted, so none of them is a row break). A row break that
    // went is gone for good: the rows it parted make one row again.
    // `isBreakAt` tells whether a position now holds a break, for a change
    // that may only re-format characters in place (as many removed as
    // added); empty for typing, whose characters are all new, so that a line
    // break typed over a selected row break is a line break of the text.
    void Changed(qsizetype position, qsizetype removed, qsizetype added,
                 const std::function<bool(qsizetype)>& isBreakAt);

private:
    // Positions in the shown text of the row breaks, ascending.
    std::vector<qsizetype> rowBreaks_;
};
