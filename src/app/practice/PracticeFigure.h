#pragma once
// The figure of a practice problem: its box plot and histogram, drawn by
// the program's own figure code on a surface of the practice window,
// smaller than the main window's. Empty until the window asks for it, since
// it gives the answers away.

class QWidget;
class TMyImage2;
struct TTableState;

class TPracticeFigure {
public:
    explicit TPracticeFigure(QWidget* parent);

    TMyImage2* Surface() const { return image_; }
    void Draw(const TTableState& table);
    void Clear();
    bool Drawn() const { return drawn_; }

private:
    TMyImage2* image_;
    bool drawn_ = false;
};
