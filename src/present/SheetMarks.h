#pragma once
// The drawings of a worksheet's page as page marks in millimetres: its
// number lines (the key's with their box plots), the questions' box plots
// over one number line and their histograms. The desktop's painter and
// the page's SVG draw these, so paper and screen show the same.
#include "figure/PageMarks.h"
#include "practice/WorksheetLayout.h"

#include <vector>

std::vector<TPageMarks> SheetPageMarks(const TSheetPage& page);
