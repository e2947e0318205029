#include "toolkit/grafik.h"

#include "tests/bildpruefung.h"

#include <gtest/gtest.h>

namespace {

// Every pixel different, so a copy from the wrong place shows.
QImage muster(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) bild.setPixel(x, y, rgb(10 * x, 10 * y, 200));
    return bild;
}

TEST(PatBlt, WhitenessWhitensTheRectangleClippedToTheImage)
{
    struct Fall {
        int x, y, b, h;
        QRect weiss_erwartet;
    };
    const Fall faelle[] = {
        {0, 0, 16, 16, QRect(0, 0, 16, 16)},
        {3, 4, 5, 2, QRect(3, 4, 5, 2)},
        {-5, 10, 100, 100, QRect(0, 10, 16, 6)},
        {4, 4, 0, 5, QRect()},
    };
    for (const Fall& f : faelle) {
        QImage bild = leeres_bild(16, 16, schwarz);
        TCanvas canvas(&bild);
        EXPECT_TRUE(PatBlt(canvas.Handle(), f.x, f.y, f.b, f.h, WHITENESS));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(pixel(bild, x, y), f.weiss_erwartet.contains(x, y) ? weiss : schwarz)
                    << "rect " << f.x << "," << f.y << " " << f.b << "x" << f.h << " at " << x << "," << y;
    }
}

TEST(PatBlt, RefusesOtherRasterOps)
{
    QImage bild = leeres_bild(4, 4, schwarz);
    TCanvas canvas(&bild);
    EXPECT_FALSE(PatBlt(canvas.Handle(), 0, 0, 4, 4, SRCCOPY));
    EXPECT_EQ(anzahl_mit(bild, schwarz), 16);
}

// Five points with the last on the first: a closed outline with all four
// corners, nothing filled, nothing outside.
TEST(Polyline, OfFivePointsClosesARectangleWithoutFilling)
{
    QImage bild = leeres_bild(16, 16);
    TCanvas canvas(&bild);
    canvas.Pen.Color = clRed;
    canvas.Brush.Color = clAqua;
    const TPoint rahmen[5] = {{2, 3}, {12, 3}, {12, 10}, {2, 10}, {2, 3}};
    EXPECT_TRUE(Polyline(canvas.Handle(), rahmen, 5));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool rand = (x >= 2 && x <= 12 && (y == 3 || y == 10)) || (y >= 3 && y <= 10 && (x == 2 || x == 12));
            ASSERT_EQ(pixel(bild, x, y), rand ? rgb(255, 0, 0) : weiss) << x << "," << y;
        }
}

TEST(Polyline, LeavesTheLastPointUnset)
{
    QImage bild = leeres_bild(16, 16);
    TCanvas canvas(&bild);
    const TPoint zug[3] = {{2, 2}, {8, 2}, {8, 9}};
    Polyline(canvas.Handle(), zug, 3);
    EXPECT_EQ(pixel(bild, 8, 2), schwarz);
    EXPECT_EQ(pixel(bild, 8, 8), schwarz);
    EXPECT_EQ(pixel(bild, 8, 9), weiss);
    EXPECT_EQ(anzahl_mit(bild, schwarz), 6 + 7);
}

// A dotted outline on the handle takes its gaps from the solid brush, as on
// the canvas.
TEST(Polyline, DottedGapsTakeTheBrushColour)
{
    QImage bild = leeres_bild(16, 16, rgb(255, 0, 0));
    TCanvas canvas(&bild);
    canvas.Pen.Style = psDot;
    canvas.Brush.Color = clWhite;
    const TPoint rahmen[5] = {{1, 1}, {14, 1}, {14, 14}, {1, 14}, {1, 1}};
    Polyline(canvas.Handle(), rahmen, 5);
    EXPECT_EQ(anzahl_mit(bild, schwarz) + anzahl_mit(bild, weiss), 4 * 13);
    EXPECT_GT(anzahl_mit(bild, weiss), 4 * 13 / 3);
    EXPECT_EQ(pixel(bild, 7, 7), rgb(255, 0, 0));
}

// Width-2 outlines are stroked as one path: every corner is filled in.
TEST(Polyline, WithWidthTwoHasNoGapsAtTheCorners)
{
    QImage bild = leeres_bild(16, 16);
    TCanvas canvas(&bild);
    canvas.Pen.Width = 2;
    const TPoint rahmen[5] = {{3, 3}, {12, 3}, {12, 12}, {3, 12}, {3, 3}};
    Polyline(canvas.Handle(), rahmen, 5);
    for (const QPoint ecke : {QPoint(3, 3), QPoint(12, 3), QPoint(12, 12), QPoint(3, 12)}) {
        int gesetzt = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) gesetzt += pixel(bild, ecke.x() + dx, ecke.y() + dy) == schwarz;
        EXPECT_GE(gesetzt, 4) << ecke.x() << "," << ecke.y();
    }
    EXPECT_EQ(pixel(bild, 7, 7), weiss);
}

