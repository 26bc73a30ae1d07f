#include "app/help/HelpPages.h"

#include "session/HelpTexts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Method picture: for each method (row) and each form of n (column) the
// quartile as a formula of the ordered observations x_i.

// coefficient · x_index
struct Term {
    int coefficient;
    const char* index;
};

// (first + second) / denominator, or the single term `first` when the
// denominator is 1.
struct Formula {
    Term first;
    Term second;
    int denominator;
};

constexpr Formula Single(const char* index) { return {{1, index}, {0, ""}, 1}; }
constexpr Formula Fraction(Term first, Term second, int denominator) { return {first, second, denominator}; }

using QuartileTable = std::array<std::array<Formula, 4>, 6>;

// Indices; "\u2212" is the minus sign.
constexpr const char* kKm1 = "k\u22121";
constexpr const char* kK = "k";
constexpr const char* kKp1 = "k+1";
constexpr const char* k3Km2 = "3k\u22122";
constexpr const char* k3Km1 = "3k\u22121";
constexpr const char* k3K = "3k";
constexpr const char* k3Kp1 = "3k+1";

// Columns: n = 4k − 3, 4k − 2, 4k − 1, 4k − 0.
constexpr QuartileTable kFirstQuartile = {{
    {Single(kK), Fraction({3, kK}, {1, kKp1}, 4), Fraction({1, kK}, {1, kKp1}, 2), Fraction({1, kK}, {3, kKp1}, 4)},
    {Fraction({1, kKm1}, {1, kK}, 2), Fraction({1, kKm1}, {1, kK}, 2), Fraction({1, kKm1}, {1, kK}, 2), Single(kK)},
    {Single(kK), Single(kK), Single(kK), Fraction({1, kK}, {1, kKp1}, 2)},
    {Single(kK), Fraction({1, kK}, {1, kKp1}, 2), Fraction({1, kK}, {1, kKp1}, 2), Fraction({1, kK}, {1, kKp1}, 2)},
    {Single(kK), Single(kK), Fraction({1, kK}, {1, kKp1}, 2), Fraction({1, kK}, {1, kKp1}, 2)},
    {Fraction({1, kKm1}, {1, kK}, 2), Single(kK), Single(kK), Fraction({1, kK}, {1, kKp1}, 2)},
}};

constexpr QuartileTable kThirdQuartile = {{
    {Single(k3Km2), Fraction({1, k3Km2}, {3, k3Km1}, 4), Fraction({1, k3Km1}, {1, k3K}, 2),
     Fraction({3, k3K}, {1, k3Kp1}, 4)},
    {Fraction({1, k3Km2}, {1, k3Km1}, 2), Fraction({1, k3Km1}, {1, k3K}, 2), Fraction({1, k3K}, {1, k3Kp1}, 2),
     Single(k3Kp1)},
    {Single(k3Km2), Single(k3Km1), Single(k3K), Fraction({1, k3K}, {1, k3Kp1}, 2)},
    {Single(k3Km2), Fraction({1, k3Km2}, {1, k3Km1}, 2), Fraction({1, k3Km1}, {1, k3K}, 2),
     Fraction({1, k3K}, {1, k3Kp1}, 2)},
    {Single(k3Km2), Single(k3Km1), Fraction({1, k3Km1}, {1, k3K}, 2), Fraction({1, k3K}, {1, k3Kp1}, 2)},
    {Fraction({1, k3Km2}, {1, k3Km1}, 2), Single(k3Km1), Single(k3K), Fraction({1, k3K}, {1, k3Kp1}, 2)},
}};

// Typesetting. Every piece is drawn by a function that also serves to
// measure it: a setter without a painter only returns the widths.
class MathSetter {
public:
    MathSetter(QPainter* painter, int pixels)
        : painter_(painter),
          pixels_(pixels),
          upright_(MakeFont("IPAPMincho", pixels, false)),
          italic_(MakeFont("IPAPMincho", pixels, true)),
          subUpright_(MakeFont("IPAPMincho", SubscriptPixels(pixels), false)),
          subItalic_(MakeFont("IPAPMincho", SubscriptPixels(pixels), true)),
          kanji_(MakeFont("IPAMincho", pixels, false))
    {
    }

    MathSetter Measurer() const { return MathSetter(nullptr, pixels_); }

    // Latin letters italic, everything else upright, as mathematics is set.
    qreal Run(QPointF at, const QString& text, bool subscript = false) const
    {
        qreal x = at.x();
        for (const QChar c : text) {
            const bool letter = c.unicode() < 0x80 && c.isLetter();
            const QFont& font = subscript ? (letter ? subItalic_ : subUpright_) : (letter ? italic_ : upright_);
            x += Glyph(QPointF(x, at.y()), c, font);
        }
        return x - at.x();
    }

    // A binary operator with a little room on both sides.
    qreal Operator(QPointF at, QChar op) const
    {
        const qreal room = pixels_ * 0.25;
        return room + Glyph(QPointF(at.x() + room, at.y()), op, upright_) + room;
    }

