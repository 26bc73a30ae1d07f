#pragma once
// The whole-process benchmarks end at a paint. Made before the window is
// shown, a TPaintWait watches the events of one object (the application for
// every object's) for a paint of an object `wanted` accepts; Wait() runs the
// event loop until that paint has finished, or for at most 10 s.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

class TPaintWait : public QObject {
public:
    explicit TPaintWait(
        QObject& watchOn, std::function<bool(QObject*)> wanted = [](QObject*) { return true; })
        : watchOn_(watchOn), wanted_(std::move(wanted))
    {
        watchOn_.installEventFilter(this);
    }

    // False when no such paint came within 10 s.
    bool Wait()
    {
        bool timedOut = false;
        // Tied to this object, so that it cannot fire once the wait is over.
        QTimer::singleShot(10000, this, [&timedOut] { timedOut = true; });
        while (!painted_ && !timedOut) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // The rest of the paint that was waited for.
        QCoreApplication::processEvents();
        watchOn_.removeEventFilter(this);
        return painted_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && wanted_(watched)) painted_ = true;
        return false;
    }

private:
    QObject& watchOn_;
    std::function<bool(QObject*)> wanted_;
    bool painted_ = false;
};
