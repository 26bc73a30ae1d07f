/*
 * Turns a column report into one line of text and shows it in a label that is visible only while
 * that text is not empty.
 */
#include "app/MissingReport.h"

#include "app/ColumnTitle.h"
#include "data/ColumnReading.h"

#include <algorithm>

namespace {

constexpr std::size_t kLinesShown = 5;

}  // namespace

QString MissingReportText(const TColumnReport& report, int column)
{
    const std::size_t count = report.SkippedCount();
    if (count == 0)
        return QString();
    QStringList lines;
    // With 7 skipped values the first 5 line numbers are listed and "…" follows, while the count
    // still says 7.
    for (std::size_t i = 0; i < std::min(count, kLinesShown); ++i)
        lines << QString::number(report.SkippedLines[i]);
    const QString more = count > kLinesShown ? QStringLiteral("…") : QString();
    // A column below 1 is passed on as 1, so the title is never asked for column 0.
    return QStringLiteral("%1: 欠測 %2 個を除きました（%3 行目%4）")
        .arg(ColumnTitle(report.Heading, std::max(column, 1)))
        .arg(count)
        .arg(lines.join(QStringLiteral(", ")), more);
}

TMissingReport::TMissingReport(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("LabelMissing"));
    setWordWrap(true);
    setMargin(3);
    hide();
}

void TMissingReport::Show(const TColumnReport& report, int column)
{
    const QString text = MissingReportText(report, column);
    setText(text);
    setVisible(!text.isEmpty());
}

void TMissingReport::Clear()
{
    clear();
    hide();
}
