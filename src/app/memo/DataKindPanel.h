#pragma once
// The data-kind panel under the memo: it asks what the memo holds
// ("データの種類": 分布表 or 標本), shows whether the first line is a heading
// line ("1行目は見出し") and, for samples, which column to read.
// The controls are the window's; this is what the commands do with them.
#include "session/Session.h"

class QWidget;
class TColumnNameRow;
class THeadingRow;
class TSpinEdit;

class TDataKindPanel {
public:
    // `panel` holds the kind's radio group, the heading's row `heading` and
    // `columnPanel`, which holds the column's spin edit `spin` under the row
    // of names `names`.
    TDataKindPanel(TSession& session, QWidget& panel, THeadingRow& heading, QWidget& columnPanel, TSpinEdit& spin,
                   TColumnNameRow& names);

    // Asks for the kind: the panel shown, the column not asked yet.
    void Ask();
    // Asks for the column of samples among `offer`, the first one proposed.
    void AskColumn(const TColumnOffer& offer);
    // The user said whether the first line is a heading line: while the
    // column is asked, the columns offered follow it (the column chosen
    // kept where it is still offered).
    void ChangeHeading(bool heading);
    // The column chosen: the panel goes.
    void Close();
    // The distribution table chosen.
    void Hide();

private:
    TSession& session_;
    QWidget& panel_;
    THeadingRow& heading_;
    QWidget& columnPanel_;
    TSpinEdit& spin_;
    TColumnNameRow& names_;
};
