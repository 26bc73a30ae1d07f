#pragma once
#include "data/TableState.h"

class TCanvas;

// Draws the box-and-whisker plot and the histogram of the table on the
// image (clears it first). Returns false, drawing nothing and leaving the
// canvas as it was, when the table has three rows or fewer.
bool DrawFigureOn(TCanvas& image, const TTableState& s);
