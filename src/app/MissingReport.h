#pragma once
// The line under the table that tells what the last reading skipped: the
// column, how many missing values, and on which memo lines (the first few).
// It says nothing, and takes no room, when nothing was skipped; it changes
// with every reading, regrouping included, without a message box.
#include <QLabel>

struct TColumnReport;

// "国語: 欠測 2 個を除きました（4, 6 行目）"; more than five lines end in
// "…". Empty when nothing was skipped. `column`: the table's SampleColumn.
QString MissingReportText(const TColumnReport& report, int column);

class TMissingReport : public QLabel {
public:
    explicit TMissingReport(QWidget* parent);
    void Show(const TColumnReport& report, int column);
    void Clear();
};
