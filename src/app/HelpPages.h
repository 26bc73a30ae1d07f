#pragma once
// Contents of the two help pages and the method picture.
#include <QImage>
#include <QStringList>

QStringList UsagePageLines();   // MemoHyouji, 40 lines
QStringList MethodPageLines();  // MemoHoushiki, 40 lines

// The 533 x 466 picture of the two quartile tables (Q1 above, Q3 below),
// typeset in black on white.
QImage MethodPicture();
