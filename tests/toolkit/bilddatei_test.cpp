// The PNG form of pictures: a palette where the colours allow it, and always
// the same decoded pixels.

#include "toolkit/bilddatei.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <cstdint>
#include <random>

namespace {

// `anzahl` distinct colours, each at least once, scattered over the image so
// that neighbouring pixels mostly differ.
QImage bunt(int anzahl, QImage::Format format = QImage::Format_RGB32, bool mit_alpha = false)
{
    QImage bild(61, 37, format);
    std::mt19937 zufall(anzahl);
    std::vector<QRgb> farben;
    for (int i = 0; i < anzahl; ++i) {
        // Random colours and colours that differ in one channel only.
        const std::uint32_t wert = i % 2 ? std::uint32_t(i) << 16 : zufall();
        farben.push_back(mit_alpha ? qRgba(qRed(wert), qGreen(wert), qBlue(wert), i % 256) : (0xFF000000u | wert));
    }
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const int n = y * bild.width() + x;
            bild.setPixel(x, y, farben[n < anzahl ? n : zufall() % anzahl]);
        }
    return bild;
}

QByteArray als_png(const QImage& bild)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    EXPECT_TRUE(puffer.open(QIODevice::WriteOnly));
    EXPECT_TRUE(png_schreiben(bild, puffer));
    return daten;
}

// Bit depth and colour type from the PNG header.
std::pair<int, int> kopf(const QByteArray& png)
{
    return {static_cast<unsigned char>(png.at(24)), static_cast<unsigned char>(png.at(25))};
}

TEST(Pngform, Palette_bis_256_Farben_sonst_volle_Farbe)
{
    struct Fall {
        int farben;
        bool palette;
    };
    for (const Fall f :
         {Fall{1, true}, Fall{2, true}, Fall{17, true}, Fall{256, true}, Fall{257, false}, Fall{1000, false}}) {
        const QImage bild = bunt(f.farben);
        const QImage form = png_form(bild);
        EXPECT_EQ(form.format() == QImage::Format_Indexed8, f.palette) << f.farben;
        if (f.palette) {
            EXPECT_EQ(form.colorCount(), f.farben);
        }
        EXPECT_EQ(form.convertToFormat(QImage::Format_RGB32), bild) << f.farben;

        const QByteArray png = als_png(bild);
        const auto [tiefe, farbtyp] = kopf(png);
        EXPECT_EQ(tiefe, 8) << f.farben;
        EXPECT_EQ(farbtyp, f.palette ? 3 : 2) << f.farben;
        EXPECT_EQ(QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32), bild) << f.farben;
    }
}

// Transparent colours keep their alpha through the palette.
TEST(Pngform, Alpha_bleibt_erhalten)
{
    const QImage bild = bunt(200, QImage::Format_ARGB32, true);
    EXPECT_EQ(png_form(bild).format(), QImage::Format_Indexed8);
    EXPECT_EQ(QImage::fromData(als_png(bild), "PNG").convertToFormat(QImage::Format_ARGB32), bild);
}

} // namespace
