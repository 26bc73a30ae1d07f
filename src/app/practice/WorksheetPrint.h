#pragma once
// Prints a worksheet through the print module: the problems' page, then the
// key's pages, A4 portrait, in the print dialog the figure uses (so that a
// PDF file is one of its printers). Raises "印刷できません" when it fails.
#include "practice/Worksheet.h"

class QWidget;

// `parent` is the print dialog's.
void PrintWorksheet(QWidget& parent, const TWorksheet& sheet);
