#pragma once
// The figure's label font for painting: the fixed-pitch Gothic face at a
// size in points, black and unshaped. Its cells are measured by the
// figure's table of the same face (figure/LabelFont.h), on every canvas alike.
#include <QFont>

#include <cstdint>

class TCanvasFont {
public:
    // The font for `points`, made once per size change.
    const QFont& Font(std::int32_t points);

private:
    QFont font_;
    bool made_ = false;
};
