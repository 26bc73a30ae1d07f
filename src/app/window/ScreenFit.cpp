/*
 * Pure pixel arithmetic with no widgets and no state: one function picks a scale, the other places
 * a frame.
 */
#include "app/window/ScreenFit.h"

#include <algorithm>
#include <cmath>

double WindowScale(QSize available, QSize window)
{
    const QSize needed = window + kWindowFrameAllowance;
    if (needed.width() <= available.width() && needed.height() <= available.height()) return 1.0;
    if (window.isEmpty()) return 1.0;
    // The frame's allowance comes off the screen unscaled: a 1200x900 window on 1024x700 gives
    // 1008/1200 = 0.84 and 660/900 = 0.733, so 0.73.
    const double byWidth = double(available.width() - kWindowFrameAllowance.width()) / window.width();
    const double byHeight = double(available.height() - kWindowFrameAllowance.height()) / window.height();
    const double fit = std::floor(std::min(byWidth, byHeight) * 100.0) / 100.0;
    return std::clamp(fit, 0.25, 1.0);
}

QPoint CentredWindowPosition(const QRect& available, QSize frame)
{
    const int left = available.left() + (available.width() - frame.width()) / 2;
    const int top = available.top() + (available.height() - frame.height()) / 2;
    return {std::max(left, available.left()), std::max(top, available.top())};
}
