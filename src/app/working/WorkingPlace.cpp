#include "app/working/WorkingPlace.h"

#include <algorithm>

namespace {

// The nearest position at which the frame lies on the screen (its top left
// corner when the frame is larger than the screen).
QPoint OnScreen(QPoint at, const QRect& screen, const QSize& frame)
{
    const int x = std::max(screen.left(), std::min(at.x(), screen.right() + 1 - frame.width()));
    const int y = std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - frame.height()));
    return {x, y};
}

}  // namespace

QRect WorkingWindowPlace(const QRect& screen, const QRect& mainFrame, const QRect& memo, const QSize& frame)
{
    const int right = screen.right() - mainFrame.right();
    const int left = mainFrame.left() - screen.left();
    // The lines wrap in a narrower window, so a little less room beside
    // still beats covering the data.
    const int narrowest = frame.width() * 3 / 4;
    if (right >= frame.width() || (right >= narrowest && right >= left)) {
        const QSize size(std::min(right, frame.width()), frame.height());
        return {OnScreen({mainFrame.right() + 1, mainFrame.top()}, screen, size), size};
    }
    if (left >= narrowest) {
        const QSize size(std::min(left, frame.width()), frame.height());
        return {OnScreen({mainFrame.left() - size.width(), mainFrame.top()}, screen, size), size};
    }
    // Its right edge on the memo's, reaching left as far as the screen goes;
    // no taller than the memo, so that nothing below it is covered either. A
    // memo off the screen's left edge still gets a window of its width.
    const int from = std::max(screen.left(), memo.right() + 1 - frame.width());
    const QSize size(std::max(memo.right() + 1 - from, std::min(frame.width(), memo.width())),
                     std::min(frame.height(), memo.height()));
    return {OnScreen({from, memo.top()}, screen, size), size};
}
