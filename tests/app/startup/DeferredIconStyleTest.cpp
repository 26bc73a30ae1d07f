/*
 * Checks that a style wrapped around Fusion gives the same icons and paints the same menu bar as
 * Fusion itself. The reference comes from a second, plain Fusion style, so no stored pictures are
 * needed. The first test puts the same icon requests to both styles directly. The second passes
 * them one after the other to NarrowMenuBar, which makes the style the application's own, grabs a
 * bar built under it and then puts a fresh style of the earlier name back.
 */
#include "app/startup/DeferredIconStyle.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QStyleFactory>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QImage Pixels(const QIcon& icon, int size)
{
    // Images of different formats compare as unequal even when they look the same, so both sides
    // are brought to one format.
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A menu bar too narrow for its menus, made under the given application
// style, as it is painted; `button` says whether its extension button shows.
QImage NarrowMenuBar(QStyle* style, bool& button)
{
    // The name is kept, not the pointer: setStyle deletes the application's previous style.
    const QString before = QApplication::style()->name();
    QApplication::setStyle(style);
    QImage shot;
    {
        // The inner scope destroys the bar before the style it was made under is replaced.
        QMenuBar bar;
        for (const char* caption : {"ファイル(&F)", "表示 (&V)", "計算方式(&E)", "ヘルプ (&H)"})
            bar.addMenu(QString::fromUtf8(caption))->addAction(QStringLiteral("x"));
        bar.resize(140, bar.sizeHint().height());
        bar.show();
        QApplication::processEvents();
        const auto* extension = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        button = extension != nullptr && extension->isVisible();
        shot = bar.grab().toImage();
    }
    QApplication::setStyle(QStyleFactory::create(before));
    return shot;
}

}  // namespace

TEST(DeferredIconStyle, ExtensionIconsHaveTheBaseStylesPixels)
{
    TDeferredIconStyle deferred(QStyleFactory::create(QStringLiteral("Fusion")));
    const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
    for (auto icon : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
                      QStyle::SP_ArrowBack, QStyle::SP_DialogOkButton}) {
        SCOPED_TRACE(icon);
        const QIcon expected = base->standardIcon(icon);
        const QIcon answered = deferred.standardIcon(icon);
        for (int size : {8, 16, 32}) {
            EXPECT_EQ(Pixels(answered, size), Pixels(expected, size)) << size;
            EXPECT_EQ(answered.actualSize(QSize(size, size)), expected.actualSize(QSize(size, size)));
        }
    }
}

// The menu bar's extension button, made under the style, shows the same
// pixels as under the base style.
TEST(DeferredIconStyle, NarrowMenuBarLooksAsUnderItsBaseStyle)
{
    bool plainButton = false;
    bool deferredButton = false;
    const QImage plain = NarrowMenuBar(QStyleFactory::create(QStringLiteral("Fusion")), plainButton);
    const QImage deferred =
        NarrowMenuBar(new TDeferredIconStyle(QStyleFactory::create(QStringLiteral("Fusion"))), deferredButton);
    // Without the button in both pictures, equal pixels would say nothing about its icon.
    ASSERT_TRUE(plainButton);
    ASSERT_TRUE(deferredButton);
    EXPECT_EQ(deferred, plain);
}
