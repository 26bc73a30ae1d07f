#pragma once
// The drawing of a reading, comparing or matching question: box plots over
// one number line (and histograms above them for matching), painted from
// the figure layer's marks, with the part a reason concerns highlighted.
// A screen reader meets it as a graphic whose description is the round's
// (n, the five numbers, the groups).
#include "present/QuestionFigures.h"

#include <QWidget>

#include <string>

class TStripFigure : public QWidget {
    Q_OBJECT
public:
    // `name`: the object's name; `text`: the practice's text that names it
    // to a screen reader.
    TStripFigure(QWidget* parent, const char* name, const char* text);

    // Draws `figure`, described for a screen reader by `description`.
    void Show(const TScreenFigure& figure, const std::string& description);
    const TScreenFigure& Figure() const { return figure_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TScreenFigure figure_;
};
