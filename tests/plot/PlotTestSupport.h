#pragma once
// Small helpers shared by the plot tests: error expectations and pixel probes.
#include "plot/QtGeometry.h"
#include "support/ExpectTovariError.h"

#include <QImage>
#include <QRect>
#include <gtest/gtest.h>

inline bool IsWhite(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xffffff) == 0xffffff; }
inline bool IsBlack(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xffffff) == 0; }

// Whether any pixel of `area` (clipped to the image) is not white.
inline bool HasInk(const QImage& image, const QRect& area)
{
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (!IsWhite(image, x, y)) return true;
    return false;
}

// The smallest rectangle holding every pixel of `image` that differs from `background`.
inline QRect BoundsOfPixelsUnlike(const QImage& image, QRgb background)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) != (background & 0xffffff)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}
