#pragma once
// The figure's pixel geometry and colours as Qt's, and back, where the Qt
// side (the bitmap canvas, painting on paper, the outputs) meets the figure.
#include "figure/PixelGeometry.h"

#include <QColor>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>

inline QPoint ToQt(TPoint p) { return QPoint(p.x(), p.y()); }
inline QSize ToQt(TSize s) { return QSize(s.width(), s.height()); }
inline QRect ToQt(const TRect& r) { return QRect(QPoint(r.left(), r.top()), QPoint(r.right(), r.bottom())); }
inline QLine ToQt(const TLine& l) { return QLine(ToQt(l.p1()), ToQt(l.p2())); }
inline QColor ToQt(TColour c) { return QColor(c.Red, c.Green, c.Blue); }

inline TPoint FromQt(QPoint p) { return TPoint(p.x(), p.y()); }
inline TSize FromQt(QSize s) { return TSize(s.width(), s.height()); }
inline TRect FromQt(const QRect& r) { return TRect(TPoint(r.left(), r.top()), TPoint(r.right(), r.bottom())); }