// Copying at (1, 1) to (1, 1) leaves the target's top row and left column;
// a smaller target clips the copy, a larger one keeps what lies beyond the
// source.
TEST(BitBlt, CopiesFromOneOneClippedToTargetAndSource)
{
    QImage quelle = muster(8, 8);
    TCanvas quell_canvas(&quelle);
    for (QSize groesse : {QSize(8, 8), QSize(5, 4), QSize(11, 12)}) {
        QImage ziel = leeres_bild(groesse.width(), groesse.height(), schwarz);
        TCanvas ziel_canvas(&ziel);
        EXPECT_TRUE(BitBlt(ziel_canvas.Handle(), 1, 1, 8, 8, quell_canvas.Handle(), 1, 1, SRCCOPY));
        for (int y = 0; y < ziel.height(); ++y)
            for (int x = 0; x < ziel.width(); ++x) {
                const bool kopiert = x >= 1 && y >= 1 && x < 8 && y < 8;
                ASSERT_EQ(pixel(ziel, x, y), kopiert ? pixel(quelle, x, y) : schwarz)
                    << groesse.width() << "x" << groesse.height() << " at " << x << "," << y;
            }
    }
}

TEST(BitBlt, MovesTheBlockBetweenDifferentOrigins)
{
    QImage quelle = muster(8, 8);
    TCanvas quell_canvas(&quelle);
    QImage ziel = leeres_bild(8, 8, schwarz);
    TCanvas ziel_canvas(&ziel);
    BitBlt(ziel_canvas.Handle(), 3, 2, 4, 3, quell_canvas.Handle(), 1, 4, SRCCOPY);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool kopiert = x >= 3 && x < 7 && y >= 2 && y < 5;
            ASSERT_EQ(pixel(ziel, x, y), kopiert ? pixel(quelle, x - 2, y + 2) : schwarz) << x << "," << y;
        }
}

// Within one image the block may overlap itself; each pixel still moves.
TEST(BitBlt, WithinOneImageCopiesOverlappingBlocks)
{
    for (QPoint versatz : {QPoint(1, 1), QPoint(-1, -1), QPoint(2, 0), QPoint(0, -2)}) {
        QImage bild = muster(8, 8);
        const QImage vorher = bild.copy();
        TCanvas canvas(&bild);
        BitBlt(canvas.Handle(), 2 + versatz.x(), 2 + versatz.y(), 4, 4, canvas.Handle(), 2, 2, SRCCOPY);
        for (int y = 2; y < 6; ++y)
            for (int x = 2; x < 6; ++x)
                ASSERT_EQ(pixel(bild, x + versatz.x(), y + versatz.y()), pixel(vorher, x, y))
                    << versatz.x() << "," << versatz.y() << " from " << x << "," << y;
    }
}

TEST(BitBlt, ConvertsToAnotherImageFormat)
{
    QImage quelle = muster(8, 8);
    TCanvas quell_canvas(&quelle);
    QImage ziel(8, 8, QImage::Format_ARGB32_Premultiplied);
    ziel.fill(Qt::black);
    TCanvas ziel_canvas(&ziel);
    BitBlt(ziel_canvas.Handle(), 1, 1, 8, 8, quell_canvas.Handle(), 1, 1, SRCCOPY);
    EXPECT_EQ(ziel.pixel(5, 6), quelle.pixel(5, 6));
    EXPECT_EQ(ziel.pixel(0, 6), rgb(0, 0, 0));
}

TEST(BitBlt, RefusesOtherRasterOpsAndMissingHandles)
{
    QImage quelle = muster(4, 4);
    QImage ziel = leeres_bild(4, 4, schwarz);
    TCanvas quell_canvas(&quelle), ziel_canvas(&ziel);
    EXPECT_FALSE(BitBlt(ziel_canvas.Handle(), 0, 0, 4, 4, quell_canvas.Handle(), 0, 0, WHITENESS));
    EXPECT_FALSE(BitBlt(ziel_canvas.Handle(), 0, 0, 4, 4, nullptr, 0, 0, SRCCOPY));
    EXPECT_EQ(anzahl_mit(ziel, schwarz), 16);
}

} // namespace
