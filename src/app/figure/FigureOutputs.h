#pragma once
// The figure's ways out: the file save (bitmap, PNG or SVG), the clipboard
// and paper. All take the same 600 x 600 square around the pixel origin
// from what the figure area shows.
#include "app/files/DialogMemory.h"

class QWidget;
class TMyImage;
class TSession;

class TFigureOutputs {
public:
    // `window` is the print dialog's parent. The session is asked for the
    // comparison's columns, for the printed heading.
    TFigureOutputs(TSession& session, TDialogMemory& dialogs, QWidget& window);

    // The surface the figure area shows, made by the start-up step.
    void Attach(TMyImage& image) { image_ = &image; }

    void Save();
    void Copy();
    void Print();

private:
    TSession& session_;
    TDialogMemory& dialogs_;
    QWidget& window_;
    TMyImage* image_ = nullptr;
};
