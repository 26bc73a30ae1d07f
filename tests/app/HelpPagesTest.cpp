#include "app/HelpPages.h"

#include "runtime/Cp932.h"

#include <QColor>
#include <QRect>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

int LeadingBlanks(const QString& line)
{
    int count = 0;
    while (count < line.size() && line[count] == QLatin1Char(' '))
        ++count;
    return count;
}

std::string Cp932(const QString& line) { return Utf8ToCp932(line.toStdString()); }

struct Page {
    const char* name;
    QStringList lines;
    std::vector<int> blanks;  // leading blanks of lines 1 to 40
};

std::vector<Page> Pages()
{
    return {
        {"usage", UsagePageLines(), {0, 2, 6, 6, 6, 6, 0, 2, 6, 6, 6, 0, 6, 6, 0, 2, 6, 0, 2, 6,
                                     6, 0, 2, 6, 0, 2, 6, 6, 6, 0, 2, 6, 0, 2, 6, 6, 0, 2, 1, 1}},
        {"method", MethodPageLines(), {0, 2, 2, 0, 2, 2, 6, 2, 2, 6, 2, 0, 2, 6, 6, 6, 2, 6, 6, 6,
                                       2, 6, 6, 6, 2, 6, 6, 6, 2, 6, 6, 6, 2, 6, 6, 6, 0, 2, 1, 1}},
    };
}

}  // namespace

TEST(HelpPages, EveryLineHasItsIndentAndIsCodePage932Text)
{
    for (const Page& page : Pages()) {
        SCOPED_TRACE(page.name);
        ASSERT_EQ(page.lines.size(), 40);
        ASSERT_EQ(page.blanks.size(), 40u);
        for (int i = 0; i < 40; ++i) {
            SCOPED_TRACE("line " + std::to_string(i + 1));
            const QString& line = page.lines[i];
            EXPECT_EQ(LeadingBlanks(line), page.blanks[i]);
            // An empty line has no text after its blanks; the others have text.
            EXPECT_EQ(line.size() == LeadingBlanks(line), page.blanks[i] == 0 || i >= 38);
            // Every character has a code in code page 932 and comes back as itself.
            EXPECT_EQ(QString::fromStdString(Cp932ToUtf8(Cp932(line))), line);
            EXPECT_FALSE(line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')));
        }
    }
}

TEST(HelpPages, UsagePageTrickyLinesAreExact)
{
    const QStringList lines = UsagePageLines();
    ASSERT_EQ(lines.size(), 40);
    EXPECT_EQ(lines[1].toStdString(), "  標本ファイル（読み込み＝Ctrl-O\u3000保存＝Ctrl-S）");
    EXPECT_EQ(lines[7].toStdString(), "  分布ファイル（読み込み＝Ctrl-O\u3000保存＝  Ctrl-W）");
    EXPECT_EQ(lines[5].toStdString(), "      のように\uFF0C縦に１つの標本グループを書きます。");
    EXPECT_EQ(lines[23].toStdString(), "      分布表の階級を\uFF0C昇順で書くか\uFF0C降順で書くか切り替えます。");
    EXPECT_EQ(lines[37].toStdString(), "  \u3000\u3000\u3000        \u3000\u3000\u3000［閉じる］");
    EXPECT_EQ(lines[38].toStdString(), " ");
    EXPECT_EQ(lines[39].toStdString(), " ");

    // Line 28 holds the two characters whose Unicode form differs between
    // mappings; in code page 932 they must be 0x817C and 0x8160, and the
    // point of "１.５" is the ASCII one.
    const std::string expected = "      " + Utf8ToCp932("第一四分位") + "\x81\x7C" + Utf8ToCp932("四分範囲\u30FB１") + "." +
                                 Utf8ToCp932("５") + "\x81\x60" + Utf8ToCp932("第三四分位＋四分範囲\u30FB１") + "." +
                                 Utf8ToCp932("５か");
    EXPECT_EQ(Cp932(lines[27]), expected);
}

TEST(HelpPages, MethodPageTrickyLinesAreExact)
{
    const QStringList lines = MethodPageLines();
    ASSERT_EQ(lines.size(), 40);
    EXPECT_EQ(lines[1].toStdString(), "  四分位点 m1\uFF0Cm2\uFF0Cm3 を計算する方式が");
    EXPECT_EQ(lines[6].toStdString(), "      m2 = (n+1)/2");
    EXPECT_EQ(lines[9].toStdString(), "      m3 = n+1-m1");
    EXPECT_EQ(lines[12].toStdString(), "  方式1");
    EXPECT_EQ(lines[17].toStdString(), "      m1 = n/4");
    EXPECT_EQ(lines[30].toStdString(), "      m1 = (1+(m2以下の最大の整数))/2");
    EXPECT_EQ(lines[35].toStdString(), "      m3 = (n+(m2超過の最小の整数))/2");
    EXPECT_EQ(lines[37].toStdString(), "  \u3000\u3000\u3000\u3000\u3000\u3000［閉じる］");
    EXPECT_EQ(lines[38].toStdString(), " ");
    EXPECT_EQ(lines[39].toStdString(), " ");

    // The method headings count 1 to 6 with ASCII digits, each followed by
    // its formulas.
    int method = 0;
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("  方式"))) {
            EXPECT_EQ(line.toStdString(), "  方式" + std::to_string(++method));
        }
    }
    EXPECT_EQ(method, 6);
}

