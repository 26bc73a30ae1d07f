#pragma once
// Edge and client alignment of a container's children: top-aligned controls
// stack down from the top edge, bottom-aligned ones up from the bottom edge,
// left-aligned ones rightwards from the left edge, each in the order added and
// keeping its own height or width; client-aligned controls all fill what is
// left. Hidden edge controls take no room. Re-arranges when the container is
// resized and when an aligned control is shown or hidden.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

enum class TAlign { Top, Bottom, Left, Client };

class TAlignLayout : public QObject {
public:
    // Arranges within the container's contentsRect().
    explicit TAlignLayout(QWidget* container);

    void Add(QWidget* control, TAlign align);
    void Arrange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TItem {
        QPointer<QWidget> Control;  // a control freed before its container drops out
        TAlign Align;
    };
    QWidget* container_;
    std::vector<TItem> items_;
};
