#include "app/startup/AppIcon.h"

#include "app/startup/DeferredIcon.h"

namespace {

QIcon LoadedAppIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tovari-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace

// Adding the files decodes all seven bitmaps at once: work that start-up
// need not wait for on a platform that never asks for the icon (offscreen)
// and that a window system does when it maps the window.
QIcon AppIcon() { return DeferredIcon(LoadedAppIcon); }
