#pragma once
// The figure's ways out: the file save (bitmap, PNG or SVG), the clipboard
// and paper. All take the same 600 x 600 square around the pixel origin
// from what the figure area shows.
#include "app/files/DialogMemory.h"

class QWidget;
class TMyImage;
class TFigureArea;
class TSession;

class TFigureOutputs {
public:
    // `window` is the print dialog's parent; the figure area names the print.
    TFigureOutputs(TSession& session, const TFigureArea& area, TDialogMemory& dialogs, QWidget& window);

    // The surface the figure area shows, made by the start-up step.
    void Attach(TMyImage& image) { image_ = &image; }

    void Save();
    void Copy();
    void Print();

private:
    TSession& session_;
    const TFigureArea& area_;
    TDialogMemory& dialogs_;
    QWidget& window_;
    TMyImage* image_ = nullptr;
};
