#pragma once
// Paints a kept drawing with any painter (a printer's page, a picture): the
// area's top-left pixel at the painter's 0, 0, one unit per pixel, lines one
// unit wide and labels in the canvas font at the size they have on the
// bitmap. The caller's transform scales it to the page.
#include "figure/VectorFigure.h"

#include <QRect>

class QPainter;

void PaintVectorFigure(QPainter& painter, const TVectorFigure& figure, QRect area);