    // coefficient x_index, or any letter with an index
    qreal Subscripted(QPointF at, const Term& term, const QString& letter = QStringLiteral("x")) const
    {
        qreal x = at.x();
        if (term.coefficient != 1) x += Run(QPointF(x, at.y()), QString::number(term.coefficient)) - pixels_ * 0.06;
        x += Run(QPointF(x, at.y()), letter);
        x += Run(QPointF(x, at.y() + SubscriptDrop()), QString::fromUtf8(term.index), true);
        return x - at.x();
    }

    qreal Sum(QPointF at, const Formula& f) const
    {
        qreal x = at.x();
        x += Subscripted(QPointF(x, at.y()), f.first);
        x += Operator(QPointF(x, at.y()), QLatin1Char('+'));
        x += Subscripted(QPointF(x, at.y()), f.second);
        return x - at.x();
    }

    // Numerator over a rule over the denominator; the rule lies at `centre`.
    void Fraction(QPointF centre, const Formula& f) const
    {
        const QString denominator = QString::number(f.denominator);
        const qreal top = Measurer().Sum({}, f);
        const qreal bottom = Measurer().Run({}, denominator);
        const qreal half = (std::max(top, bottom) + pixels_ * 0.3) / 2;
        const qreal gap = 2;
        Sum(QPointF(centre.x() - top / 2, centre.y() - gap - SubscriptDrop()), f);
        Run(QPointF(centre.x() - bottom / 2, centre.y() + 1 + gap + DigitHeight()), denominator);
        Rule(QPointF(centre.x() - half, centre.y()), QPointF(centre.x() + half, centre.y()));
    }

    // A single term with its x centred on the height of the fraction rules.
    void Single(QPointF centre, const Term& term) const
    {
        const qreal width = Measurer().Subscripted({}, term);
        Subscripted(QPointF(centre.x() - width / 2, centre.y() + XHeight() / 2), term);
    }

    // Japanese text with upright Latin characters, such as "方式 1".
    qreal Label(QPointF at, const QString& text) const
    {
        qreal x = at.x();
        for (const QChar c : text) x += Glyph(QPointF(x, at.y()), c, c.unicode() < 0x80 ? upright_ : kanji_);
        return x - at.x();
    }

    // Rules are drawn without antialiasing so they stay one sharp pixel.
    void Rule(QPointF from, QPointF to) const
    {
        if (!painter_) return;
        painter_->save();
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setPen(QPen(Qt::black, 0));
        painter_->drawLine(from.toPoint(), to.toPoint());
        painter_->restore();
    }

    qreal XHeight() const { return QFontMetricsF(italic_).xHeight(); }
    qreal DigitHeight() const { return QFontMetricsF(upright_).tightBoundingRect(QStringLiteral("4")).height(); }

private:
    static int SubscriptPixels(int pixels) { return (pixels * 7 + 5) / 10; }
    qreal SubscriptDrop() const { return pixels_ * 0.22; }

    static QFont MakeFont(const char* family, int pixels, bool italic)
    {
        QFont font(QString::fromLatin1(family));
        font.setPixelSize(pixels);
        font.setItalic(italic);
        return font;
    }

    qreal Glyph(QPointF at, QChar c, const QFont& font) const
    {
        if (painter_) {
            painter_->setFont(font);
            painter_->drawText(at, QString(c));
        }
        return QFontMetricsF(font).horizontalAdvance(c);
    }

    QPainter* painter_;
    int pixels_;
    QFont upright_, italic_, subUpright_, subItalic_, kanji_;
};

// Geometry. Each table is a label line with Q and its index, a header row
// and six method rows; the two tables share the picture's height.
constexpr int kPictureWidth = 533;
constexpr int kPictureHeight = 466;
constexpr int kTextPixels = 16;      // labels, headers, single terms
constexpr int kFractionPixels = 14;  // numerators and denominators
constexpr int kLeft = 6;
constexpr int kRight = kPictureWidth - 6;
constexpr int kLabelColumn = 62;
constexpr int kLabelLine = 18;
constexpr int kHeaderRow = 22;
constexpr int kMethodRow = 32;
constexpr int kMethods = 6;
constexpr int kForms = 4;
constexpr int kTableHeight = kLabelLine + kHeaderRow + kMethods * kMethodRow;

constexpr int kTop = (kPictureHeight - 2 * kTableHeight) / 2;
static_assert(2 * kTableHeight < kPictureHeight, "the two tables must fit the picture");

// The two tables, top to bottom.
struct QuartileTableEntry {
    int quartile;  // 1 or 3, the index of the label Q
    const QuartileTable* cells;
};
constexpr std::array<QuartileTableEntry, 2> kTables = {{{1, &kFirstQuartile}, {3, &kThirdQuartile}}};

qreal ColumnWidth() { return qreal(kRight - kLeft - kLabelColumn) / kForms; }
qreal ColumnCentre(int column) { return kLeft + kLabelColumn + ColumnWidth() * (column + 0.5); }
int BodyTop(int top) { return top + kLabelLine + kHeaderRow; }
qreal RowCentre(int top, int row) { return BodyTop(top) + kMethodRow * (row + 0.5); }

