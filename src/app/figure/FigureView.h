#pragma once
// The figure area's drawing: the table's box plot and histogram, or the
// comparison of the memo's columns while it is shown, drawn on the figure
// surface whenever the session reaches a stage that changes them.
#include "figure/Comparison.h"
#include "session/Stage.h"

#include <cstdint>

class TFigureWords;
class TMyImage;
class TSession;

class TFigureView : public TSessionListener {
public:
    explicit TFigureView(TSession& session);

    // The surface to draw on, made by the start-up step.
    void Attach(TMyImage& image);

    void StageReached(TStage stage) override;

    // The column whose box of the comparison lies under the pixel, 0 when
    // none does or the comparison is not shown.
    std::uint8_t ColumnAt(int X, int Y) const;

private:
    void Draw();
    void Clear();

    TSession& session_;
    TMyImage* image_ = nullptr;
    TFigureWords* words_ = nullptr;  // a child of the surface
    TComparisonLayout boxes_;
};
