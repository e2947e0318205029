#include "toolkit/grafik.h"

#include "tests/bildpruefung.h"

#include <gtest/gtest.h>

namespace {

void erwarte_stift(const TPen& stift, TColor farbe, TPenStyle art, int breite, TPenMode modus)
{
    EXPECT_EQ(stift.Color, farbe);
    EXPECT_EQ(stift.Style, art);
    EXPECT_EQ(stift.Width, breite);
    EXPECT_EQ(stift.Mode, modus);
}

void erwarte_pinsel(const TBrush& pinsel, TColor farbe, TBrushStyle art)
{
    EXPECT_EQ(pinsel.Color, farbe);
    EXPECT_EQ(pinsel.Style, art);
}

TEST(TBitmap, StartsEmptyWithASolidBlackPenAndASolidWhiteBrush)
{
    TBitmap bitmap;
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
    erwarte_stift(bitmap.Canvas().Pen, clBlack, psSolid, 1, pmCopy);
    erwarte_pinsel(bitmap.Canvas().Brush, clWhite, bsSolid);
    // Drawing on nothing is harmless.
    bitmap.Canvas().MoveTo(0, 0);
    bitmap.Canvas().LineTo(5, 5);
    EXPECT_TRUE(PatBlt(bitmap.Canvas().Handle(), 0, 0, 5, 5, WHITENESS));
}

TEST(TBitmap, TakesItsSizeFromWidthAndHeight)
{
    TBitmap bitmap;
    bitmap.setWidth(7);
    EXPECT_EQ(bitmap.Width(), 7);
    EXPECT_EQ(bitmap.Height(), 0);
    bitmap.setHeight(5);
    EXPECT_EQ(bitmap.Bild().size(), QSize(7, 5));
    EXPECT_EQ(bitmap.Bild().format(), QImage::Format_RGB32);
    bitmap.setWidth(3);
    EXPECT_EQ(bitmap.Bild().size(), QSize(3, 5));
}

// The renderer relies on finding the settings of its last pass: drawing
// changes none of them, and neither does resizing the bitmap.
TEST(TBitmap, PenAndBrushKeepTheirSettingsAcrossDrawingAndResizing)
{
    TBitmap bitmap;
    bitmap.setWidth(16);
    bitmap.setHeight(16);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen.Color = clRed;
    canvas.Pen.Style = psDashDot;
    canvas.Pen.Width = 2;
    canvas.Pen.Mode = pmMaskNotPen;
    canvas.Brush.Color = clAqua;
    canvas.Brush.Style = bsDiagCross;

    const TPoint vier[4] = {{1, 1}, {9, 1}, {9, 9}, {1, 9}};
    canvas.Polygon(vier, 4);
    canvas.MoveTo(0, 12);
    canvas.LineTo(15, 12);
    Polyline(canvas.Handle(), vier, 4);
    PatBlt(canvas.Handle(), 0, 0, 16, 16, WHITENESS);
    bitmap.setWidth(20);
    bitmap.setHeight(10);

    EXPECT_EQ(&bitmap.Canvas(), &canvas);
    erwarte_stift(canvas.Pen, clRed, psDashDot, 2, pmMaskNotPen);
    erwarte_pinsel(canvas.Brush, clAqua, bsDiagCross);

    // And the resized image is what the canvas now draws on, with them.
    canvas.Pen.Style = psSolid;
    canvas.MoveTo(2, 5);
    canvas.LineTo(18, 5);
    EXPECT_EQ(pixel(bitmap.Bild(), 17, 5), rgb(0, 255, 255)); // white AND NOT red
}

// The handle always draws with the canvas's pen and brush of the moment,
// not those it was taken with.
TEST(TCanvas, HandleDrawsWithThePenInForceAtTheCall)
{
    QImage bild = leeres_bild(16, 16);
    TCanvas canvas(&bild);
    const HKontext dc = canvas.Handle();
    const TPoint zug[2] = {{1, 4}, {10, 4}};
    canvas.Pen.Color = clBlue;
    Polyline(dc, zug, 2);
    EXPECT_EQ(pixel(bild, 5, 4), rgb(0, 0, 255));
    canvas.Pen.Mode = pmMaskNotPen;
    canvas.Pen.Color = clRed;
    Polyline(dc, zug, 2);
    EXPECT_EQ(pixel(bild, 5, 4), rgb(0, 0, 255));
    canvas.Pen.Color = clBlue;
    Polyline(dc, zug, 2);
    EXPECT_EQ(pixel(bild, 5, 4), schwarz);
}

// After each drawing call through the canvas or its handle, and after each
// copy into it, but not after a copy out of it nor after a move.
TEST(TCanvas, RunsItsAfterDrawingHookForEveryDrawingCall)
{
    QImage bild = leeres_bild(16, 16);
    int aufrufe = 0;
    TCanvas canvas(&bild, [&] { ++aufrufe; });
    QImage anderes = leeres_bild(16, 16);
    TCanvas anderer(&anderes);
    const TPoint punkte[5] = {{1, 1}, {5, 1}, {5, 5}, {1, 5}, {1, 1}};

    struct Schritt {
        const char* was;
        std::function<void()> tun;
        int neue_aufrufe;
    };
    const Schritt schritte[] = {
        {"MoveTo", [&] { canvas.MoveTo(3, 3); }, 0},
        {"LineTo", [&] { canvas.LineTo(9, 9); }, 1},
        {"Polygon", [&] { canvas.Polygon(punkte, 4); }, 1},
        {"Polyline", [&] { Polyline(canvas.Handle(), punkte, 5); }, 1},
        {"PatBlt", [&] { PatBlt(canvas.Handle(), 0, 0, 16, 16, WHITENESS); }, 1},
        {"BitBlt into it", [&] { BitBlt(canvas.Handle(), 1, 1, 16, 16, anderer.Handle(), 1, 1, SRCCOPY); }, 1},
        {"BitBlt out of it", [&] { BitBlt(anderer.Handle(), 1, 1, 16, 16, canvas.Handle(), 1, 1, SRCCOPY); }, 0},
    };
    for (const Schritt& s : schritte) {
        const int vorher = aufrufe;
        s.tun();
        EXPECT_EQ(aufrufe - vorher, s.neue_aufrufe) << s.was;
    }
}

// The hook runs after the drawing: it sees the finished picture.
TEST(TCanvas, AfterDrawingHookSeesWhatWasDrawn)
{
    QImage bild = leeres_bild(8, 8);
    QImage quelle = leeres_bild(8, 8, rgb(255, 0, 0));
    std::uint32_t gesehen = 0;
    TCanvas canvas(&bild, [&] { gesehen = pixel(bild, 4, 4); });
    TCanvas quell_canvas(&quelle);
    BitBlt(canvas.Handle(), 1, 1, 8, 8, quell_canvas.Handle(), 1, 1, SRCCOPY);
    EXPECT_EQ(gesehen, rgb(255, 0, 0));
}

} // namespace
