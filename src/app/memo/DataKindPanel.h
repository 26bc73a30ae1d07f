#pragma once
// The data-kind panel under the memo: it asks what the memo holds
// ("データの種類": 分布表 or 標本) and, for samples, which column to read.
// The controls are the window's; this is what the commands do with them.
#include "session/Session.h"

class QWidget;
class TColumnNameRow;
class TSpinEdit;

class TDataKindPanel {
public:
    // `panel` holds the kind's radio group and `columnPanel`, which holds the
    // column's spin edit `spin` under the row of names `names`.
    TDataKindPanel(QWidget& panel, QWidget& columnPanel, TSpinEdit& spin, TColumnNameRow& names);

    // Asks for the kind: the panel shown, the column not asked yet.
    void Ask();
    // Asks for the column of samples among `offer`, the first one proposed.
    void AskColumn(const TColumnOffer& offer);
    // The column chosen: the panel goes.
    void Close();
    // The distribution table chosen.
    void Hide();

private:
    QWidget& panel_;
    QWidget& columnPanel_;
    TSpinEdit& spin_;
    TColumnNameRow& names_;
};
