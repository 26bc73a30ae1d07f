#pragma once
// The names of the memo's columns where the user picks the column: a row
// with a drop-down ("1 番号", "2 氏名", …) just above the spin edit. Picking
// a name sets the spin edit; stepping or typing in the spin edit picks the
// name. The row is there only while the spin edit's panel is shown and the
// memo has a heading line; while it is there, the data-kind panel is one row
// taller and the memo above it one row shorter. Without a heading line
// nothing in the panel changes.
#include <QWidget>

class QComboBox;
struct TColumnOffer;
class TAlignLayout;
class TSpinEdit;

class TColumnNameRow : public QWidget {
public:
    // Lives in `kindPanel` (the data-kind panel) above `spinPanel`, which
    // holds `spin`; `outer` arranges the data pane that holds `kindPanel`.
    TColumnNameRow(QWidget* kindPanel, QWidget* spinPanel, TSpinEdit* spin, TAlignLayout& outer);

    static constexpr int kHeight = 32;

    // The columns offered, by the heading line's names; none when the memo
    // has no heading line.
    void SetNames(const TColumnOffer& offer);
    QComboBox* Combo() const { return combo_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowIfNamed(bool spinPanelShown);
    void PickFromSpin(int value);

    QComboBox* combo_;
    QWidget* kindPanel_;
    QWidget* spinPanel_;
    TSpinEdit* spin_;
    TAlignLayout& outer_;
    int kindPanelHeight_ = 0;  // the kind panel's height without the row
};