namespace {

bool IsInk(QRgb pixel) { return qGray(pixel) < 96; }

int InkIn(const QImage& image, const QRect& region)
{
    int ink = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            ink += IsInk(image.pixel(x, y)) ? 1 : 0;
    return ink;
}

// Ink of letters and fraction strokes: rows that are nearly all ink are the
// table's rules and do not count.
int TextInkIn(const QImage& image, const QRect& region)
{
    int ink = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        const int row = InkIn(image, QRect(region.left(), y, region.width(), 1));
        if (row < region.width() * 9 / 10)
            ink += row;
    }
    return ink;
}

}  // namespace

// The program shows the picture as stored; it must be the one that the
// typesetting gives today (scripts/method-picture.sh writes it anew).
TEST(MethodPicture, StoredPictureIsTheTypesetOne)
{
    const QImage stored = MethodPicture();
    ASSERT_FALSE(stored.isNull()) << "stored picture missing from the program";
    EXPECT_TRUE(stored == TypesetMethodPicture()) << "run scripts/method-picture.sh";
}

TEST(MethodPicture, IsBlackOnWhiteAtTheLayoutSize)
{
    const QImage picture = MethodPicture();
    ASSERT_EQ(picture.size(), QSize(533, 466));
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);

    long white = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            ASSERT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel))
                << "coloured pixel at " << x << "," << y;
            white += pixel == qRgb(255, 255, 255) ? 1 : 0;
        }
    EXPECT_GT(white, picture.width() * picture.height() * 7L / 10) << "white background";
}

// Each of the two tables, upper and lower half, has ink in the column of
// method labels and in each of the four columns of formulas, from the top
// of its formulas to the bottom.
TEST(MethodPicture, BothTablesAreFilledInEveryColumn)
{
    const QImage picture = MethodPicture();
    ASSERT_EQ(picture.size(), QSize(533, 466));
    const int half = picture.height() / 2;
    const int labelWidth = picture.width() / 8;
    const int columnWidth = (picture.width() - labelWidth) / 4;
    const int inset = 6;  // keeps the column rules out

    for (int table = 0; table < 2; ++table) {
        SCOPED_TRACE(table == 0 ? "first quartile" : "third quartile");
        const int top = table * half;
        // Below the label line and the header row, the six method rows.
        const int bodyTop = top + half / 6;
        const int bodyHeight = half - half / 6;
        for (int column = 0; column < 5; ++column) {
            SCOPED_TRACE("column " + std::to_string(column));
            const int left = (column == 0 ? 0 : labelWidth + (column - 1) * columnWidth) + inset;
            const int width = (column == 0 ? labelWidth : columnWidth) - 2 * inset;
            EXPECT_GT(TextInkIn(picture, QRect(left, top, width, half / 6)), 20) << "header";
            for (int third = 0; third < 3; ++third) {
                const QRect rows(left, bodyTop + third * bodyHeight / 3, width, bodyHeight / 3);
                EXPECT_GT(TextInkIn(picture, rows), 15) << "rows, part " << third;
            }
        }
    }

    // The lower table is no copy of the upper one: its indices are longer.
    const int upper = InkIn(picture, QRect(0, 0, picture.width(), half));
    const int lower = InkIn(picture, QRect(0, half, picture.width(), picture.height() - half));
    EXPECT_GT(lower, upper);
}
