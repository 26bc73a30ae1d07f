// A long line shown in rows: the rows are short, and the text read back is
// the text that was shown, whatever was typed since.
#include "app/memo/MemoRows.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Sends text through TMemoRows and back. Show cuts long lines by putting in '\n' row breaks,
// Changed is told of an edit to the shown text, and TextOf reads a range back without the row
// breaks. The tests hold the shown string themselves, so edits are reported in the order they are
// made, before the text is read. A row break and a real line break are the same character in that
// string; only the TMemoRows object can tell them apart.
constexpr qsizetype kRow = TMemoRows::kRowChars;

QString Repeated(const char* piece, qsizetype times) { return QString::fromUtf8(piece).repeated(times); }

// Splitting keeps empty parts, so an empty text gives {0} and a closing '\n' adds a last length of
// 0.
std::vector<qsizetype> LineLengths(const QString& text)
{
    std::vector<qsizetype> lengths;
    for (const QString& line : text.split(u'\n')) lengths.push_back(line.size());
    return lengths;
}

struct RowsCase {
    const char* name;
    QString text;
    std::vector<qsizetype> shownLines;  // lengths of the shown lines, rows included
};

std::vector<RowsCase> RowsCases()
{
    // "12345 " six characters a number: a row holds the whole numbers that fit.
    const qsizetype wholeNumbers = kRow / 6 * 6;
    // Lengths count UTF-16 units, so 𠮷 is two: kRow - 1 sevens leave room for half of it, and it
    // moves whole to the next row with the 1, making 3. The fixed sizes bind kRow: 5000 sevens
    // leave a third row only below 2500, and the 6000 characters of numbers fit three rows only
    // from 2004 up. A '\r' counts as an ordinary character of its line.
    return {
        {"empty", QString(), {0}},
        {"short lines stay", QStringLiteral("1\r2\n\n34"), {3, 0, 2}},
        {"a line of one row stays", Repeated("7", kRow) + u'\n', {kRow, 0}},
        {"one more makes two rows", Repeated("7", kRow + 1), {kRow, 1}},
        {"rows end after a blank", Repeated("12345 ", 1000), {wholeNumbers, wholeNumbers, 6000 - 2 * wholeNumbers}},
        {"a tab ends a row too", Repeated("7", kRow - 5) + QStringLiteral("\t") + Repeated("7", 10), {kRow - 4, 10}},
        {"a comma too", Repeated("7", kRow - 5) + QStringLiteral(",") + Repeated("7", 10), {kRow - 4, 10}},
        {"a semicolon too", Repeated("7", kRow - 5) + QStringLiteral(";") + Repeated("7", 10), {kRow - 4, 10}},
        {"an ideographic space too",
         Repeated("7", kRow - 3) + QStringLiteral("　") + Repeated("7", 10),
         {kRow - 2, 10}},
        {"the last of them in the row",
         Repeated("7", kRow - 10) + QStringLiteral("\t8,9;") + Repeated("7", kRow),
         {kRow - 5, kRow}},
        {"a blank in the row's first half is too early", QStringLiteral("1 ") + Repeated("7", kRow), {kRow, 2}},
        {"a character of two halves stays whole", Repeated("7", kRow - 1) + QStringLiteral("𠮷1"), {kRow - 1, 3}},
        {"only the long line is cut",
         QStringLiteral("1\n") + Repeated("7", 5000) + QStringLiteral("\n2\n"),
         {1, kRow, kRow, 5000 - 2 * kRow, 1, 0}},
    };
}

TEST(MemoRowsTest, ALongLineIsShownInRowsAndReadBackWhole)
{
    for (const RowsCase& c : RowsCases()) {
        SCOPED_TRACE(c.name);
        TMemoRows rows;
        const QString shown = rows.Show(c.text);
        EXPECT_EQ(LineLengths(shown), c.shownLines);
        // None must be true exactly when Show put in no row break.
        EXPECT_EQ(rows.None(), shown == c.text);
        EXPECT_TRUE(rows.TextOf(shown, 0, shown.size()) == c.text);
        // The document keeps its breaks as paragraph separators.
        QString document = shown;
        // One character replaces one, so the row break positions still hold for this string.
        document.replace(u'\n', QChar::ParagraphSeparator);
        EXPECT_TRUE(rows.TextOf(document, 0, document.size()) == c.text);
    }
}

