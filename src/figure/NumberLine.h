#pragma once
// A number line to draw a box plot on, as marks in the units of the page
// it stands on (millimetres on a worksheet): the axis reaching whole round
// steps around the data (a step to spare where a value lies on an end),
// a labelled tick at each step and small ticks between, and, for a key,
// the box plot over the axis. The desktop's painter and the page's SVG
// draw the same marks.
#include "data/BoxPoints.h"

#include <string>
#include <vector>

struct TNumberLineOnPage {
    double Left = 0, Right = 0;  // where the axis may reach
    double AxisY = 0;            // the axis; the labels stand below it
    double PlotTop = 0;          // the box plot stands in PlotTop .. AxisY
    double From = 0, To = 0;     // the data's least and greatest value
    const TBoxPoints* Plot = nullptr;
};

struct TLineMark {
    double X1, Y1, X2, Y2;
    bool Bold;  // the box plot's lines
};

struct TNumberLineMarks {
    std::vector<TLineMark> Lines;
    struct TCircle {
        double X, Y, Radius;
    };
    std::vector<TCircle> Circles;  // the 外れ値
    struct TLabel {
        std::string Text;
        double CentreX, Top, Size;
    };
    std::vector<TLabel> Labels;
    double From = 0, To = 0, Step = 0;  // the axis's reach and its labelled step
};

TNumberLineMarks NumberLineMarks(const TNumberLineOnPage& line);
