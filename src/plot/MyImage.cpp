#include "plot/MyImage.h"

#include "figure/SvgFigure.h"
#include "files/FileIo.h"
#include "plot/QtGeometry.h"
#include "runtime/Checked.h"
#include "runtime/TovariError.h"

#include <QBuffer>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Floor of a / b for b > 0.
__int128 FloorDiv(__int128 a, __int128 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// A one-pixel black line from `from` toward `to`: the start pixel is drawn,
// the end pixel left out, whichever way the line runs. (Qt's own lines leave
// out the pixel at the right or lower end, which is the start pixel of a
// line drawn leftward or upward.) Only the steps whose pixel lies on the
// bitmap are visited, so far-away end points cost nothing.
void DrawLineLeavingOutEnd(QImage& canvas, QPoint from, QPoint to)
{
    const qint64 dx = qint64(to.x()) - from.x();
    const qint64 dy = qint64(to.y()) - from.y();
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const qint64 steps = xMajor ? std::llabs(dx) : std::llabs(dy);
    if (steps == 0) return;
    const qint64 major0 = xMajor ? from.x() : from.y();
    const qint64 minor0 = xMajor ? from.y() : from.x();
    const qint64 minorDelta = xMajor ? dy : dx;
    const qint64 direction = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const qint64 majorLimit = xMajor ? canvas.width() : canvas.height();
    const qint64 minorLimit = xMajor ? canvas.height() : canvas.width();

    // Steps k = 0 .. steps-1 whose major coordinate major0 + direction*k is on the bitmap.
    qint64 first = direction > 0 ? -major0 : major0 - majorLimit + 1;
    qint64 last = direction > 0 ? majorLimit - 1 - major0 : major0;
    first = std::max<qint64>(first, 0);
    last = std::min<qint64>(last, steps - 1);
    const QRgb black = qRgb(0, 0, 0);
    for (qint64 k = first; k <= last; ++k) {
        const qint64 major = major0 + direction * k;
        // Nearest pixel to the exact line, halves rounded up.
        const qint64 minor = minor0 + qint64(FloorDiv(__int128(2) * k * minorDelta + steps, __int128(2) * steps));
        if (minor < 0 || minor >= minorLimit) continue;
        if (xMajor)
            canvas.setPixel(int(major), int(minor), black);
        else
            canvas.setPixel(int(minor), int(major), black);
    }
}

}  // namespace

TMyImage2::TMyImage2(QWidget* Owner, const QRect& area) : QWidget(Owner)
{
    setGeometry(area);
    // Move events are reported with no button held as well.
    setMouseTracking(true);
    SetOrigin(area.width() / 2, area.height() / 2);
    SetUnit(60);
    InitTransform();
}

TSize TMyImage2::PixelSize() const
{
    if (!canvas_.isNull()) return FromQt(canvas_.size());
    return FromQt(canvasSize_.isEmpty() ? size() : canvasSize_);
}

QImage& TMyImage2::Canvas()
{
    if (canvas_.isNull()) {
        canvas_ = QImage(ToQt(PixelSize()), QImage::Format_RGB32);
        canvas_.fill(Qt::white);
        drawn_.Size = FromQt(canvas_.size());
        UpdateOpacity();
    }
    return canvas_;
}

const TVectorFigure& TMyImage2::Drawn()
{
    Canvas();
    return drawn_;
}

void TMyImage2::PaintFill(TColour colour)
{
    Canvas().fill(ToQt(colour));
    drawn_.Fill(colour);
    update();
}

void TMyImage2::PaintLine(TPoint from, TPoint to)
{
    DrawLineLeavingOutEnd(Canvas(), ToQt(from), ToQt(to));
    drawn_.AddLine(from, to);
}

void TMyImage2::PaintText(const std::string& text, TPoint topLeft)
{
    const TSize extent = TextExtent(text);
    const std::int32_t ascent = TextAscent();
    QPainter painter(&Canvas());
    painter.setPen(Qt::black);
    painter.setFont(font_.Font(FontSize()));
    // Opaque text: the cell hides whatever was drawn under it.
    painter.fillRect(QRect(ToQt(topLeft), ToQt(extent)), Qt::white);
    painter.drawText(QPoint(topLeft.x(), topLeft.y() + ascent), QString::fromUtf8(text));
    drawn_.AddText(text, topLeft, extent, ascent, FontSize());
}

void TMyImage2::PaintRect(const TRect& rect, TColour colour)
{
    QPainter(&Canvas()).fillRect(ToQt(rect), ToQt(colour));
    drawn_.AddRect(rect, colour);
}

void TMyImage2::UpdateOpacity()
{
    const bool covered =
        !canvas_.isNull() && canvas_.width() * displayScale_ >= width() && canvas_.height() * displayScale_ >= height();
    setAttribute(Qt::WA_OpaquePaintEvent, covered);
}

