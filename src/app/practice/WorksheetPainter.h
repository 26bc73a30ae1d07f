#pragma once
// The worksheet's pages on paper (A4 portrait): the problems' page with the
// data and empty answer boxes, and the key's pages with the answers and the
// working, drawn from the worksheet's texts (practice/WorksheetPages).
#include "practice/WorksheetPages.h"

#include <vector>

class QPainter;
class QRectF;

void PaintProblemPage(QPainter& painter, const QRectF& page, const TWorksheet& sheet);
void PaintKeyPage(QPainter& painter, const QRectF& page, const std::vector<TKeyLine>& lines);
