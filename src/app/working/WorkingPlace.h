#pragma once
// Where the working window first appears, so that it hides neither the
// figure nor the table rows it tints: beside the main window where the
// screen has room (right of it, else left of it), a quarter narrower than
// wished if need be; otherwise over the data memo alone, reaching left off
// the main window as far as the screen and the wished width allow. All
// rectangles are in screen coordinates and frames: `mainFrame` the main
// window's, `memo` the data memo's, `frame` the working window's wished
// size. The result is the working window's frame, on the screen as far as
// it fits.
#include <QRect>
#include <QSize>

QRect WorkingWindowPlace(const QRect& screen, const QRect& mainFrame, const QRect& memo, const QSize& frame);
