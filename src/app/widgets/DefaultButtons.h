#pragma once
// Default buttons outside a dialog: Enter pressed in a field that does not
// take Enter itself clicks the first shown default button, in the order the
// buttons were added. Fields that take Enter (the memos) are not watched.
#include <QObject>

#include <vector>

class QAbstractButton;
class QWidget;

class TDefaultButtons : public QObject {
public:
    explicit TDefaultButtons(QWidget* window);

    void AddButton(QAbstractButton* button);
    void AddField(QWidget* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::vector<QAbstractButton*> buttons_;
};
