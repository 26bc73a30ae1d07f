#pragma once
// The figure in words, for screen readers: what the figure area shows now
// (present/FigureArea makes the words when a screen reader asks).
#include <QObject>
#include <QString>

class TFigureArea;

// Kept as a child of the figure surface.
class TFigureWords : public QObject {
    Q_OBJECT
public:
    TFigureWords(QWidget* figure, const TFigureArea& area);

    // The area was drawn again or cleared: a running screen reader is told.
    void Changed();
    // The description of what the surface shows now.
    QString Description() const;

private:
    QWidget* figure_;
    const TFigureArea& area_;
};
