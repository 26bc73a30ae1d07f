#pragma once
// Whole-pixel geometry of the figure: points, sizes, rectangles, lines and
// colours. Names and rules follow Qt's QPoint, QSize, QRect, QLine and
// QColor, so that the figure computes the same pixels with or without Qt:
// a rectangle spans left()..right() with right() = left + width - 1, a
// rectangle of no width or height is empty and meets nothing, and corners
// given the wrong way round are put right by normalized() as Qt does it.
#include <cstdint>
#include <string>

class TPoint {
public:
    constexpr TPoint() = default;
    constexpr TPoint(int x, int y) : x_(x), y_(y) {}

    constexpr int x() const { return x_; }
    constexpr int y() const { return y_; }

    constexpr TPoint operator+(TPoint p) const { return {x_ + p.x_, y_ + p.y_}; }
    constexpr TPoint operator-(TPoint p) const { return {x_ - p.x_, y_ - p.y_}; }
    constexpr TPoint& operator+=(TPoint p)
    {
        x_ += p.x_;
        y_ += p.y_;
        return *this;
    }
    constexpr bool operator==(const TPoint&) const = default;

private:
    int x_ = 0;
    int y_ = 0;
};

class TSize {
public:
    constexpr TSize() = default;
    constexpr TSize(int width, int height) : w_(width), h_(height) {}

    constexpr int width() const { return w_; }
    constexpr int height() const { return h_; }
    constexpr bool isEmpty() const { return w_ < 1 || h_ < 1; }

    constexpr TSize operator-(TSize s) const { return {w_ - s.w_, h_ - s.h_}; }
    constexpr bool operator==(const TSize&) const = default;

private:
    int w_ = -1;  // as QSize(): invalid until given
    int h_ = -1;
};

// Held as its first and last pixel on each axis, as QRect holds it.
class TRect {
public:
    constexpr TRect() = default;  // null: no pixel
    constexpr TRect(int left, int top, int width, int height)
        : x1_(left), y1_(top), x2_(left + width - 1), y2_(top + height - 1)
    {
    }
    constexpr TRect(TPoint topLeft, TPoint bottomRight)
        : x1_(topLeft.x()), y1_(topLeft.y()), x2_(bottomRight.x()), y2_(bottomRight.y())
    {
    }
    constexpr TRect(TPoint topLeft, TSize size) : TRect(topLeft.x(), topLeft.y(), size.width(), size.height()) {}

    constexpr int left() const { return x1_; }
    constexpr int top() const { return y1_; }
    constexpr int right() const { return x2_; }
    constexpr int bottom() const { return y2_; }
    constexpr int x() const { return x1_; }
    constexpr int y() const { return y1_; }
    constexpr int width() const { return x2_ - x1_ + 1; }
    constexpr int height() const { return y2_ - y1_ + 1; }
    constexpr TSize size() const { return {width(), height()}; }
    constexpr TPoint topLeft() const { return {x1_, y1_}; }
    constexpr TPoint bottomRight() const { return {x2_, y2_}; }
    constexpr TPoint center() const { return {int((std::int64_t(x1_) + x2_) / 2), int((std::int64_t(y1_) + y2_) / 2)}; }

    constexpr bool isNull() const { return x2_ == x1_ - 1 && y2_ == y1_ - 1; }
    constexpr bool isEmpty() const { return x1_ > x2_ || y1_ > y2_; }

    constexpr TRect translated(int dx, int dy) const
    {
        return TRect(TPoint(x1_ + dx, y1_ + dy), TPoint(x2_ + dx, y2_ + dy));
    }
    constexpr TRect adjusted(int dx1, int dy1, int dx2, int dy2) const
    {
        return TRect(TPoint(x1_ + dx1, y1_ + dy1), TPoint(x2_ + dx2, y2_ + dy2));
    }
    // Corners the wrong way round swapped, the way QRect::normalized() does.
    TRect normalized() const;
    // Whether the two share a pixel; a null rectangle shares none.
    bool intersects(const TRect& r) const;
    // The pixels both cover; a null rectangle when they share none.
    TRect intersected(const TRect& r) const;
    bool contains(int x, int y) const;
    bool contains(TPoint p) const { return contains(p.x(), p.y()); }

    constexpr bool operator==(const TRect&) const = default;

private:
    int x1_ = 0;
    int y1_ = 0;
    int x2_ = -1;
    int y2_ = -1;
};

class TLine {
public:
    constexpr TLine() = default;
    constexpr TLine(TPoint p1, TPoint p2) : p1_(p1), p2_(p2) {}
    constexpr TLine(int x1, int y1, int x2, int y2) : p1_(x1, y1), p2_(x2, y2) {}

    constexpr TPoint p1() const { return p1_; }
    constexpr TPoint p2() const { return p2_; }
    constexpr bool operator==(const TLine&) const = default;

private:
    TPoint p1_, p2_;
};

// An opaque colour of 8 bits a channel.
struct TColour {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;

    // "#rrggbb" in lower case, as QColor::name() gives it.
    std::string Name() const;
    constexpr bool operator==(const TColour&) const = default;
};

inline constexpr TColour kWhite{255, 255, 255};
inline constexpr TColour kBlack{0, 0, 0};
