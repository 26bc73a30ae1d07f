/*
 * Puts the drawn figure into words for screen readers. Drawn and Cleared record what the figure
 * area holds and then announce a change; Description builds the text from that record when asked.
 */
#include "app/FigureWords.h"

#include "runtime/Format.h"

#include <QAccessible>
#include <QWidget>

namespace {

QString Number(double value)
{
    return QString::fromStdString(FormatFixed2(value, 0));
}

// The values of the rows beyond the whisker ends, the rows the figure marks
// with "◯", in the table's order.
QStringList OutlierValues(const TTableState& s)
{
    QStringList values;
    for (int i = 1; i <= s.RowCount; ++i) {
        // Pos is compared as a row number, not a value: with whisker ends at rows 3 and 18 of 20,
        // rows 1, 2, 19 and 20 lie beyond. Rows without frequency are left out, and a value is
        // listed once whatever its frequency.
        const bool beyond = i < s.Summary[1].Pos || i > s.Summary[5].Pos;
        if (beyond && s.Rows[i].Freq > 0)
            values << Number(s.Rows[i].Value);
    }
    return values;
}

}  // namespace

QString FigureName()
{
    return QStringLiteral("箱ひげ図");
}

QString FigureDescription(const TTableState& s)
{
    // Entries 2 to 4 are the quartiles, 1 and 5 the whisker ends at the fences, 0 and 6 the ends
    // of the data.
    const auto& sum = s.Summary;
    QString text = QStringLiteral("データの個数 %1、計算方式%2。第1四分位数 %3、中央値 %4、第3四分位数 %5。")
                       .arg(s.Total)
                       .arg(s.Method)
                       .arg(Number(sum[2].Value), Number(sum[3].Value), Number(sum[4].Value));
    // Whiskers drawn to the ends leave no row beyond them, so outliers are not mentioned.
    if (!s.FenceWhiskers)
        return text + QStringLiteral("ひげの端は両端の値 %1 と %2。").arg(Number(sum[0].Value), Number(sum[6].Value));
    text += QStringLiteral("ひげの端 %1 と %2。").arg(Number(sum[1].Value), Number(sum[5].Value));
    const QStringList outliers = OutlierValues(s);
    if (outliers.isEmpty())
        return text + QStringLiteral("外れ値なし。");
    return text + QStringLiteral("外れ値 %1。").arg(outliers.join(QStringLiteral("、")));
}

TFigureWords::TFigureWords(QWidget* figure) : QObject(figure), figure_(figure) {}

void TFigureWords::Drawn(const TTableState& s)
{
    drawn_ = s;
    Announce();
}

void TFigureWords::Cleared()
{
    drawn_.reset();
    Announce();
}

QString TFigureWords::Description() const
{
    return drawn_ ? FigureDescription(*drawn_) : QStringLiteral("図はありません");
}

void TFigureWords::Announce()
{
    // Only a running screen reader is told; otherwise this costs one test.
    if (!QAccessible::isActive())
        return;
    // The event carries no text, only the notice that the description changed.
    QAccessibleEvent event(figure_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}
