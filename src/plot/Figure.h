#pragma once
#include "data/TableState.h"

class TMyImage2;

// Draws the box-and-whisker plot and the histogram of the table on the
// image (clears it first). Returns false, drawing nothing and leaving the
// canvas as it was, when the table has three rows or fewer.
bool DrawFigureOn(TMyImage2& image, const TTableState& s);
