// Tovari: box-and-whisker plots for teaching descriptive statistics.
#include "app/FormMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tovari");
    QApplication::setApplicationDisplayName("Tovari");
    TFormMain FormMain;
    FormMain.show();
    return app.exec();
}
