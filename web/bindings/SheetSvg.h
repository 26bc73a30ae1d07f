#pragma once
// A worksheet's page (practice/WorksheetLayout) as an SVG document in
// millimetres, for the browser's print of the page's 練習プリント: the same
// texts, lines, boxes and number lines the desktop paints.
#include "practice/WorksheetLayout.h"

#include <string>

std::string SheetPageSvg(const TSheetPage& page);
