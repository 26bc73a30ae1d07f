/*
 * Delays the two tool-bar extension icons until they are first drawn, and passes other requests
 * straight on.
 */
#include "app/startup/DeferredIconStyle.h"

#include "app/startup/DeferredIcon.h"

#include <QPointer>
#include <QWidget>

QIcon TDeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    const bool extension = icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton;
    // A style option belongs to its caller and may be gone later, so such requests are answered at
    // once.
    if (!extension || option != nullptr) return QProxyStyle::standardIcon(icon, option, widget);
    // The icon can outlive both style and widget; a vanished style yields an empty icon.
    return DeferredIcon(
        [base = QPointer<QStyle>(baseStyle()), icon, asker = QPointer<QWidget>(const_cast<QWidget*>(widget))] {
            return base ? base->standardIcon(icon, nullptr, asker.data()) : QIcon();
        });
}
