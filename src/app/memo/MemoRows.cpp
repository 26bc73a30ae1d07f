/*
 * Cuts long lines into rows for showing and takes the cuts out again when the text is read. Show
 * records where each added break stands, Changed moves those positions along with every edit, and
 * TextOf skips them. The positions count the added breaks themselves and must stay ascending,
 * since TextOf finds its first one by binary search.
 */
#include "app/memo/MemoRows.h"

#include <algorithm>

namespace {

bool IsLineBreak(QChar c) { return c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator; }

// Where the row that starts at `from` ends: after a blank, comma or semicolon
// so that a number stays on one row, else at the row's end, but never
// between the two halves of a character.
qsizetype RowEnd(const QString& text, qsizetype from)
{
    // Needs more than kRowChars characters from `from` on. For a row from 0, the search runs from
    // 2047 down to 1024; a comma at 2000 ends the row at 2001.
    const qsizetype limit = from + TMemoRows::kRowChars;
    for (qsizetype i = limit - 1; i >= from + TMemoRows::kRowChars / 2; --i) {
        const QChar c = text[i];
        if (c == u' ' || c == u'\t' || c == u',' || c == u';' || c == QChar(0x3000)) return i + 1;
    }
    return text[limit - 1].isHighSurrogate() ? limit - 1 : limit;
}

}  // namespace

QString TMemoRows::Show(const QString& text)
{
    rowBreaks_.clear();
    QString shown;
    qsizetype copiedTo = 0;
    for (qsizetype lineStart = 0; lineStart < text.size();) {
        qsizetype lineEnd = text.indexOf(u'\n', lineStart);
        if (lineEnd < 0) lineEnd = text.size();
        for (qsizetype rowStart = lineStart; lineEnd - rowStart > kRowChars;) {
            const qsizetype rowEnd = RowEnd(text, rowStart);
            shown += QStringView(text).mid(copiedTo, rowEnd - copiedTo);
            // Counted in the shown text: two full rows of 2048 put breaks at 2048 and 4097.
            rowBreaks_.push_back(shown.size());
            shown += u'\n';
            copiedTo = rowStart = rowEnd;
        }
        lineStart = lineEnd + 1;
    }
    if (rowBreaks_.empty()) return text;
    shown += QStringView(text).mid(copiedTo);
    return shown;
}

QString TMemoRows::TextOf(QStringView shown, qsizetype from, qsizetype to) const
{
    QString text;
    text.reserve(to - from);
    auto rowBreak = std::lower_bound(rowBreaks_.begin(), rowBreaks_.end(), from);
    for (qsizetype at = from; at < to;) {
        const qsizetype end = rowBreak != rowBreaks_.end() ? std::min(*rowBreak, to) : to;
        text += shown.mid(at, end - at);
        // Steps over the row break, which is one character.
        at = end + 1;
        if (rowBreak != rowBreaks_.end()) ++rowBreak;
    }
    std::replace_if(text.begin(), text.end(), IsLineBreak, QChar(u'\n'));
    return text;
}

void TMemoRows::Changed(qsizetype position, qsizetype removed, qsizetype added,
                        const std::function<bool(qsizetype)>& isBreakAt)
{
    // A change of formats reports its characters as removed and added again.
    const bool inPlace = removed == added && isBreakAt;
    // Three characters typed at 10 move a break from 2048 to 2051; a break inside the removed
    // range is dropped unless the change was in place and it still stands.
    std::vector<qsizetype> shifted;
    shifted.reserve(rowBreaks_.size());
    for (const qsizetype at : rowBreaks_) {
        if (at < position || (inPlace && at < position + removed && isBreakAt(at)))
            shifted.push_back(at);
        else if (at >= position + removed)
            shifted.push_back(at + added - removed);
    }
    rowBreaks_ = std::move(shifted);
}
