// Whole-process benchmark, the floor: a bare Qt Widgets program that shows
// one Japanese label, waits until it has been painted, and exits.
#include "PaintWait.h"

#include <QApplication>
#include <QLabel>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("箱ひげ図"));
    TPaintWait paint(label);
    label.show();
    if (!paint.Wait()) {
        std::fprintf(stderr, "no paint within 10 s\n");
        return 1;
    }
    return 0;
}
