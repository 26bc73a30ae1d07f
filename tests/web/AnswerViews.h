#pragma once
// The views' models as the window holds them, for the answer programs of the
// page's tests: what they answer is what both views show.
#include "figure/FigureSquare.h"
#include "figure/SvgFigure.h"
#include "figure/VectorCanvas.h"
#include "present/FigureArea.h"
#include "present/GridModel.h"
#include "session/Session.h"

#include <string>
#include <vector>

struct TAnswerViews {
    explicit TAnswerViews(TSession& session) : Area(session), Grid(session)
    {
        Area.Attach(Canvas);
        session.AddListener(Grid);
        session.AddListener(Area);
    }

    // The figure area's square as SVG, empty while it shows no figure.
    std::string Svg()
    {
        if (!Area.ShowsFigure()) return {};
        Canvas.ResetTransform();
        return SvgOfFigure(Canvas.Drawing(), FigureSquarePixels(Canvas));
    }

    // Each row of the grid as one text, its cells one after another.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (int r = 1; r <= Grid.RowCount(); ++r) {
            const std::vector<std::string> cells = Grid.Row(r);
            rows.push_back(cells[0] + cells[1] + cells[2]);
        }
        return rows;
    }

    TVectorCanvas Canvas{kFigureAreaPixels};
    TFigureArea Area;
    TGridModel Grid;
};
