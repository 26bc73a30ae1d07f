#pragma once
// The figure in words: its name and description for screen readers, and
// the heading line of the printed page. Texts UTF-8.
#include "data/ColumnSummary.h"
#include "data/TableState.h"

#include <string>

// The figure's accessible name: "箱ひげ図".
std::string FigureName();

// The description while the figure area shows no figure: "図はありません".
std::string NoFigureDescription();

// n, the quartile method, the lower quartile, median, upper quartile (in
// either order of the table), the whisker ends and the values
// marked as outliers, numbers as the figure labels them.
std::string FigureDescription(const TTableState& s);

// The description while the comparison is shown: "標本を並べる。", then
// each column by its title ("国語", else "2列目"), "：" and its own
// description, or why it has no box.
std::string ComparisonDescription(const TColumnSummaries& columns);

// The heading of the printed figure: the file title (or "データ"), what the
// table holds, the method and n.
std::string FigureHeading(const std::string& fileTitle, const TTableState& s);

// The heading of the printed comparison: the file title (or "データ"),
// "標本を並べる", each column drawn by the name on the heading line (or
// "2列目"), and the method: "class　標本を並べる　国語、数学　方式6".
std::string ComparisonHeading(const std::string& fileTitle, const TColumnSummaries& columns, const TTableState& s);

// The print's document name, which the print dialog proposes as the name of
// a PDF file: the file title (or "データ"), what the figure shows and the
// method, joined by "_", without blanks, full-width blanks or "=":
// "boys_1列目の標本_方式6", "データ_標本を並べる_方式6".
std::string PrintDocumentName(const std::string& fileTitle, const TTableState& s, bool comparison);
