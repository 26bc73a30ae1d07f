#include "plot/CanvasFont.h"

#include <QImage>

namespace {

// A bitmap has the resolution of every bitmap canvas; measuring on it gives
// the pixel sizes the canvas draws with.
const QImage& MeasuringBitmap()
{
    static const QImage bitmap(1, 1, QImage::Format_RGB32);
    return bitmap;
}

}  // namespace

const char* TCanvasFont::Family()
{
    // The Gothic face holds the full-width marks of the figure at their proper width.
    return "IPAGothic";
}

void TCanvasFont::Prepare(std::int32_t points)
{
    if (metrics_ && font_.pointSize() == points) return;
    font_ = QFont(QString::fromLatin1(Family()));
    font_.setPointSize(points);
    // Black, unshaped glyphs: the labels are digits and two symbols.
    font_.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping));
    metrics_.emplace(font_, &MeasuringBitmap());
}

const QFont& TCanvasFont::Font(std::int32_t points)
{
    Prepare(points);
    return font_;
}

const QFontMetrics& TCanvasFont::Metrics(std::int32_t points)
{
    Prepare(points);
    return *metrics_;
}
