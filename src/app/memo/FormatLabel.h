#pragma once
// The memo's file format at the right end of the menu bar ("UTF-8 BOM付き /
// CR LF"). The menu bar sizes its corner widget once, when it lays out its
// items, and not when the label's text changes: so the label asks from the
// start for the width of the widest format name, and every name it shows is
// whole.
#include <QLabel>

class TFormatLabel : public QLabel {
    Q_OBJECT
public:
    explicit TFormatLabel(QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
