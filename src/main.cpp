// Tovari: box-and-whisker plots for teaching descriptive statistics.
#include "app/FormMain.h"
#include "app/ScreenFit.h"
#include "app/StartFile.h"
#include "app/StartUp.h"

#include <QApplication>
#include <QScreen>

#include <optional>

namespace {

// The scale factor Qt was started with (1 unless the user set one).
double StartedScaleFactor()
{
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1.0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::optional<QApplication> app(std::in_place, argc, argv);
    const QStringList arguments = app->arguments().mid(1);
    PrepareApplication(*app);
    std::optional<TFormMain> form(std::in_place);

    // Qt takes its scale factor only when the application object is made,
    // and the screen is known only after that: on a screen too small for the
    // window, the program starts once more at the scale that fits.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const double scale = WindowScale(screen->availableGeometry().size(), form->size());
        if (scale < 1.0) {
            form.reset();
            app.reset();
            qputenv("QT_SCALE_FACTOR", QByteArray::number(StartedScaleFactor() * scale));
            app.emplace(argc, argv);
            PrepareApplication(*app);
            form.emplace();
        }
    }

    TStartFile startFile(*form, arguments);
    form->show();
    return app->exec();
}
