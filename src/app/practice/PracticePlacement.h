#pragma once
// Where the practice window opens: under the main window's menu bar, so
// that the menus (the method, the fence rule) stay reachable while practice
// is open, within the screen's free area, as tall as it wants or as the
// screen allows below the menus.
#include <QRect>
#include <QSize>

// `available`: the screen's free area; `menuBar`: the main window's menu
// bar in screen coordinates; `wanted`: the window's frame size.
QRect PracticePlacement(const QRect& available, const QRect& menuBar, const QSize& wanted);