TEST(MemoRowsTest, APartOfTheShownTextReadsWithoutItsRowBreaks)
{
    TMemoRows rows;
    // Two full rows and a "3" make one line of 2 kRow + 1 characters, so the shown text has two
    // row breaks and one line break.
    const QString text = Repeated("1", kRow) + Repeated("2", kRow) + QStringLiteral("3\n4");
    const QString shown = rows.Show(text);
    ASSERT_EQ(LineLengths(shown), (std::vector<qsizetype>{kRow, kRow, 1, 1}));
    // Shown positions: row break at kRow and at 2 kRow + 1, the line break at 2 kRow + 3.
    EXPECT_TRUE(rows.TextOf(shown, kRow - 1, kRow + 2) == QStringLiteral("12"));
    // The end position is exclusive: this range covers the row break alone, and nothing is left of
    // it.
    EXPECT_TRUE(rows.TextOf(shown, kRow, kRow + 1).isEmpty());
    EXPECT_TRUE(rows.TextOf(shown, 2 * kRow, 2 * kRow + 5) == QStringLiteral("23\n4"));
}

// Edits of the shown text, each as the document reports it.
struct Edit {
    // Counted in the shown text as the earlier edits of the case left it, row breaks included.
    qsizetype position;
    qsizetype removed;
    QString added;
    bool typed = false;  // the user's typing: no re-formatting in place
};

struct EditCase {
    const char* name;
    std::vector<Edit> edits;
    QString text;  // read back after the edits
};

TEST(MemoRowsTest, TypingKeepsRowBreaksOutOfTheText)
{
    // Shown: kRow ones, a row break at kRow, ten twos, a line break, "3".
    const QString ones = Repeated("1", kRow);
    const QString twos = Repeated("2", 10);
    const QString text = ones + twos + QStringLiteral("\n3");
    // With "yy" put in at 0 the row break moves from kRow to kRow + 2, so the "x" at kRow + 3
    // lands just after it. The deletion of 12 from kRow - 8 takes eight ones, the break and three
    // twos. Re-formatting replaces 12 characters by 12 with a '\n' in the same place, which stays
    // a row break; "5\n6" over three characters has the same shape, and only the typed flag makes
    // its '\n' part of the text.
    const std::vector<EditCase> cases = {
        {"typed in the first row", {{5, 0, "x"}}, ones.left(5) + u'x' + ones.mid(5) + twos + QStringLiteral("\n3")},
        {"typed after the row break", {{kRow + 1, 0, "x"}}, ones + u'x' + twos + QStringLiteral("\n3")},
        {"typed at the end of a row", {{kRow, 0, "x"}}, ones + u'x' + twos + QStringLiteral("\n3")},
        {"the last character of a row deleted",
         {{kRow - 1, 1, ""}},
         ones.left(kRow - 1) + twos + QStringLiteral("\n3")},
        {"typed before the row break moves it",
         {{0, 0, "yy"}, {kRow + 3, 0, "x"}},
         QStringLiteral("yy") + ones + u'x' + twos + QStringLiteral("\n3")},
        {"a line break typed in a row",
         {{kRow + 2, 0, "\n"}},
         ones + QStringLiteral("2\n") + twos.mid(1) + QStringLiteral("\n3")},
        {"the row break deleted joins the rows only", {{kRow, 1, ""}}, text},
        {"a deletion across the row break",
         {{kRow - 8, 12, ""}},
         ones.left(kRow - 8) + twos.mid(3) + QStringLiteral("\n3")},
        {"the row break typed over", {{kRow, 1, "x"}}, ones + u'x' + twos + QStringLiteral("\n3")},
        {"characters re-formatted in place", {{kRow - 8, 12, ones.right(8) + u'\n' + twos.left(3)}}, text},
        {"a line break typed over the selected row break",
         {{kRow, 1, "\n", true}},
         ones + u'\n' + twos + QStringLiteral("\n3")},
        {"as many typed over a selection across the row break",
         {{kRow - 1, 3, "5\n6", true}},
         ones.left(kRow - 1) + QStringLiteral("5\n6") + twos.mid(1) + QStringLiteral("\n3")},
        {"the line break deleted", {{kRow + 11, 1, ""}}, ones + twos + u'3'},
        {"the row break deleted, then a line break where it was",
         {{kRow, 1, ""}, {kRow, 0, "\n"}},
         ones + u'\n' + twos + QStringLiteral("\n3")},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        TMemoRows rows;
        QString shown = rows.Show(text);
        ASSERT_EQ(LineLengths(shown), (std::vector<qsizetype>{kRow, 10, 1}));
        for (const Edit& edit : c.edits) {
            // The string is edited before Changed is called, because isBreakAt looks at the text
            // as it is after the edit.
            shown.remove(edit.position, edit.removed).insert(edit.position, edit.added);
            const std::function<bool(qsizetype)> isBreakAt = [&shown](qsizetype at) { return shown[at] == u'\n'; };
            // An empty function stands for typing: a '\n' put where a row break was is then the
            // user's own line break.
            rows.Changed(edit.position, edit.removed, edit.added.size(),
                         edit.typed ? std::function<bool(qsizetype)>() : isBreakAt);
        }
        EXPECT_TRUE(rows.TextOf(shown, 0, shown.size()) == c.text)
            << rows.TextOf(shown, 0, shown.size()).size() << " characters for " << c.text.size();
    }
}

}  // namespace
