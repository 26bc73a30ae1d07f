#pragma once
// Page marks (figure/PageMarks) on a painter: the number lines, box plots
// and histograms of the practice window and of the printed worksheets.
// `scale` turns the marks' units into the painter's device units.
#include "figure/PageMarks.h"

#include <QFont>

class QPainter;

// The proportional Gothic of the window's texts, `height` device units high.
QFont MarkFont(double height, bool bold);

void PaintMarks(QPainter& painter, double scale, const TPageMarks& marks);
