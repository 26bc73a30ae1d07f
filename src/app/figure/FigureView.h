#pragma once
// The figure area on the window's figure surface: the core's figure area
// (present/FigureArea) draws there, and the surface is repainted and its
// screen reader told whenever it does.
#include "present/FigureArea.h"
#include "session/Stage.h"

class TFigureWords;
class TMyImage;
class TSession;

class TFigureView : public TSessionListener {
public:
    explicit TFigureView(TSession& session);

    // The surface to draw on, made by the start-up step.
    void Attach(TMyImage& image);

    void StageReached(TStage stage) override { area_.StageReached(stage); }

    TFigureArea& Area() { return area_; }
    const TFigureArea& Area() const { return area_; }

private:
    TFigureArea area_;
    TMyImage* image_ = nullptr;
    TFigureWords* words_ = nullptr;  // a child of the surface
};
