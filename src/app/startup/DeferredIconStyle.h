#pragma once
// The application's style with the icons that widgets ask for at
// construction made only when they are first shown.
#include <QProxyStyle>

// Every menu bar asks for the extension button's icon when it is made, and
// making it loads all of Qt's image-format plugins; the button is seen only
// when the menus do not fit. This style answers the two extension icons
// with an icon that the base style makes at its first use, and leaves
// everything else to the base style (the platform's default).
class TDeferredIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
