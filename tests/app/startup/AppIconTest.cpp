#include "app/startup/AppIcon.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

// The icon offers the seven bitmaps built into the program, each at its own
// size and with its own pixels, though it reads them only when first asked.
TEST(AppIcon, OffersEachBuiltInBitmapAtItsSize)
{
    const QIcon icon = AppIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    ASSERT_EQ(sizes.size(), 7);
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(sizes.contains(QSize(size, size)));
        const QImage stored(QStringLiteral(":/icons/tovari-%1.png").arg(size));
        ASSERT_EQ(stored.size(), QSize(size, size));
        // Compared premultiplied, the form a pixmap keeps: turning it back
        // into straight alpha rounds differently on different processors.
        const auto format = QImage::Format_ARGB32_Premultiplied;
        const QImage shown = icon.pixmap(QSize(size, size)).toImage().convertToFormat(format);
        EXPECT_TRUE(shown == stored.convertToFormat(format));
    }
}