void TMyImage2::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateOpacity();
}

void TMyImage2::paintEvent(QPaintEvent*)
{
    // Only the bitmap is painted: beyond it whatever lies below stays visible.
    if (canvas_.isNull()) return;
    QPainter painter(this);
    // On a screen scaled by a fractional factor, nearest-pixel enlargement
    // makes the one-pixel lines alternate between one and two pixels and
    // the small labels misleading; smoothing keeps them even and legible.
    const qreal ratio = devicePixelRatioF() * displayScale_;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != std::floor(ratio));
    if (displayScale_ != 1.0) painter.scale(displayScale_, displayScale_);
    painter.drawImage(QPoint(0, 0), canvas_);
}

void TMyImage2::SetDisplayScale(double scale)
{
    if (scale == 1.0) return;
    canvasSize_ = size();
    displayScale_ = scale;
    const QRect r = geometry();
    setGeometry(
        QRect(QPoint(int(std::lround(r.left() * scale)), int(std::lround(r.top() * scale))),
              QPoint(int(std::lround((r.right() + 1) * scale)) - 1, int(std::lround((r.bottom() + 1) * scale)) - 1)));
    UpdateOpacity();
}

QPoint TMyImage2::CanvasPoint(const QMouseEvent* event) const { return (event->position() / displayScale_).toPoint(); }

void TMyImage2::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = CanvasPoint(event);
    emit MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void TMyImage2::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = CanvasPoint(event);
    emit MouseMove(event->modifiers(), at.x(), at.y());
}

void TMyImage2::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = CanvasPoint(event);
    emit MouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

TMyImage3::TMyImage3(QWidget* Owner, const QRect& area) : TMyImage2(Owner, area) { InitView(); }

TMyImage::TMyImage(QWidget* Owner, const QRect& area) : TMyImage3(Owner, area) {}

namespace {

void PutLe16(std::string& out, std::uint16_t v)
{
    out.push_back(char(v & 0xff));
    out.push_back(char(v >> 8));
}

void PutLe32(std::string& out, std::uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8) out.push_back(char((v >> shift) & 0xff));
}

// A Windows bitmap file: 24 bits per pixel, rows bottom-up, each padded to
// 4 bytes, handed to `put` as the header and then row by row, so that the
// file's bytes are never all in memory at once. row(y) gives the `width`
// pixels of picture row y, counted from the top.
void WriteBmp24(const std::function<const QRgb*(std::uint32_t)>& row, std::uint32_t width, std::uint32_t height,
                const TPieceSink& put)
{
    const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
    const std::uint32_t dataBytes = rowBytes * height;
    const std::uint32_t headerBytes = 14 + 40;

    std::string header;
    header.reserve(headerBytes);
    header.push_back('B');
    header.push_back('M');
    PutLe32(header, headerBytes + dataBytes);
    PutLe32(header, 0);
    PutLe32(header, headerBytes);
    PutLe32(header, 40);
    PutLe32(header, width);
    PutLe32(header, height);
    PutLe16(header, 1);
    PutLe16(header, 24);
    PutLe32(header, 0);  // no compression
    PutLe32(header, dataBytes);
    PutLe32(header, 3780);  // 96 dots per inch
    PutLe32(header, 3780);
    PutLe32(header, 0);
    PutLe32(header, 0);
    put(header);
    // Rows bottom-up, each built in the same buffer; the padding stays zero.
    std::string bytes(rowBytes, '\0');
    for (std::uint32_t y = height; width > 0 && y-- > 0;) {
        const QRgb* line = row(y);
        char* byte = bytes.data();
        std::uint32_t col = 0;
        if constexpr (std::endian::native == std::endian::little) {
            // A pixel in memory is blue, green, red, alpha: its four bytes
            // go in at once and the next pixel overwrites the alpha. The
            // last one is written bytewise, as it may end the row buffer.
            for (; col + 1 < width; ++col, byte += 3) std::memcpy(byte, line + col, 4);
        }
        for (; col < width; ++col) {
            const QRgb pixel = line[col];
            *byte++ = char(qBlue(pixel));
            *byte++ = char(qGreen(pixel));
            *byte++ = char(qRed(pixel));
        }
        put(bytes);
    }
}

std::int32_t CheckedAbs(std::int32_t v) { return v < 0 ? CheckedSub<std::int32_t>(0, v) : v; }

// Every failure of a figure save, writing included, is reported as the file
// that cannot be created.
void WriteFigureFile(const QString& path, const std::function<void(const TPieceSink&)>& produce)
{
    try {
        SaveFilePieces(path, produce);
    } catch (const TovariError&) {
        throw TovariError::CannotCreate(path.toStdString());
    }
}

void WriteFigureFile(const QString& path, const std::string& bytes)
{
    WriteFigureFile(path, [&bytes](const TPieceSink& put) { put(bytes); });
}

}  // namespace

