#include "app/AppIcon.h"

#include <QIconEngine>

#include <memory>

namespace {

QIcon LoadedAppIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tovari-%1.png").arg(size), QSize(size, size));
    return icon;
}

// Hands every request on to the icon loaded from the bitmaps, which are read
// at the first request: adding the files decodes all seven at once, work
// that start-up need not wait for on a platform that never asks for the icon
// (offscreen) and that a window system does when it maps the window.
class TDeferredIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Loaded().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Loaded().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Loaded().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Loaded().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("TDeferredIconEngine"); }
    QIconEngine* clone() const override { return new TDeferredIconEngine(*this); }

private:
    QIcon& Loaded()
    {
        if (!loaded_) loaded_ = std::make_shared<QIcon>(LoadedAppIcon());
        return *loaded_;
    }

    std::shared_ptr<QIcon> loaded_;  // shared by clones, loaded once
};

}  // namespace

QIcon AppIcon() { return QIcon(new TDeferredIconEngine); }
