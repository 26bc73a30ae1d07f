#include "app/help/HelpPages.h"

#include "runtime/Cp932.h"

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

int LeadingBlanks(const QString& line)
{
    int count = 0;
    while (count < line.size() && line[count] == QLatin1Char(' ')) ++count;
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
    const std::string expected = "      " + Utf8ToCp932("第一四分位") + "\x81\x7C" + Utf8ToCp932("四分範囲\u30FB１") +
                                 "." + Utf8ToCp932("５") + "\x81\x60" + Utf8ToCp932("第三四分位＋四分範囲\u30FB１") +
                                 "." + Utf8ToCp932("５か");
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

// The two pages as the user reads them: per line the leading blanks and the
// text after them. "\u3000" is the ideographic space; in the usage page's
// line 28 "\uFF0D" and "\uFF5E" are the fullwidth hyphen-minus and tilde
// (code page 932: 0x817C and 0x8160).
struct ExpectedLine {
    int blanks;
    const char* text;
};

const ExpectedLine kUsagePage[40] = {
    {0, ""},
    {2, "標本ファイル（読み込み＝Ctrl-O\u3000保存＝Ctrl-S）"},
    {6, "１列目：男子の記録"},
    {6, "２列目：女子の記録"},
    {6, "："},
    {6, "のように，縦に１つの標本グループを書きます。"},
    {0, ""},
    {2, "分布ファイル（読み込み＝Ctrl-O\u3000保存＝  Ctrl-W）"},
    {6, "１列目：階級値"},
    {6, "２列目：度数"},
    {6, "の２列からなります。"},
    {0, ""},
    {6, "３列目：順位"},
    {6, "は自動的に計算されます。"},
    {0, ""},
    {2, "図を保存（Ctrl-B）"},
    {6, "図をビットマップ形式で保存します。"},
    {0, ""},
    {2, "階級変更"},
    {6, "階級幅と，階級値の代表を１つ指定します。"},
    {6, "階級幅＝０とすると，読み込み時の状態に戻ります。"},
    {0, ""},
    {2, "順序変更"},
    {6, "分布表の階級を，昇順で書くか，降順で書くか切り替えます。"},
    {0, ""},
    {2, "ひげの範囲変更"},
    {6, "データ全体か，"},
    {6, "第一四分位\uFF0D四分範囲・１.５\uFF5E第三四分位＋四分範囲・１.５か"},
    {6, "切り替えます。"},
    {0, ""},
    {2, "図の向きを変更"},
    {6, "分布表と同じ縦向きに描くか，横向きに描くか切り替えます。"},
    {0, ""},
    {2, "描く範囲を変更"},
    {6, "２つの標本を比較するために，数直線の範囲を同じにしたいとき，"},
    {6, "範囲を広げることができます。"},
    {0, ""},
    {2, "\u3000\u3000\u3000        \u3000\u3000\u3000［閉じる］"},
    {1, ""},
    {1, ""},
};

const ExpectedLine kMethodPage[40] = {
    {0, ""},
    {2, "四分位点 m1，m2，m3 を計算する方式が"},
    {2, "いくつかあります。"},
    {0, ""},
    {2, "どの方式でも，"},
    {2, "m2 は中央点と一致し，"},
    {6, "m2 = (n+1)/2"},
    {2, "になり，"},
    {2, "m1 と m3 は，m2 に関して対称で"},
    {6, "m3 = n+1-m1"},
    {2, "になります。"},
    {0, ""},
    {2, "方式1"},
    {6, "m1 = (1n+3)/4"},
    {6, "m2 = (2n+2)/4"},
    {6, "m3 = (3n+1)/4"},
    {2, "方式2"},
    {6, "m1 = n/4"},
    {6, "m2 = (n+1)/2"},
    {6, "m3 = n+1-m1"},
    {2, "方式3"},
    {6, "m1 = (1n+2)/4"},
    {6, "m2 = (2n+2)/4"},
    {6, "m3 = (3n+2)/4"},
    {2, "方式4"},
    {6, "m2 = (1+n)/2"},
    {6, "m1 = (1+m2)/2"},
    {6, "m3 = (m2+n)/2"},
    {2, "方式5"},
    {6, "m2 = (1+n)/2"},
    {6, "m1 = (1+(m2以下の最大の整数))/2"},
    {6, "m3 = (n+(m2以上の最小の整数))/2"},
    {2, "方式6"},
    {6, "m2 = (1+n)/2"},
    {6, "m1 = (1+(m2未満の最大の整数))/2"},
    {6, "m3 = (n+(m2超過の最小の整数))/2"},
    {0, ""},
    {2, "\u3000\u3000\u3000\u3000\u3000\u3000［閉じる］"},
    {1, ""},
    {1, ""},
};

}  // namespace

