// Tovari: box-and-whisker plots for teaching descriptive statistics.
#include "app/startup/StartUp.h"
#include "app/widgets/LayoutScale.h"
#include "app/window/FormMain.h"
#include "app/window/ScreenFit.h"

#include <QApplication>
#include <QScreen>

#include <optional>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PrepareApplication(app);
    std::optional<TFormMain> form(std::in_place);

    // On a screen too small for the window, the window is made once more at
    // the scale that fits; elsewhere it keeps its exact pixels.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const double scale = WindowScale(screen->availableGeometry().size(), form->size());
        if (scale < 1.0) {
            form.reset();
            SetLayoutScale(scale);
            form.emplace();
        }
    }

    form->OpenOnStart(app.arguments().mid(1));
    form->show();
    return app.exec();
}
