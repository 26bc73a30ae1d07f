#pragma once
// The one scale at which the window lays itself out: 1 (exact pixels) unless
// the screen is too small for the window, then the factor that fits. It is
// chosen before the window is made; fonts, bounds, grid sizes and the
// figure's display follow it. (Qt's own scale factor cannot go below 1.)
#include <QRect>

class QWidget;

double LayoutScale();
void SetLayoutScale(double scale);

// A length in pixels at the layout scale (exact at scale 1, at least 1).
int Scaled(int pixels);

// Bounds at `scale` taken back to exact pixels.
QRect Unscaled(const QRect& bounds, double scale);

// Scales the bounds of every control laid out by hand below `root` (Qt's
// own parts of a control and controls in a Qt layout follow their owner).
void ScaleLaidOutControls(QWidget* root, double scale);
