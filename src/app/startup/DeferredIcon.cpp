/*
 * Wraps a loader in an icon engine that runs it at the first paint, size or pixmap request, then
 * forwards this and later requests to the loaded icon. Cloned engines share one state, so a load
 * through one serves them all.
 */
#include "app/startup/DeferredIcon.h"

#include <QIconEngine>

#include <optional>

#include <memory>

namespace {

class TDeferredIconEngine : public QIconEngine {
public:
    explicit TDeferredIconEngine(std::function<QIcon()> load)
        : state_(std::make_shared<TState>(TState{std::move(load), std::nullopt}))
    {
    }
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
    // Answered without loading, so it stays false even when the loader yields a null icon.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("TDeferredIconEngine"); }
    // Copies the pointer to the state, not the state itself.
    QIconEngine* clone() const override { return new TDeferredIconEngine(*this); }

private:
    struct TState {
        std::function<QIcon()> load;
        std::optional<QIcon> loaded;
    };

    QIcon& Loaded()
    {
        // The optional records that the load ran, so even a null icon is kept and load() is not
        // called again.
        if (!state_->loaded) state_->loaded = state_->load();
        return *state_->loaded;
    }

    std::shared_ptr<TState> state_;  // shared by clones, loaded once
};

}  // namespace

// The QIcon takes ownership of the engine.
QIcon DeferredIcon(std::function<QIcon()> load) { return QIcon(new TDeferredIconEngine(std::move(load))); }
