#pragma once
// The printed page of the figure: one heading line naming what the figure
// shows, and under it the figure as vectors, as large as the page allows.
#include "figure/VectorFigure.h"

#include <QRect>
#include <QRectF>
#include <QString>

class QPainter;

// Paints the heading at the top of `page` and the `area` of the figure
// below it, scaled to fit and centred across.
void PaintFigurePage(QPainter& painter, const QRectF& page, const QString& heading, const TVectorFigure& figure,
                     QRect area);
