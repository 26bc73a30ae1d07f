#pragma once
// The figure in words, for screen readers: what the figure area shows now
// (present/FigureArea makes the words when a screen reader asks).
#include "present/FigureArea.h"

#include <QObject>
#include <QString>

#include <vector>

// Kept as a child of the figure surface.
class TFigureWords : public QObject {
    Q_OBJECT
public:
    TFigureWords(QWidget* figure, const TFigureArea& area);

    // The area was drawn again or cleared: a running screen reader is told,
    // and of the dot chosen, that it has the focus.
    void Changed();
    // The description of what the surface shows now.
    QString Description() const;
    // The dots drawn, by name, while the data are explored.
    std::vector<TNamedDot> Dots() const { return area_.NamedDots(); }

private:
    QWidget* figure_;
    const TFigureArea& area_;
};
