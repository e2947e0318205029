// The program's icon: every size it is drawn for is there, at that size, and
// shows the picture rather than an empty square.
#include "app/programmsymbol.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

TEST(Programmsymbol, EverySizeFrom16To256IsDrawn)
{
    const QIcon symbol = programmsymbol();
    const QList<QSize> groessen = symbol.availableSizes();
    ASSERT_EQ(groessen.size(), 7);
    for (int n : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(groessen.contains(QSize(n, n)));
        const QImage bild = symbol.pixmap(QSize(n, n)).toImage();
        ASSERT_EQ(bild.size(), QSize(n, n));
        // Opaque in the middle, where the ray meets the surface; clear in the corner.
        EXPECT_EQ(qAlpha(bild.pixel(n / 2, n / 2)), 255);
        EXPECT_EQ(qAlpha(bild.pixel(0, 0)), 0);
    }
}

} // namespace