TEST(HelpPages, AllEightyLinesByteForByte)
{
    // The reference copy itself: the two characters of line 28 are the
    // code-page-932 ones.
    EXPECT_NE(Utf8ToCp932(kUsagePage[27].text).find("\x81\x7C"), std::string::npos);
    EXPECT_NE(Utf8ToCp932(kUsagePage[27].text).find("\x81\x60"), std::string::npos);

    const struct {
        const char* name;
        QStringList lines;
        const ExpectedLine* expected;
    } pages[] = {{"usage", UsagePageLines(), kUsagePage}, {"method", MethodPageLines(), kMethodPage}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.name);
        ASSERT_EQ(page.lines.size(), 40);
        for (int i = 0; i < 40; ++i) {
            SCOPED_TRACE("line " + std::to_string(i + 1));
            const std::string expected = std::string(page.expected[i].blanks, ' ') + page.expected[i].text;
            EXPECT_EQ(page.lines[i].toStdString(), expected);
            EXPECT_EQ(Cp932(page.lines[i]), Utf8ToCp932(expected));
        }
    }
}

namespace {

bool IsInk(QRgb pixel) { return qGray(pixel) < 96; }

int InkIn(const QImage& image, const QRect& region)
{
    int ink = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) ink += IsInk(image.pixel(x, y)) ? 1 : 0;
    return ink;
}

