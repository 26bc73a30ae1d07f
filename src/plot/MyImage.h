#pragma once
// The figure surface: a widget that paints a bitmap canvas and draws into it
// in world coordinates. Beside the bitmap it keeps the same drawing as
// vectors, for the outputs that want lines and texts.
#include "figure/Canvas.h"
#include "figure/FigureSquare.h"
#include "figure/VectorFigure.h"
#include "plot/CanvasFont.h"
#include "plot/View3D.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <string>

class TMyImage2 : public QWidget, public TCanvas {
    Q_OBJECT
public:
    // Owner becomes the parent; `area` is the free client area the control
    // fills. The pixel origin is the centre of that area (integer halves),
    // 60 pixels per unit, identity matrix.
    TMyImage2(QWidget* Owner, const QRect& area);

    TSize PixelSize() const override;

    // The bitmap canvas, created at the control's size on first use and kept
    // at that size.
    QImage& Canvas();
    // What the bitmap shows, as vectors at the bitmap's pixel coordinates.
    const TVectorFigure& Drawn();

    // Shows the canvas at `scale` (below 1 on a screen too small for the
    // window): the control shrinks by that factor, the canvas keeps the
    // control's present size, so the figure and its saved bitmap stay the
    // same, and mouse positions are given in canvas pixels.
    void SetDisplayScale(double scale);

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void MouseMove(Qt::KeyboardModifiers shift, int X, int Y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);

protected:
    void PaintFill(TColour colour) override;
    void PaintLine(TPoint from, TPoint to) override;
    void PaintText(const std::string& text, TPoint topLeft) override;
    void PaintRect(const TRect& rect, TColour colour) override;

    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    // Opaque while the bitmap covers the whole control, so that nothing
    // below is painted in vain; transparent beyond the bitmap otherwise.
    void UpdateOpacity();
    QPoint CanvasPoint(const QMouseEvent* event) const;

    QImage canvas_;
    QSize canvasSize_;  // empty: the control's size
    double displayScale_ = 1.0;
    TVectorFigure drawn_;
    TCanvasFont font_;
};

class TMyImage3 : public TMyImage2, public TView3D {
    Q_OBJECT
public:
    TMyImage3(QWidget* Owner, const QRect& area);  // then InitView
};

class TMyImage : public TMyImage3 {
    Q_OBJECT
public:
    TMyImage(QWidget* Owner, const QRect& area);
    // Writes the pixels of the world rectangle x1..x2 x y1..y2 as a Windows
    // bitmap (".bmp" appended when the name has no "." at all), through a
    // save that never destroys an existing file on failure.
    void SaveBitmap(const QString& FileName, double x1, double x2, double y1, double y2);
    // The same pixels as a PNG file, and the same square as an SVG drawing
    // of what the surface shows, through the same save.
    void SavePng(const QString& FileName, double x1, double x2, double y1, double y2);
    void SaveSvg(const QString& FileName, double x1, double x2, double y1, double y2);
    // The format the name's extension asks for: ".png", ".svg" (in any
    // case), otherwise the bitmap.
    void SaveFigure(const QString& FileName, double x1, double x2, double y1, double y2);
    void SaveFigure(const QString& FileName, const TWorldBounds& b) { SaveFigure(FileName, b.X1, b.X2, b.Y1, b.Y2); }

    // The pixels of the world rectangle x1..x2 x y1..y2: `Source` is the
    // rectangle of the bitmap they come from; the image is white beyond the
    // bitmap and mirrored when the corners are given the other way round.
    // The image is null when a picture of that size cannot be held.
    struct TPicture {
        QImage Image;
        std::int32_t Width = 0;
        std::int32_t Height = 0;
        QRect Source;
        bool MirroredX = false;  // corners given right to left
        bool MirroredY = false;  // corners given bottom to top
    };
    TPicture Picture(double x1, double x2, double y1, double y2);
    TPicture Picture(const TWorldBounds& b) { return Picture(b.X1, b.X2, b.Y1, b.Y2); }

private:
    // Picture's size, source and mirroring, without the image.
    TPicture PictureArea(double x1, double x2, double y1, double y2);
};
