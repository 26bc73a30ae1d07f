#pragma once
// Contents of the two help pages and the method picture.
#include <QImage>
#include <QStringList>

QStringList UsagePageLines();   // MemoHyouji, 40 lines
QStringList MethodPageLines();  // MemoHoushiki, 40 lines

// The 533 x 466 picture of the two quartile tables (Q1 above, Q3 below),
// typeset in black on white from the formulas in the Mincho faces.
QImage TypesetMethodPicture();

// The same picture as the program shows it: typeset once and kept as a PNG
// in the program (data/method-picture.png), so that start-up neither loads
// the two Mincho faces nor typesets some 300 glyphs before the first paint.
QImage MethodPicture();
