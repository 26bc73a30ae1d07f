#pragma once
// A worksheet's page on paper as practice/WorksheetLayout places it: texts,
// lines, answer boxes, and number lines with round ticks, the key's with
// its box plot. The page's millimetres are scaled to the printable area.
#include "practice/WorksheetLayout.h"

class QPainter;
class QRectF;

void PaintSheetPage(QPainter& painter, const QRectF& area, const TSheetPage& page);
