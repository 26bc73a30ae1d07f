#pragma once
// Prints a worksheet, or a student's marked sheet, through the print module:
// A4 portrait, in the print dialog the figure uses (so that a PDF file is
// one of its printers). Raises "印刷できません" when it fails.
#include "practice/MarkedSheet.h"
#include "practice/Worksheet.h"

class QWidget;

// `parent` is the print dialog's. The problems' pages, the key's, or both.
void PrintWorksheet(QWidget& parent, const TWorksheet& sheet, TWorksheetParts parts);

// The student's marked sheet on one page.
void PrintMarkedSheet(QWidget& parent, const TMarkedSheet& sheet);
