/*
 * Cuts the wanted frame to the room beneath the menu bar and moves it left where it would pass the
 * screen's right edge.
 */
#include "app/practice/PracticePlacement.h"

#include <algorithm>

QRect PracticePlacement(const QRect& available, const QRect& menuBar, const QSize& wanted)
{
    // bottom() is a QRect's last row, so the next one is free.
    const int top = std::clamp(menuBar.bottom() + 1, available.top(), available.bottom());
    const int width = std::min(wanted.width(), available.width());
    const int height = std::min(wanted.height(), available.bottom() + 1 - top);
    const int left = std::clamp(menuBar.left(), available.left(), available.right() + 1 - width);
    return {left, top, width, height};
}
