#pragma once
// Where the working window first appears: beside the main window where the
// screen has room (right of it, else left of it), otherwise over the data
// and the table, so that the figure stays in sight. All rectangles are in
// screen coordinates; `frame` is the size of the working window with its
// frame. The result keeps the window on the screen as far as it fits.
#include <QPoint>
#include <QRect>
#include <QSize>

QPoint WorkingWindowPlace(const QRect& screen, const QRect& mainFrame, const QRect& dataAndTable, const QSize& frame);
