#pragma once
// Where the student chooses the problem: its number, the size n and the
// kind of data, the next problem of that size and kind, or the data of the
// main table. A number fixes n and the kind, so choosing a number shows its
// size and kind, and choosing a size or kind moves on to the next number
// that has them.
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

class TProblemChooser : public QWidget {
    Q_OBJECT
public:
    explicit TProblemChooser(QWidget* parent);

    // Shows the drawn problem `number` without telling anyone.
    void ShowNumber(int number);
    // Shows the memo's data: its n, and 「メモのデータ」 as the kind.
    void ShowMemo(int size);
    int Number() const;
    // The title: "問題 4821", or "メモのデータ".
    void ShowTitle(const QString& title);

    QLabel* LabelTitle;
    QSpinBox* SpinNumber;  // 1 .. 9999
    QSpinBox* SpinSize;    // n: 5 .. 30, or the memo's n
    QComboBox* ComboKind;  // the kinds of data, then 「メモのデータ」
    QPushButton* ButtonNext;
    QPushButton* ButtonMemo;

signals:
    void NumberChosen(int number);
    void MemoChosen();

private:
    void NumberTyped();
    // A kind of drawn data moves on; 「メモのデータ」 takes the memo's data.
    void KindChosen();
    // The next number of the size and kind chosen (a change of either, or
    // the button).
    void MoveOn();
};