// A formula cell where the picture draws it: on the centre of its row and
// column, the fraction rule on a pixel row.
struct PlacedCell {
    int quartile;
    int method;  // 1 to 6
    int form;    // 0 to 3: n = 4k - 3 to 4k - 0
    const Formula* formula;
    QPointF centre;
};

std::vector<PlacedCell> PlacedCells(int tableIndex)
{
    const QuartileTableEntry& table = kTables[tableIndex];
    const int top = kTop + tableIndex * kTableHeight;
    std::vector<PlacedCell> cells;
    for (int row = 0; row < kMethods; ++row)
        for (int column = 0; column < kForms; ++column)
            cells.push_back({table.quartile, row + 1, column, &(*table.cells)[row][column],
                             QPointF(ColumnCentre(column), std::floor(RowCentre(top, row)) + 0.5)});
    return cells;
}

// The label, the rules, the header row and the method labels of one table.
void DrawTableFrame(QPainter& painter, int top, int quartile)
{
    const MathSetter text(&painter, kTextPixels);
    const qreal labelCentre = kLeft + kLabelColumn / 2.0;

    text.Subscripted(QPointF(kLeft + 3, top + kLabelLine - 6), Term{1, quartile == 1 ? "1" : "3"}, QStringLiteral("Q"));

    const int headerTop = top + kLabelLine;
    const int bodyTop = BodyTop(top);
    const int bottom = bodyTop + kMethods * kMethodRow;
    for (const int y : {headerTop - 2, headerTop, bodyTop, bottom}) text.Rule(QPointF(kLeft, y), QPointF(kRight, y));
    text.Rule(QPointF(kLeft + kLabelColumn, headerTop), QPointF(kLeft + kLabelColumn, bottom));

    const qreal headerBaseline = headerTop + (kHeaderRow + text.DigitHeight()) / 2;
    const qreal nWidth = text.Measurer().Run({}, QStringLiteral("n"));
    text.Run(QPointF(labelCentre - nWidth / 2, headerBaseline), QStringLiteral("n"));
    for (int column = 0; column < kForms; ++column) {
        auto header = [&](const MathSetter& setter, QPointF at) {
            qreal x = at.x();
            x += setter.Run(QPointF(x, at.y()), QStringLiteral("4k"));
            x += setter.Operator(QPointF(x, at.y()), QChar(0x2212));
            x += setter.Run(QPointF(x, at.y()), QString::number(kForms - 1 - column));
            return x - at.x();
        };
        const qreal width = header(text.Measurer(), {});
        header(text, QPointF(ColumnCentre(column) - width / 2, headerBaseline));
    }

    for (int row = 0; row < kMethods; ++row) {
        const QString label = QStringLiteral("方式 ") + QString::number(row + 1);
        const qreal labelWidth = text.Measurer().Label({}, label);
        text.Label(QPointF(labelCentre - labelWidth / 2, RowCentre(top, row) + text.DigitHeight() / 2), label);
    }
}

void DrawCell(QPainter& painter, const PlacedCell& cell)
{
    const Formula& formula = *cell.formula;
    if (formula.denominator == 1)
        MathSetter(&painter, kTextPixels).Single(cell.centre, formula.first);
    else
        MathSetter(&painter, kFractionPixels).Fraction(cell.centre, formula);
}

// "x_k", "3x_(k+1)": the index in parentheses when it is more than a letter.
QString TermText(const Term& term)
{
    const QString index = QString::fromUtf8(term.index);
    return (term.coefficient != 1 ? QString::number(term.coefficient) : QString()) + QStringLiteral("x_") +
           (index.size() == 1 ? index : QLatin1Char('(') + index + QLatin1Char(')'));
}

QString FormulaText(const Formula& f)
{
    if (f.denominator == 1) return TermText(f.first);
    return QLatin1Char('(') + TermText(f.first) + QStringLiteral(" + ") + TermText(f.second) + QStringLiteral(") / ") +
           QString::number(f.denominator);
}

}  // namespace

namespace {

QStringList Lines(const std::vector<std::string>& lines)
{
    QStringList result;
    for (const std::string& line : lines) result << QString::fromStdString(line);
    return result;
}

}  // namespace

QStringList UsagePageLines() { return Lines(UsagePageText()); }
QStringList MethodPageLines() { return Lines(MethodPageText()); }

QImage TypesetMethodPicture()
{
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::black);
    for (int t = 0; t < int(kTables.size()); ++t) {
        DrawTableFrame(painter, kTop + t * kTableHeight, kTables[t].quartile);
        for (const PlacedCell& cell : PlacedCells(t)) DrawCell(painter, cell);
    }
    return image;
}

std::vector<MethodPictureCell> MethodPictureCells()
{
    std::vector<MethodPictureCell> cells;
    for (int t = 0; t < int(kTables.size()); ++t)
        for (const PlacedCell& cell : PlacedCells(t))
            cells.push_back({cell.quartile, cell.method, cell.form, FormulaText(*cell.formula), cell.centre});
    return cells;
}