// Ink of letters and fraction strokes: rows that are nearly all ink are the
// table's rules and do not count.
int TextInkIn(const QImage& image, const QRect& region)
{
    int ink = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        const int row = InkIn(image, QRect(region.left(), y, region.width(), 1));
        if (row < region.width() * 9 / 10) ink += row;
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

namespace {

// The cells of the two tables, Q1 above and Q3 below: per method row the
// forms n = 4k - 3, 4k - 2, 4k - 1, 4k - 0. x_i is the observation of rank i;
// "\u2212" is the minus sign.
const char* const kQuartileCells[2][6][4] = {
    {
        {"x_k", "(3x_k + x_(k+1)) / 4", "(x_k + x_(k+1)) / 2", "(x_k + 3x_(k+1)) / 4"},
        {"(x_(k\u22121) + x_k) / 2", "(x_(k\u22121) + x_k) / 2", "(x_(k\u22121) + x_k) / 2", "x_k"},
        {"x_k", "x_k", "x_k", "(x_k + x_(k+1)) / 2"},
        {"x_k", "(x_k + x_(k+1)) / 2", "(x_k + x_(k+1)) / 2", "(x_k + x_(k+1)) / 2"},
        {"x_k", "x_k", "(x_k + x_(k+1)) / 2", "(x_k + x_(k+1)) / 2"},
        {"(x_(k\u22121) + x_k) / 2", "x_k", "x_k", "(x_k + x_(k+1)) / 2"},
    },
    {
        {"x_(3k\u22122)", "(x_(3k\u22122) + 3x_(3k\u22121)) / 4", "(x_(3k\u22121) + x_(3k)) / 2",
         "(3x_(3k) + x_(3k+1)) / 4"},
        {"(x_(3k\u22122) + x_(3k\u22121)) / 2", "(x_(3k\u22121) + x_(3k)) / 2", "(x_(3k) + x_(3k+1)) / 2", "x_(3k+1)"},
        {"x_(3k\u22122)", "x_(3k\u22121)", "x_(3k)", "(x_(3k) + x_(3k+1)) / 2"},
        {"x_(3k\u22122)", "(x_(3k\u22122) + x_(3k\u22121)) / 2", "(x_(3k\u22121) + x_(3k)) / 2",
         "(x_(3k) + x_(3k+1)) / 2"},
        {"x_(3k\u22122)", "x_(3k\u22121)", "(x_(3k\u22121) + x_(3k)) / 2", "(x_(3k) + x_(3k+1)) / 2"},
        {"(x_(3k\u22122) + x_(3k\u22121)) / 2", "x_(3k\u22121)", "x_(3k)", "(x_(3k) + x_(3k+1)) / 2"},
    },
};

// Where the picture's own rules put a table's six method rows and four
// formula columns: the body lies between the rule under the header row and
// the table's bottom rule, the columns between the label column's rule and
// the right end of the rules, in equal parts.
struct TableBody {
    int top = 0, bottom = 0, left = 0, right = 0;

    QRectF Cell(int method, int form) const
    {
        const qreal rowHeight = (bottom - top) / 6.0;
        const qreal columnWidth = (right - left) / 4.0;
        return QRectF(left + columnWidth * form, top + rowHeight * (method - 1), columnWidth, rowHeight);
    }
};

std::vector<TableBody> TableBodies(const QImage& picture)
{
    std::vector<int> rules;  // pixel rows that are ink across nine tenths of the width
    for (int y = 0; y < picture.height(); ++y)
        if (InkIn(picture, QRect(0, y, picture.width(), 1)) >= picture.width() * 9 / 10) rules.push_back(y);
    std::vector<TableBody> bodies;
    // Each table's header row starts with a double rule (two rules two rows apart).
    for (std::size_t i = 0; i + 3 < rules.size(); ++i) {
        if (rules[i + 1] - rules[i] != 2) continue;
        TableBody body;
        body.top = rules[i + 2];
        body.bottom = rules[i + 3];
        for (int x = 0; x < picture.width() / 3 && body.left == 0; ++x)
            if (InkIn(picture, QRect(x, body.top, 1, body.bottom - body.top)) >= (body.bottom - body.top) * 95 / 100)
                body.left = x;
        for (int x = picture.width() - 1; x > 0 && body.right == 0; --x)
            if (IsInk(picture.pixel(x, body.top))) body.right = x;
        bodies.push_back(body);
    }
    return bodies;
}

// The longest run of ink along one pixel row: a fraction's rule.
int LongestInkRun(const QImage& image, const QRect& region)
{
    int longest = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        int run = 0;
        for (int x = region.left(); x <= region.right(); ++x) {
            run = IsInk(image.pixel(x, y)) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

// The smallest rectangle holding the ink of a region.
QRect InkBounds(const QImage& image, const QRect& region)
{
    QRect bounds;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (IsInk(image.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

}  // namespace

// Every one of the 48 formula cells holds its formula, stands in its row and
// column, and the picture shows ink centred in that cell: a fraction (with
// its rule) where the formula has one, a single term where it has none.
TEST(MethodPicture, EveryCellHoldsItsFormulaInItsPlace)
{
    const QImage picture = TypesetMethodPicture();
    const std::vector<TableBody> bodies = TableBodies(picture);
    ASSERT_EQ(bodies.size(), 2u);
    for (const TableBody& body : bodies) {
        ASSERT_GT(body.left, 0);
        ASSERT_GT(body.right - body.left, 4 * 60);
        ASSERT_GT(body.bottom - body.top, 6 * 20);
    }

    const std::vector<MethodPictureCell> cells = MethodPictureCells();
    ASSERT_EQ(cells.size(), 48u);
    bool seen[2][6][4] = {};
    for (const MethodPictureCell& cell : cells) {
        SCOPED_TRACE(testing::Message() << "Q" << cell.quartile << " method " << cell.method << " form " << cell.form);
        ASSERT_TRUE(cell.quartile == 1 || cell.quartile == 3);
        ASSERT_TRUE(cell.method >= 1 && cell.method <= 6);
        ASSERT_TRUE(cell.form >= 0 && cell.form <= 3);
        const int table = cell.quartile == 1 ? 0 : 1;
        EXPECT_FALSE(seen[table][cell.method - 1][cell.form]) << "cell listed twice";
        seen[table][cell.method - 1][cell.form] = true;

        const std::string formula = kQuartileCells[table][cell.method - 1][cell.form];
        EXPECT_EQ(cell.formula.toStdString(), formula);

        const QRectF place = bodies[table].Cell(cell.method, cell.form);
        EXPECT_LE(std::abs(cell.centre.x() - place.center().x()), 1.0) << "column";
        EXPECT_LE(std::abs(cell.centre.y() - place.center().y()), 1.0) << "row";

        // Inside the cell, clear of the rules around it.
        const QRect inside = place.toRect().adjusted(3, 3, -3, -3);
        const QRect ink = InkBounds(picture, inside);
        if (ink.isEmpty()) {
            ADD_FAILURE() << "no ink in the cell";
            continue;
        }
        EXPECT_LE(std::abs(ink.center().x() - place.center().x()), 4.0) << "ink off the column's centre";
        EXPECT_LE(std::abs(ink.center().y() - place.center().y()), 6.0) << "ink off the row's centre";
        const bool fraction = formula.find('/') != std::string::npos;
        EXPECT_EQ(LongestInkRun(picture, inside) >= 20, fraction) << "fraction rule";
    }
}