TMyImage::TPicture TMyImage::PictureArea(double x1, double x2, double y1, double y2)
{
    std::int32_t X1, Y1, X2, Y2;
    ToScreen(x1, y2, X1, Y1);
    ToScreen(x2, y1, X2, Y2);
    const std::int32_t width = CheckedAbs(CheckedSub(X2, X1));
    const std::int32_t height = CheckedAbs(CheckedSub(Y2, Y1));

    // The source rectangle spans the same pixels whichever way its corners
    // lie; corners given right-to-left or bottom-to-top mirror the copy.
    TPicture picture;
    picture.Width = width;
    picture.Height = height;
    picture.Source = QRect(QPoint(std::min(X1, X2), std::min(Y1, Y2)), QSize(width, height));
    picture.MirroredX = X2 < X1;
    picture.MirroredY = Y2 < Y1;
    return picture;
}

TMyImage::TPicture TMyImage::Picture(double x1, double x2, double y1, double y2)
{
    TPicture picture = PictureArea(x1, x2, y1, y2);
    picture.Image = QImage(picture.Width, picture.Height, QImage::Format_RGB32);
    picture.Image.fill(Qt::white);
    const QRect inside = picture.Source.intersected(Canvas().rect());
    if (!inside.isEmpty()) {
        QPainter painter(&picture.Image);
        painter.drawImage(inside.topLeft() - picture.Source.topLeft(), Canvas(), inside);
    }
    picture.Image = picture.Image.mirrored(picture.MirroredX, picture.MirroredY);
    return picture;
}

void TMyImage::SaveBitmap(const QString& FileName, double x1, double x2, double y1, double y2)
{
    const TPicture area = PictureArea(x1, x2, y1, y2);
    QString path = FileName;
    if (!path.contains(QLatin1Char('.'))) path += QStringLiteral(".bmp");
    // A picture too large to hold cannot become a file either. The image is
    // made only to learn that and stays untouched (its pages never become
    // memory in use); the file's rows are taken from the bitmap directly.
    if (area.Width > 0 && area.Height > 0 && QImage(area.Width, area.Height, QImage::Format_RGB32).isNull())
        throw TovariError::CannotCreate(path.toStdString());

    // Picture row y (from the top): the bitmap's pixels where the source
    // rectangle lies on it, white beyond, mirrored as Picture mirrors.
    const QImage& canvas = Canvas();
    const QRect inside = area.Source.intersected(canvas.rect());
    std::vector<QRgb> line(static_cast<std::size_t>(area.Width));
    const std::int32_t first = inside.left() - area.Source.x();  // picture column of the first canvas pixel
    const bool wholeRows = !area.MirroredX && first == 0 && inside.width() == area.Width;
    auto row = [&](std::uint32_t y) -> const QRgb* {
        const std::int32_t fromTop = area.MirroredY ? area.Height - 1 - std::int32_t(y) : std::int32_t(y);
        const std::int32_t sourceY = area.Source.y() + fromTop;
        const bool onCanvas = !inside.isEmpty() && sourceY >= inside.top() && sourceY <= inside.bottom();
        const QRgb* source =
            onCanvas ? reinterpret_cast<const QRgb*>(canvas.constScanLine(sourceY)) + inside.left() : nullptr;
        if (onCanvas && wholeRows) return source;
        std::fill(line.begin(), line.end(), qRgb(255, 255, 255));
        if (onCanvas) {
            const auto count = static_cast<std::size_t>(inside.width());
            if (area.MirroredX)
                std::reverse_copy(source, source + count, line.end() - first - std::int32_t(count));
            else
                std::copy(source, source + count, line.begin() + first);
        }
        return line.data();
    };
    WriteFigureFile(path, [&](const TPieceSink& put) {
        WriteBmp24(row, std::uint32_t(area.Width), std::uint32_t(area.Height), put);
    });
}

void TMyImage::SavePng(const QString& FileName, double x1, double x2, double y1, double y2)
{
    const TPicture picture = Picture(x1, x2, y1, y2);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (picture.Image.isNull() || !picture.Image.save(&buffer, "PNG"))
        throw TovariError::CannotCreate(FileName.toStdString());
    WriteFigureFile(FileName, bytes.toStdString());
}

void TMyImage::SaveSvg(const QString& FileName, double x1, double x2, double y1, double y2)
{
    const TPicture picture = Picture(x1, x2, y1, y2);
    WriteFigureFile(FileName, SvgOfFigure(Drawn(), FromQt(picture.Source)));
}

void TMyImage::SaveFigure(const QString& FileName, double x1, double x2, double y1, double y2)
{
    const QString suffix = QFileInfo(FileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        SavePng(FileName, x1, x2, y1, y2);
    else if (suffix == QLatin1String("svg"))
        SaveSvg(FileName, x1, x2, y1, y2);
    else
        SaveBitmap(FileName, x1, x2, y1, y2);
}
