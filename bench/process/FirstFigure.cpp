// Whole-process benchmark, program side: what a user waits for at start-up.
// Starts as the program does (names, Qt's Japanese texts, window icon, the
// window), waits until the built-in data's figure has been painted, saves
// the 600 x 600 bitmap (the figure save's square) to the path given as the
// first argument, and exits. Timed from outside by
// bench/process/time_processes.py together with BareLabel. The program's
// second start at a smaller scale, which happens only on a screen smaller
// than the window (as the offscreen platform's 800 x 600 screen is), is left
// out.
#include "app/startup/StartUp.h"
#include "app/window/FormMain.h"
#include "plot/MyImage.h"

#include "PaintWait.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s BITMAP\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    PrepareApplication(app);
    TFormMain window;
    // The first paint of the figure surface once it holds the figure.
    TPaintWait firstFigure(app, [&window](QObject* watched) {
        return window.MyImage != nullptr && watched == window.MyImage && window.Session().Table().RowCount > 0;
    });
    window.show();
    if (!firstFigure.Wait()) {
        std::fprintf(stderr, "no figure within 10 s\n");
        return 1;
    }
    window.MyImage->ResetTransform();
    window.MyImage->SaveBitmap(QString::fromLocal8Bit(argv[1]), -5, 5, -5, 5);
    return 0;
}
