#pragma once
// Contents of the two help pages and the method picture.
#include <QImage>
#include <QPointF>
#include <QStringList>

#include <vector>

QStringList UsagePageLines();   // MemoHyouji, 40 lines
QStringList MethodPageLines();  // MemoHoushiki, 40 lines

// The 533 x 466 picture of the two quartile tables (Q1 above, Q3 below),
// typeset in black on white from the formulas in the Mincho faces.
QImage TypesetMethodPicture();

// The same picture as the program shows it: typeset once and kept as a PGM
// in the program (data/method-picture.pgm), so that start-up neither loads
// the two Mincho faces nor typesets some 300 glyphs before the first paint.
QImage MethodPicture();

// A formula cell of the method picture: its table (quartile 1 above, 3
// below), its method row (1 to 6) and form column (0 to 3 for n = 4k - 3 to
// 4k - 0), its formula written on one line ("(3x_k + x_(k+1)) / 4", x_i the
// observation of rank i, "\u2212" the minus sign) and the pixel point the
// picture centres it on. The picture draws the cells from this same list.
struct MethodPictureCell {
    int quartile;
    int method;
    int form;
    QString formula;
    QPointF centre;
};
std::vector<MethodPictureCell> MethodPictureCells();
