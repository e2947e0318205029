#include "toolkit/grafik.h"

#include "tests/bildpruefung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

struct Strecke {
    int x1, y1, x2, y2;
};

QImage linie(const Strecke& s, TPen stift = {}, std::uint32_t grund = weiss)
{
    QImage bild = leeres_bild(16, 16, grund);
    TCanvas canvas(&bild);
    canvas.Pen = stift;
    canvas.MoveTo(s.x1, s.y1);
    canvas.LineTo(s.x2, s.y2);
    return bild;
}

// Every direction, every slope that fits: the start pixel is set, the end
// pixel is not, and the line has one pixel per step along its longer axis.
TEST(LineTo, SetsStartButNotEndInEveryDirection)
{
    for (int x1 = 3; x1 <= 12; ++x1)
        for (int y1 = 3; y1 <= 12; ++y1)
            for (int x2 = 3; x2 <= 12; ++x2)
                for (int y2 = 3; y2 <= 12; ++y2) {
                    if (x1 == x2 && y1 == y2) continue;
                    const QImage bild = linie({x1, y1, x2, y2});
                    SCOPED_TRACE(testing::Message() << "(" << x1 << "," << y1 << ") -> (" << x2 << "," << y2 << ")");
                    ASSERT_EQ(pixel(bild, x1, y1), schwarz);
                    ASSERT_EQ(pixel(bild, x2, y2), weiss);
                    ASSERT_EQ(anzahl_mit(bild, schwarz), std::max(std::abs(x2 - x1), std::abs(y2 - y1)));
                    ASSERT_EQ(anzahl_mit(bild, schwarz) + anzahl_mit(bild, weiss), 16 * 16);
                }
}

TEST(LineTo, OfLengthZeroDrawsNothing)
{
    const QImage bild = linie({5, 5, 5, 5});
    EXPECT_EQ(anzahl_mit(bild, weiss), 16 * 16);
}

TEST(LineTo, ContinuesFromTheEndOfTheLastLine)
{
    QImage bild = leeres_bild(16, 16);
    TCanvas canvas(&bild);
    canvas.MoveTo(2, 2);
    canvas.LineTo(9, 2);
    canvas.LineTo(9, 7);
    canvas.MoveTo(12, 12);
    canvas.LineTo(12, 14);
    for (int x = 2; x < 9; ++x) EXPECT_EQ(pixel(bild, x, 2), schwarz) << x;
    for (int y = 2; y < 7; ++y) EXPECT_EQ(pixel(bild, 9, y), schwarz) << y;
    EXPECT_EQ(pixel(bild, 9, 7), weiss);
    EXPECT_EQ(pixel(bild, 12, 12), schwarz);
    EXPECT_EQ(pixel(bild, 12, 13), schwarz);
    EXPECT_EQ(anzahl_mit(bild, schwarz), 7 + 5 + 2);
}

// The colour constants as red, green, blue; a mix-up of the byte order shows
// on the pixel.
TEST(LineTo, DrawsInThePenColour)
{
    struct Fall {
        TColor farbe;
        std::uint32_t erwartet;
    };
    const Fall faelle[] = {
        {clBlack, rgb(0, 0, 0)},           {clWhite, rgb(255, 255, 255)}, {clAqua, rgb(0, 255, 255)},
        {clGray, rgb(128, 128, 128)},      {clFuchsia, rgb(255, 0, 255)}, {clRed, rgb(255, 0, 0)},
        {clPurple, rgb(128, 0, 128)},      {clMaroon, rgb(128, 0, 0)},    {clBlue, rgb(0, 0, 255)},
        {0x123456, rgb(0x56, 0x34, 0x12)},
    };
    for (const Fall& f : faelle) {
        TPen stift;
        stift.Color = f.farbe;
        const QImage bild = linie({1, 1, 8, 1}, stift, rgb(1, 2, 3));
        EXPECT_EQ(pixel(bild, 4, 1), f.erwartet) << std::hex << f.farbe;
    }
}

// A width-2 line is two pixels thick; it also leaves its end out and keeps
// its start, whichever way it runs.
TEST(LineTo, WithWidthTwoIsTwoPixelsThick)
{
    struct Fall {
        Strecke s;
        bool waagrecht;
    };
    const Fall faelle[] = {
        {{2, 6, 11, 6}, true},
        {{11, 6, 2, 6}, true},
        {{6, 2, 6, 11}, false},
        {{6, 11, 6, 2}, false},
    };
    for (const Fall& f : faelle) {
        TPen stift;
        stift.Width = 2;
        const QImage bild = linie(f.s, stift);
        SCOPED_TRACE(testing::Message() << f.s.x1 << "," << f.s.y1 << " -> " << f.s.x2 << "," << f.s.y2);
        EXPECT_EQ(pixel(bild, f.s.x1, f.s.y1), schwarz);
        EXPECT_EQ(pixel(bild, f.s.x2, f.s.y2), weiss);
        const int von = std::min(f.waagrecht ? f.s.x1 : f.s.y1, f.waagrecht ? f.s.x2 : f.s.y2);
        const int bis = std::max(f.waagrecht ? f.s.x1 : f.s.y1, f.waagrecht ? f.s.x2 : f.s.y2);
        for (int i = 0; i < 16; ++i) {
            int dicke = 0;
            for (int j = 0; j < 16; ++j) dicke += pixel(bild, f.waagrecht ? i : j, f.waagrecht ? j : i) == schwarz;
            const bool innen = (f.s.x1 < f.s.x2 || f.s.y1 < f.s.y2) ? (i >= von && i < bis) : (i > von && i <= bis);
            EXPECT_EQ(dicke, innen ? 2 : 0) << "at " << i;
        }
    }
}

