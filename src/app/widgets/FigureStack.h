#pragma once
// Stacking in the figure area. Two kinds of control share it: painted ones
// (the method picture, the figure surface) and window ones (the help pages,
// the picture-range panel). Window controls always lie above painted ones;
// within a kind, the control added or brought to the front last lies on top.
#include <QPointer>
#include <QWidget>

#include <vector>

class TFigureStack {
public:
    enum class TKind { Painted, Window };

    void Add(QWidget* control, TKind kind);
    void BringToFront(QWidget* control);
    // The shown control on top of all others, or nullptr when none is shown.
    QWidget* Front() const;

private:
    void Restack();

    // A freed control (the figure surface after closing) simply drops out.
    std::vector<QPointer<QWidget>> painted_;  // bottom first
    std::vector<QPointer<QWidget>> windows_;  // bottom first
};
