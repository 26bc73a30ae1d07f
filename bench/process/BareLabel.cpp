// Whole-process benchmark, the floor: a bare Qt Widgets program that shows
// one Japanese label, waits until it has been painted, and exits.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <cstdio>

namespace {

class TPaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("箱ひげ図"));
    TPaintWatch watch;
    label.installEventFilter(&watch);
    label.show();

    bool timedOut = false;
    QTimer::singleShot(10000, [&] { timedOut = true; });
    while (!watch.painted && !timedOut)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    if (timedOut) {
        std::fprintf(stderr, "no paint within 10 s\n");
        return 1;
    }
    return 0;
}
