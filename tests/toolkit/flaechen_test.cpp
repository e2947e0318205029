#include "toolkit/grafik.h"

#include "tests/bildpruefung.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t rot = rgb(255, 0, 0);
constexpr std::uint32_t aqua = rgb(0, 255, 255);

// The square (2,2)-(12,12): interior 3..11, outline on 2 and 12.
const TPoint quadrat[4] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}};

bool auf_rand(int x, int y)
{
    const bool im_quadrat = x >= 2 && x <= 12 && y >= 2 && y <= 12;
    return im_quadrat && (x == 2 || x == 12 || y == 2 || y == 12);
}

bool innen(int x, int y)
{
    return x > 2 && x < 12 && y > 2 && y < 12;
}

// The fill takes the top and left edges, not the bottom and right ones.
bool gefuellt(int x, int y)
{
    return x >= 2 && x < 12 && y >= 2 && y < 12;
}

TEST(Polygon, FillsWithTheBrushAndOutlinesWithThePen)
{
    QImage bild = leeres_bild(16, 16);
    TCanvas canvas(&bild);
    canvas.Pen.Color = clRed;
    canvas.Brush.Color = clAqua;
    canvas.Polygon(quadrat, 4);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const std::uint32_t erwartet = auf_rand(x, y) ? rot : (innen(x, y) ? aqua : weiss);
            ASSERT_EQ(pixel(bild, x, y), erwartet) << x << "," << y;
        }
}

// The closing edge is drawn too, for a triangle whose edges run in every
// direction.
TEST(Polygon, IsClosedWhicheverWayItsEdgesRun)
{
    QImage bild = leeres_bild(16, 16);
    TCanvas canvas(&bild);
    canvas.Brush.Color = clAqua;
    const TPoint dreieck[3] = {{13, 13}, {2, 13}, {13, 2}};
    canvas.Polygon(dreieck, 3);
    for (int i = 2; i <= 13; ++i) {
        EXPECT_EQ(pixel(bild, i, 13), schwarz) << "bottom edge " << i;
        EXPECT_EQ(pixel(bild, 13, i), schwarz) << "right edge " << i;
        EXPECT_EQ(pixel(bild, i, 15 - i), schwarz) << "slanted edge " << i;
    }
    EXPECT_EQ(pixel(bild, 10, 10), aqua);
    EXPECT_EQ(pixel(bild, 3, 3), weiss);
}

// Old pixel AND NOT grey 128 is old AND 127: white, aqua and black under the
// fill become (127,127,127), (0,127,127) and (0,0,0). The black pen takes
// nothing away, so pixels that only the outline touches keep their colour.
// The alpha byte stays 0xFF throughout, as RGB32 requires.
TEST(Polygon, MaskNotPenMasksFillWithBrushAndOutlineWithPen)
{
    QImage bild = leeres_bild(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) bild.setPixel(x, y, x < 6 ? weiss : (x < 10 ? aqua : schwarz));
    const QImage vorher = bild.copy();

    TCanvas canvas(&bild);
    canvas.Pen.Mode = pmMaskNotPen;
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clGray;
    canvas.Polygon(quadrat, 4);

    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const std::uint32_t alt = pixel(vorher, x, y);
            std::uint32_t erwartet = alt;
            if (gefuellt(x, y)) erwartet = x < 6 ? rgb(127, 127, 127) : (x < 10 ? rgb(0, 127, 127) : schwarz);
            ASSERT_EQ(pixel(bild, x, y), erwartet) << x << "," << y;
        }
    // The right and bottom edges lie outside the fill: outline only.
    EXPECT_EQ(pixel(bild, 12, 7), schwarz);
    EXPECT_EQ(pixel(bild, 4, 12), weiss);
    EXPECT_EQ(pixel(bild, 12, 12), schwarz);

    // A coloured pen does mask its outline (white AND NOT red is aqua), while
    // the fill stays with the brush colour.
    canvas.Pen.Color = clRed;
    canvas.Polygon(quadrat, 4);
    EXPECT_EQ(pixel(bild, 4, 12), aqua);
    EXPECT_EQ(pixel(bild, 4, 8), rgb(127, 127, 127));
}

// The hatch of crossed diagonals in the brush colour; between the lines the
// old pixels stay. Each hatch pixel continues a line in one of the two
// diagonal directions, and both directions occur.
TEST(Polygon, DiagCrossHatchLeavesPixelsBetweenTheLinesUnchanged)
{
    QImage bild = leeres_bild(32, 32, rot);
    TCanvas canvas(&bild);
    canvas.Pen.Color = clWhite;
    canvas.Brush.Color = clWhite;
    canvas.Brush.Style = bsDiagCross;
    const TPoint gross[4] = {{0, 0}, {31, 0}, {31, 31}, {0, 31}};
    canvas.Polygon(gross, 4);

    int schraffur = 0, dazwischen = 0, fallend = 0, steigend = 0;
    for (int y = 2; y < 29; ++y)
        for (int x = 2; x < 29; ++x) {
            const std::uint32_t p = pixel(bild, x, y);
            ASSERT_TRUE(p == weiss || p == rot) << x << "," << y;
            if (p == rot) {
                ++dazwischen;
                continue;
            }
            ++schraffur;
            const bool f = pixel(bild, x + 1, y + 1) == weiss && pixel(bild, x - 1, y - 1) == weiss;
            const bool s = pixel(bild, x + 1, y - 1) == weiss && pixel(bild, x - 1, y + 1) == weiss;
            EXPECT_TRUE(f || s) << "isolated hatch pixel at " << x << "," << y;
            fallend += f;
            steigend += s;
        }
    EXPECT_GT(dazwischen, schraffur);
    EXPECT_GT(fallend, 0);
    EXPECT_GT(steigend, 0);
}

// Under a hatched brush in mask mode only the hatch lines are masked.
TEST(Polygon, HatchInMaskModeMasksOnlyTheHatchLines)
{
    QImage bild = leeres_bild(16, 16);
    TCanvas canvas(&bild);
    canvas.Pen.Mode = pmMaskNotPen;
    canvas.Brush.Color = clGray;
    canvas.Brush.Style = bsDiagCross;
    canvas.Polygon(quadrat, 4);
    int maskiert = 0, weiss_geblieben = 0;
    for (int y = 3; y < 12; ++y)
        for (int x = 3; x < 12; ++x) {
            const std::uint32_t p = pixel(bild, x, y);
            ASSERT_TRUE(p == weiss || p == rgb(127, 127, 127)) << x << "," << y;
            (p == weiss ? weiss_geblieben : maskiert) += 1;
        }
    EXPECT_GT(maskiert, 0);
    EXPECT_GT(weiss_geblieben, maskiert);
}

TEST(Polygon, FarOutsidePointsAreClipped)
{
    QImage bild = leeres_bild(16, 16);
    TCanvas canvas(&bild);
    canvas.Brush.Color = clAqua;
    for (int breite : {1, 2}) {
        canvas.Pen.Width = breite;
        const TPoint riesig[4] = {{-32768, -32768}, {32767, -32768}, {32767, 32767}, {-32768, 32767}};
        canvas.Polygon(riesig, 4);
        EXPECT_EQ(anzahl_mit(bild, aqua), 16 * 16);
    }
    const TPoint halb[4] = {{-32768, 8}, {32767, 8}, {32767, 32767}, {-32768, 32767}};
    canvas.Brush.Color = clRed;
    canvas.Polygon(halb, 4);
    EXPECT_EQ(pixel(bild, 5, 5), aqua);
    EXPECT_EQ(pixel(bild, 5, 12), rot);
}

} // namespace
