#pragma once
// The figure surface: a widget that paints a bitmap canvas and draws into it
// in world coordinates.
#include "plot/View3D.h"
#include "plot/WorldTransform.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>

class TMyImage2 : public QWidget, public TWorldTransform {
    Q_OBJECT
public:
    // Owner becomes the parent; `area` is the free client area the control
    // fills. The pixel origin is the centre of that area (integer halves),
    // 60 pixels per unit, identity matrix.
    TMyImage2(QWidget* Owner, const QRect& area);

    void SetFontSize(std::int32_t points);
    void Fill(QColor colour);
    void Clear();  // white
    void MoveTo(double x, double y);
    void LineTo(double x, double y);  // end pixel left out
    void Line(double x1, double y1, double x2, double y2);
    void RectLine(double x1, double x2, double y1, double y2);
    void TextAt(const std::string& text, double x, double y);  // text: UTF-8; opaque, white cell
    void TextAligned(std::int8_t h, std::int8_t v, double x, double y, const std::string& text);

    // Width and height in pixels of a text (UTF-8) in the current canvas font.
    QSize TextExtent(const std::string& text);

    // The bitmap canvas, created at the control's size on first use and kept
    // at that size.
    QImage& Canvas();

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
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    // The canvas font and its metrics, made once per font size.
    const QFontMetrics& CanvasMetrics();
    // Opaque while the bitmap covers the whole control, so that nothing
    // below is painted in vain; transparent beyond the bitmap otherwise.
    void UpdateOpacity();
    void DrawTextCell(const std::string& text, QPoint topLeft);
    QPoint CanvasPoint(const QMouseEvent* event) const;

    QImage canvas_;
    QSize canvasSize_;  // empty: the control's size
    double displayScale_ = 1.0;
    QPoint pen_;
    std::int32_t fontSize_ = 9;
    QFont font_;
    std::optional<QFontMetrics> metrics_;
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
};
