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

QPoint WorkingWindowPlace(const QRect& screen, const QRect& mainFrame, const QRect& dataAndTable, const QSize& frame)
{
    if (screen.right() - mainFrame.right() >= frame.width())
        return OnScreen({mainFrame.right() + 1, mainFrame.top()}, screen, frame);
    if (mainFrame.left() - screen.left() >= frame.width())
        return OnScreen({mainFrame.left() - frame.width(), mainFrame.top()}, screen, frame);
    return OnScreen(dataAndTable.topLeft(), screen, frame);
}
