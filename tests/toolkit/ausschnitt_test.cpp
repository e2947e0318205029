// The canvas keeps a clip rectangle of the whole image in force because Qt
// draws thin lines faster with one. That must not change a single pixel:
// each figure is compared with the same figure drawn by the same painter
// setup with clipping switched off.
#include "toolkit/geraetekontext.h"
#include "toolkit/grafik.h"

#include "tests/bildpruefung.h"

#include <gtest/gtest.h>

#include <QPolygon>

namespace {

constexpr int breite = 40;
constexpr int hoehe = 30;
constexpr std::uint32_t aqua = rgb(0, 255, 255);

struct Strecke {
    int x1, y1, x2, y2;
};

// Every octant, lines that leave the image on each side, and lines whose ends
// lie far outside it.
const Strecke strecken[] = {
    {5, 5, 35, 12},    {35, 12, 5, 5},          {5, 25, 30, 2},
    {30, 2, 5, 25},    {8, 3, 14, 27},          {14, 27, 8, 3},
    {30, 4, 22, 28},   {22, 28, 30, 4},         {10, 15, 10, 15},
    {3, 9, 37, 9},     {37, 21, 3, 21},         {20, 2, 20, 28},
    {-15, 10, 55, 18}, {55, 18, -15, 10},       {20, -20, 25, 50},
    {25, 50, 20, -20}, {-30000, 12, 30000, 20}, {30000, -29000, -29000, 30000},
    {-5, -5, 45, 35},  {45, 35, -5, -5},        {39, 0, 0, 29},
};

QImage ohne_ausschnitt(const TPen& stift, const Strecke& s)
{
    QImage bild = leeres_bild(breite, hoehe, aqua);
    TCanvas canvas(&bild);
    canvas.Pen = stift;
    QPainter maler;
    if (maler_oeffnen(maler, *canvas.Handle())) {
        maler.setClipping(false);
        strecke_zeichnen(maler, QPoint(s.x1, s.y1), QPoint(s.x2, s.y2), stift.Width);
    }
    return bild;
}

QImage mit_canvas(const TPen& stift, const Strecke& s)
{
    QImage bild = leeres_bild(breite, hoehe, aqua);
    TCanvas canvas(&bild);
    canvas.Pen = stift;
    canvas.MoveTo(s.x1, s.y1);
    canvas.LineTo(s.x2, s.y2);
    return bild;
}

TEST(Ausschnitt, LinesComeOutAsWithoutClipping)
{
    for (TPenStyle art : {psSolid, psDot, psDashDot})
        for (int dicke : {1, 2})
            for (const Strecke& s : strecken) {
                // Red on aqua under the default white solid brush, so that the
                // white gaps of patterned lines show too.
                const TPen stift{clRed, art, dicke, pmCopy};
                const QImage erwartet = ohne_ausschnitt(stift, s);
                ASSERT_EQ(mit_canvas(stift, s), erwartet) << "style " << art << " width " << dicke << " from " << s.x1
                                                          << "," << s.y1 << " to " << s.x2 << "," << s.y2;
            }
}

TEST(Ausschnitt, FillsComeOutAsWithoutClipping)
{
    const QPolygon vierecke[] = {
        QPolygon({QPoint(4, 3), QPoint(33, 6), QPoint(28, 26), QPoint(7, 22)}),
        QPolygon({QPoint(-20, 5), QPoint(60, -8), QPoint(50, 40), QPoint(-10, 28)}),
        QPolygon({QPoint(20, -30000), QPoint(30000, 15), QPoint(20, 30000), QPoint(-30000, 15)}),
        QPolygon({QPoint(2, 2), QPoint(38, 27), QPoint(38, 2), QPoint(2, 27)}),
    };
    for (TBrushStyle art : {bsSolid, bsDiagCross})
        for (const QPolygon& viereck : vierecke) {
            // Masking with black leaves the outline out, so only the fill counts.
            const TPen stift{clBlack, psSolid, 1, pmMaskNotPen};
            const TBrush pinsel{clGray, art};

            QImage erwartet = leeres_bild(breite, hoehe, aqua);
            {
                TCanvas canvas(&erwartet);
                canvas.Pen = stift;
                canvas.Brush = pinsel;
                QPainter maler;
                ASSERT_TRUE(maler_oeffnen(maler, *canvas.Handle()));
                maler.setClipping(false);
                maler.setPen(Qt::NoPen);
                maler.drawPolygon(viereck);
            }

            QImage bild = leeres_bild(breite, hoehe, aqua);
            TCanvas canvas(&bild);
            canvas.Pen = stift;
            canvas.Brush = pinsel;
            TPoint punkte[4];
            for (int i = 0; i < 4; ++i)
                punkte[i] = {static_cast<std::int16_t>(viereck[i].x()), static_cast<std::int16_t>(viereck[i].y())};
            canvas.Polygon(punkte, 4);
            ASSERT_NE(anzahl_mit(bild, aqua), breite * hoehe) << "the fill reached no pixel";
            ASSERT_EQ(bild, erwartet) << "brush style " << art << " at " << viereck[0].x() << "," << viereck[0].y();
        }
}

} // namespace
