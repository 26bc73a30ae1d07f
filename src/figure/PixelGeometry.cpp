#include "figure/PixelGeometry.h"

#include <algorithm>
#include <cstdio>

namespace {

// The first and last pixel a rectangle covers on one axis, read from its two
// bounds whichever way round they were given; last < first when it covers
// none (a width of 0 spans from its first pixel to the one before).
struct TSpan {
    int First;
    int Last;
};

TSpan SpanOf(int a1, int a2)
{
    if (a2 < a1 - 1) return {a2 + 1, a1 - 1};
    return {a1, a2};
}

}  // namespace

TRect TRect::normalized() const
{
    TRect r(*this);
    if (x2_ < x1_) {
        r.x1_ = x2_ + 1;
        r.x2_ = x1_ - 1;
    }
    if (y2_ < y1_) {
        r.y1_ = y2_ + 1;
        r.y2_ = y1_ - 1;
    }
    return r;
}

bool TRect::intersects(const TRect& r) const
{
    if (isNull() || r.isNull()) return false;
    const TSpan h1 = SpanOf(x1_, x2_), h2 = SpanOf(r.x1_, r.x2_);
    if (h1.First > h2.Last || h2.First > h1.Last) return false;
    const TSpan v1 = SpanOf(y1_, y2_), v2 = SpanOf(r.y1_, r.y2_);
    return !(v1.First > v2.Last || v2.First > v1.Last);
}

TRect TRect::intersected(const TRect& r) const
{
    if (isNull() || r.isNull()) return TRect();
    const TSpan h1 = SpanOf(x1_, x2_), h2 = SpanOf(r.x1_, r.x2_);
    if (h1.First > h2.Last || h2.First > h1.Last) return TRect();
    const TSpan v1 = SpanOf(y1_, y2_), v2 = SpanOf(r.y1_, r.y2_);
    if (v1.First > v2.Last || v2.First > v1.Last) return TRect();
    return TRect(TPoint(std::max(h1.First, h2.First), std::max(v1.First, v2.First)),
                 TPoint(std::min(h1.Last, h2.Last), std::min(v1.Last, v2.Last)));
}

bool TRect::contains(int x, int y) const
{
    const TSpan h = SpanOf(x1_, x2_);
    const TSpan v = SpanOf(y1_, y2_);
    return x >= h.First && x <= h.Last && y >= v.First && y <= v.Last;
}

std::string TColour::Name() const
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", Red, Green, Blue);
    return text;
}
