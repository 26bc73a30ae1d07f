#pragma once
// The drawing of a reading, comparing or matching question: box plots over
// one number line (and histograms beside them for matching), painted from
// the figure layer's marks, with the part a reason concerns highlighted.
// A screen reader meets it as a graphic whose description is the round's
// (n, the five numbers, the groups).
#include "data/BoxPlotStrip.h"

#include <QWidget>

#include <string>

class TStripFigure : public QWidget {
    Q_OBJECT
public:
    explicit TStripFigure(QWidget* parent);

    // Draws `strip`, described for a screen reader by `description`.
    void Show(const TBoxPlotStrip& strip, const std::string& description);
    const TBoxPlotStrip& Strip() const { return strip_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBoxPlotStrip strip_;
};