// Pixels of the line are pen colour or gap; gaps take the brush colour under
// a solid brush and keep what was there under a hatched one. The pattern
// starts with a dot at the start point, whichever way the line runs.
TEST(LineTo, FillsGapsOfPatternedLinesOnlyUnderASolidBrush)
{
    struct Fall {
        TPenStyle art;
        TBrushStyle pinselart;
        Strecke s;
    };
    const Fall faelle[] = {
        {psDot, bsSolid, {0, 3, 15, 3}},     {psDot, bsDiagCross, {0, 3, 15, 3}},
        {psDot, bsSolid, {15, 3, 0, 3}},     {psDot, bsDiagCross, {14, 14, 1, 1}},
        {psDashDot, bsSolid, {0, 5, 15, 5}}, {psDashDot, bsDiagCross, {0, 5, 15, 5}},
        {psDashDot, bsSolid, {4, 15, 4, 0}}, {psDashDot, bsDiagCross, {4, 15, 4, 0}},
    };
    const std::uint32_t rot = rgb(255, 0, 0);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "style " << f.art << " brush " << f.pinselart << " from " << f.s.x1 << ","
                                        << f.s.y1 << " to " << f.s.x2 << "," << f.s.y2);
        QImage bild = leeres_bild(16, 16, rot);
        TCanvas canvas(&bild);
        canvas.Pen.Style = f.art;
        canvas.Brush.Color = clAqua;
        canvas.Brush.Style = f.pinselart;
        canvas.MoveTo(f.s.x1, f.s.y1);
        canvas.LineTo(f.s.x2, f.s.y2);

        const std::uint32_t luecke = f.pinselart == bsSolid ? rgb(0, 255, 255) : rot;
        const int dx = (f.s.x2 > f.s.x1) - (f.s.x2 < f.s.x1);
        const int dy = (f.s.y2 > f.s.y1) - (f.s.y2 < f.s.y1);
        const int n = std::max(std::abs(f.s.x2 - f.s.x1), std::abs(f.s.y2 - f.s.y1));
        int striche = 0, luecken = 0;
        for (int k = 0; k < n; ++k) {
            const std::uint32_t p = pixel(bild, f.s.x1 + k * dx, f.s.y1 + k * dy);
            ASSERT_TRUE(p == schwarz || p == luecke) << "step " << k << ": " << std::hex << p;
            (p == schwarz ? striche : luecken) += 1;
        }
        EXPECT_EQ(pixel(bild, f.s.x1, f.s.y1), schwarz);
        EXPECT_GT(striche, 1);
        EXPECT_GT(luecken, 1);
        EXPECT_EQ(pixel(bild, f.s.x2, f.s.y2), rot);
        EXPECT_EQ(anzahl_mit(bild, rot), 16 * 16 - n + (f.pinselart == bsSolid ? 0 : luecken));
    }
}

// Points anywhere in the 16-bit range: Qt clips, nothing hangs, and the part
// inside the image is where the line runs.
TEST(LineTo, FarOutsideIsClipped)
{
    for (TPenStyle art : {psSolid, psDot, psDashDot})
        for (int breite : {1, 2}) {
            QImage bild = leeres_bild(16, 16);
            TCanvas canvas(&bild);
            canvas.Pen.Style = art;
            canvas.Pen.Width = breite;
            canvas.MoveTo(-32768, -32768);
            canvas.LineTo(32767, 32767);
            canvas.MoveTo(32767, 8);
            canvas.LineTo(-32768, 8);
            canvas.MoveTo(-32752, 32767);
            canvas.LineTo(32767, -32752);
            SCOPED_TRACE(testing::Message() << "style " << art << " width " << breite);
            if (art == psSolid) {
                EXPECT_EQ(pixel(bild, 5, 5), schwarz);
                EXPECT_EQ(pixel(bild, 12, 8), schwarz);
                EXPECT_EQ(pixel(bild, 3, 12), schwarz);
            }
            EXPECT_EQ(pixel(bild, 5, 12), weiss);
            EXPECT_EQ(pixel(bild, 12, 5), weiss);
        }
}

} // namespace
