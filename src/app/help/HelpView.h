#pragma once
// The help pages over the figure: the usage page, the method page with its
// picture, shown from the Help menu and put away by a click or Esc.
class QWidget;
class TFigureStack;

class THelpView {
public:
    // `usage`, `methods` and `picture` share the figure area in `stack`.
    THelpView(QWidget& usage, QWidget& methods, QWidget& picture, TFigureStack& stack);

    void ShowUsage();
    void ShowMethods();
    // Puts away the page or picture in front, as a click on it would; false
    // when none of them is in front.
    bool HideFront();
    // Puts every page and the picture away: while the data are explored by
    // moving them (動かして調べる), the figure is what the user works on.
    void PutAway();

private:
    QWidget& usage_;
    QWidget& methods_;
    QWidget& picture_;
    TFigureStack& stack_;
};
