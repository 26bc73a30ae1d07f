#pragma once
// The figure in words: its name and description for screen readers, and
// the heading line of the printed page. Texts UTF-8.
#include "data/TableState.h"

#include <string>

// The figure's accessible name: "箱ひげ図".
std::string FigureName();

// The description while the figure area shows no figure: "図はありません".
std::string NoFigureDescription();

// n, the quartile method, Q1, median, Q3, the whisker ends and the values
// marked as outliers, numbers as the figure labels them.
std::string FigureDescription(const TTableState& s);

// The heading of the printed figure: the file title (or "データ"), what the
// table holds, the method and n.
std::string FigureHeading(const std::string& fileTitle, const TTableState& s);
