#pragma once
// Fitting the window onto small screens. The window is laid out in exact
// pixels; on a screen whose free area cannot hold it, the whole program is
// drawn at one smaller scale instead of being cut off.
#include <QPoint>
#include <QRect>
#include <QSize>

// Room a window manager takes around the client area (title bar and
// borders), allowed for when deciding whether the window fits.
inline constexpr QSize kWindowFrameAllowance{16, 40};

// The scale at which a window of `window` pixels (without frame) fits the
// screen's free area `available`: 1 when it fits as it is, otherwise the
// largest factor that fits both ways, in steps of 1/100 downwards, so that
// the scaled window never overflows by rounding. Never below 0.25.
double WindowScale(QSize available, QSize window);

// The top-left corner that centres a window of `frame` size (frame
// included) on the free area, moved right and down where centring would
// put an edge outside the area on the left or top.
QPoint CentredWindowPosition(const QRect& available, QSize frame);
