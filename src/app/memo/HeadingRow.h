#pragma once
// The row of the data-kind panel under 「データの種類」 with the check box
// 「1行目は見出し」: whether the memo's first line is a heading line. The
// panel shows it in both of its asking states, so that it is on screen
// before 分布表 is chosen (which reads the memo at once). It shows the
// session's answer, detection's until the user says otherwise; a click
// gives the user's word to the session.
#include <QWidget>

class QCheckBox;
class TSession;

class THeadingRow : public QWidget {
public:
    THeadingRow(QWidget* kindPanel, TSession& session);

    static constexpr int kHeight = 24;

    QCheckBox* Box() const { return box_; }
    // Shows whether the session reads the memo's first line as a heading.
    void Refresh();

private:
    QCheckBox* box_;
    TSession& session_;
};
