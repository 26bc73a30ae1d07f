// Writes the method picture, typeset from its formulas in the Mincho faces,
// as the grey-level PGM file that the program shows (data/method-picture.pgm). Run by
// scripts/method-picture.sh after a change to the typesetting or the faces;
// a test fails while the stored picture and the typeset one differ.
#include "app/help/HelpPages.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PGM\n", argv[0]);
        return 2;
    }
    const QImage picture = TypesetMethodPicture();
    // Black text on white with grey edges: stored as grey levels, which give
    // back the same pixels.
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    if (grey.convertToFormat(picture.format()) != picture) {
        std::fprintf(stderr, "the picture has colours that grey levels cannot hold\n");
        return 1;
    }
    if (!grey.save(QString::fromLocal8Bit(argv[1]), "PGM")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
