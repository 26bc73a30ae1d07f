#include "app/widgets/LayoutScale.h"

#include <QLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

double& CurrentScale()
{
    static double scale = 1.0;
    return scale;
}

int Times(int pixels, double scale) { return int(std::lround(pixels * scale)); }

}  // namespace

double LayoutScale() { return CurrentScale(); }

void SetLayoutScale(double scale) { CurrentScale() = scale; }

int Scaled(int pixels)
{
    const double scale = CurrentScale();
    if (scale == 1.0 || pixels == 0) return pixels;
    return std::max(1, Times(pixels, scale));
}

QRect Unscaled(const QRect& bounds, double scale)
{
    if (scale == 1.0) return bounds;
    auto back = [scale](int pixels) { return int(std::lround(pixels / scale)); };
    return {back(bounds.x()), back(bounds.y()), back(bounds.width()), back(bounds.height())};
}

void ScaleLaidOutControls(QWidget* root, double scale)
{
    if (scale == 1.0) return;
    for (QWidget* control : root->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The program's controls carry names; Qt's parts of a control are
        // unnamed or named "qt_...", and a Qt layout places its own.
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")) || root->layout()) continue;
        // Inner controls first: a container re-arranges its aligned controls
        // by their sizes when it is resized.
        ScaleLaidOutControls(control, scale);
        const QRect r = control->geometry();
        // Edges, not sizes, are scaled, so that neighbours stay touching.
        const int left = Times(r.left(), scale);
        const int top = Times(r.top(), scale);
        control->setGeometry(left, top, Times(r.left() + r.width(), scale) - left,
                             Times(r.top() + r.height(), scale) - top);
    }
}
