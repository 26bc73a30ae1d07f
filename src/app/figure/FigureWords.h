#pragma once
// The figure in words, for screen readers: what the last drawing shows
// (session/FigureWords.h makes the words).
// The drawing only takes a copy of the table state; the words are made when
// a screen reader asks, so drawing stays as fast as without them.
#include "data/TableState.h"

#include <QObject>
#include <QString>

#include <optional>

// Kept as a child of the figure surface.
class TFigureWords : public QObject {
    Q_OBJECT
public:
    explicit TFigureWords(QWidget* figure);

    // A new figure has been drawn from `s`.
    void Drawn(const TTableState& s);
    // The figure surface has been cleared.
    void Cleared();
    // The description of what the surface shows now.
    QString Description() const;

private:
    void Announce();

    QWidget* figure_;
    std::optional<TTableState> drawn_;
};
